#pragma once
// Every sentence the hint engine says. A phrase is a pattern whose %1, %2, ... stand for its
// parts (names, digits, nested phrases); the patterns are data, one file per language
// (data/lang/hints_<code>.txt, "Key=pattern", "\n" for a line break), compiled into the
// program. The Chinese patterns are the engine's original texts.

#include <string_view>

#include "settings/language_active.h"

namespace vexlo::hints {

// Every phrase of the book by its key in the data files (data/lang/hints_<code>.txt).
#define VEXLO_HINT_PHRASES(X)                                                                    \
  /* Units, as a finding's opening words. */                                                     \
  X(InRow)                                                                                       \
  X(InColumn)                                                                                    \
  X(InBox)                                                                                       \
  /* Classic findings. */                                                                        \
  X(HiddenSingle)                                                                                \
  X(NakedSingle)                                                                                 \
  X(LockedCandidates)                                                                            \
  X(NakedSubset)                                                                                 \
  X(HiddenSubset)                                                                                \
  X(RectangleOneCorner)                                                                          \
  X(RectangleOneBox)                                                                             \
  X(RectangleTwoBoxes)                                                                           \
  X(SingleDigitChain)                                                                            \
  X(BivalueChain)                                                                                \
  X(GeneralChain)                                                                                \
  /* End states. */                                                                              \
  X(Solved)                                                                                      \
  X(Stuck)                                                                                       \
  X(NoSolution)                                                                                  \
  /* What an advanced finding does: cells, digit. */                                             \
  X(CannotBe)                                                                                    \
  X(MustBe)                                                                                      \
  /* Lists of units: the names run together ("A, E"). */                                         \
  X(Rows)                                                                                        \
  X(Columns)                                                                                     \
  /* Fish: name; digit, base units, cover units, [fins,] result. */                              \
  X(XWingName)                                                                                   \
  X(SwordfishName)                                                                               \
  X(JellyfishName)                                                                               \
  X(FinnedName)  /* the fish's name */                                                           \
  X(SashimiName) /* the fish's name */                                                           \
  X(Fish)                                                                                        \
  X(FinnedFish)                                                                                  \
  /* Wings and single-digit patterns: name, the pattern's cells, the cells one of which holds */ \
  /* the digit, the digit, result. */                                                            \
  X(OneOf)                                                                                       \
  X(XYWingName)                                                                                  \
  X(XYZWingName)                                                                                 \
  X(WWingName)                                                                                   \
  X(SkyscraperName)                                                                              \
  X(TwoStringKiteName)                                                                           \
  X(TurbotFishName)                                                                              \
  /* Empty rectangle: digit, box, the strong link's cells, result. */                            \
  X(EmptyRectangle)                                                                              \
  /* Unique rectangles: the name takes the type number; name, corners, then by phrase. */        \
  X(RectangleName)                                                                               \
  X(RectangleLocked) /* ... digit, the two corners that must hold it, result */                  \
  X(RectangleSubset) /* ... corners with extra digits, the other cells, the subset's digits,     \
                        result */                                                                \
  X(HiddenRectangle) /* corners, the corner that loses, digit, result */                         \
  X(Bug)             /* the cell with three candidates, result */                                \
  /* Chains: name, the chain written out, result. */                                             \
  X(Chain)                                                                                       \
  X(XChainName)                                                                                  \
  X(XYChainName)                                                                                 \
  X(AicName)                                                                                     \
  X(NiceLoopName)                                                                                \
  X(GroupedName) /* the chain's name */                                                          \
  /* Almost locked sets: cells (digits) of each set, the restricted common digits, result. */    \
  X(AlsXz)                                                                                       \
  X(AlsXzDoublyLinked)                                                                           \
  X(AlsXYWing)                                                                                   \
  /* Sue de Coq: cells (digits) of the box-line meeting, of the line, of the box, result. */     \
  X(SueDeCoq)                                                                                    \
  /* Forcing chains and nets: name, then by phrase. */                                           \
  X(ForcingChainName)                                                                            \
  X(ForcingNetName)                                                                              \
  X(NestedForcingNetName)                                                                        \
  X(ForcingContradiction) /* ... cell, digit, what goes wrong, result */                         \
  X(NestedContradiction)  /* ... cell, digit, what goes wrong, result */                         \
  X(CellForcing)          /* ... cell, its digits, result */                                     \
  X(UnitForcing)          /* ... the digit's places, digit, result */                            \
  X(NoCandidateLeft)      /* cell */                                                             \
  X(NoPlaceLeft)          /* unit (as a noun), digit */                                          \
  /* Units as nouns: row or column name, box. */                                                 \
  X(RowNoun)                                                                                     \
  X(ColumnNoun)                                                                                  \
  X(BoxNoun)                                                                                     \
  /* What the shown finding does, said under its text: digit, cells. */                          \
  X(ResultRemoves)                                                                               \
  X(ResultPlaces)                                                                                \
  /* The player's mistakes, found before any technique: cell, digit. */                          \
  X(WrongDigit)                                                                                  \
  X(ImpossibleCandidate) /* cell, digit, the cell whose placed digit rules it out */             \
  X(StruckCandidate)                                                                             \
  X(ResultTakesOut) /* digit, cell */                                                            \
  X(ResultPutsBack) /* digit, cell */                                                            \
  /* Why there is no solution: the cell, or the unit (as a noun) and the digit. */               \
  X(NoSolutionCell)                                                                              \
  X(NoSolutionUnit)                                                                              \
  /* "Pencil and Paper" marks that lack candidates: the cells. */                                \
  X(MarksIncomplete)                                                                             \
  X(ResultFillsMarks)

enum class Phrase : int {
  Literal,  // a text that reads the same in every language (not in the book)
  BoxName,  // the name of a box; the literal holds its number 0..8 (not in the book)
  Joined,   // the parts joined by the list separator (not in the book)
#define VEXLO_PHRASE_ENUM(name) name,
  VEXLO_HINT_PHRASES(VEXLO_PHRASE_ENUM)
#undef VEXLO_PHRASE_ENUM
      Count
};

// The key of a phrase in the data files ("HiddenSingle"); empty for the three that are not
// in the book.
std::string_view PhraseKey(Phrase phrase);
// The pattern of a phrase in a language.
std::string_view PhrasePattern(Phrase phrase, Language language);
// The name of box 0..8 (top-left, top-middle, ..., bottom-right).
std::string_view BoxNameText(int box, Language language);
// Between the items of a Joined phrase.
std::string_view ListSeparator(Language language);

}  // namespace vexlo::hints
