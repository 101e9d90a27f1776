#pragma once
// Every sentence the hint engine says, in Chinese, English and Japanese. A phrase is a
// pattern whose %1, %2, ... stand for its parts (names, digits, nested phrases); the Chinese
// patterns are the engine's original texts.

#include <string_view>

#include "settings/language_active.h"

namespace vexlo::hints {

enum class Phrase : int {
  Literal,  // a text that reads the same in every language (not in the book)
  BoxName,  // the name of a box; the literal holds its number 0..8 (not in the book)
  Joined,   // the parts joined by the list separator (not in the book)
  // Units, as a finding's opening words.
  InRow,
  InColumn,
  InBox,
  // Classic findings.
  HiddenSingle,
  NakedSingle,
  LockedCandidates,
  NakedSubset,
  HiddenSubset,
  RectangleOneCorner,
  RectangleOneBox,
  RectangleTwoBoxes,
  SingleDigitChain,
  BivalueChain,
  GeneralChain,
  // End states.
  Solved,
  Stuck,
  NoSolution,
  // What an advanced finding does: cells, digit.
  CannotBe,
  MustBe,
  // Lists of units: the names run together ("A, E").
  Rows,
  Columns,
  // Fish: name; digit, base units, cover units, [fins,] result.
  XWingName,
  SwordfishName,
  JellyfishName,
  FinnedName,   // the fish's name
  SashimiName,  // the fish's name
  Fish,
  FinnedFish,
  // Wings and single-digit patterns: name, the pattern's cells, the cells one of which holds
  // the digit, the digit, result.
  OneOf,
  XYWingName,
  XYZWingName,
  WWingName,
  SkyscraperName,
  TwoStringKiteName,
  TurbotFishName,
  // Empty rectangle: digit, box, the strong link's cells, result.
  EmptyRectangle,
  // Unique rectangles: the name takes the type number; name, corners, then by phrase.
  RectangleName,
  RectangleLocked,  // ... digit, the two corners that must hold it, result
  RectangleSubset,  // ... corners with extra digits, the other cells, the subset's digits, result
  HiddenRectangle,  // corners, the corner that loses, digit, result
  Bug,              // the cell with three candidates, result
  // Chains: name, the chain written out, result.
  Chain,
  XChainName,
  XYChainName,
  AicName,
  NiceLoopName,
  GroupedName,  // the chain's name
  // Almost locked sets: cells (digits) of each set, the restricted common digits, result.
  AlsXz,
  AlsXzDoublyLinked,
  AlsXYWing,
  // Sue de Coq: cells (digits) of the box-line meeting, of the line, of the box, result.
  SueDeCoq,
  // Forcing chains and nets: name, then by phrase.
  ForcingChainName,
  ForcingNetName,
  NestedForcingNetName,
  ForcingContradiction,  // ... cell, digit, what goes wrong, result
  NestedContradiction,   // ... cell, digit, what goes wrong, result
  CellForcing,           // ... cell, its digits, result
  UnitForcing,           // ... the digit's places, digit, result
  NoCandidateLeft,       // cell
  NoPlaceLeft,           // unit (as a noun), digit
  // Units as nouns: row or column name, box.
  RowNoun,
  ColumnNoun,
  BoxNoun,
  // What the shown finding does, said under its text: digit, cells.
  ResultRemoves,
  ResultPlaces,
  // The player's mistakes, found before any technique: cell, digit.
  WrongDigit,
  ImpossibleCandidate,  // cell, digit, the cell whose placed digit rules it out
  StruckCandidate,
  ResultTakesOut,  // digit, cell
  ResultPutsBack,  // digit, cell
  // Why there is no solution: the cell, or the unit (as a noun) and the digit.
  NoSolutionCell,
  NoSolutionUnit,
  // "Pencil and Paper" marks that lack candidates: the cells.
  MarksIncomplete,
  ResultFillsMarks,
  Count
};

// The pattern of a phrase in a language.
std::string_view PhrasePattern(Phrase phrase, Language language);
// The name of box 0..8 (top-left, top-middle, ..., bottom-right).
std::string_view BoxNameText(int box, Language language);
// Between the items of a Joined phrase.
std::string_view ListSeparator(Language language);

}  // namespace vexlo::hints
