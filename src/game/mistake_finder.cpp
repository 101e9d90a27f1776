/*
 * Checks a board against a known solution and builds the messages for what it finds. FindMistake
 * returns the first problem in a fixed order of kinds, MendMistake undoes that one mistake on the
 * board, and MistakeMessage and MistakeResult turn it into phrases that name cells with
 * BoardCellName. Rows and columns run 1..9, and the solution is read row by row, one character per
 * cell.
 */
#include "game/mistake_finder.h"

#include <algorithm>
#include <string>

#include "hints/phrase_book.h"

namespace vexlo {

namespace {

// Row-major index: row 2, column 3 is character 9 × 1 + 2 = 11.
char SolutionAt(std::string_view solution, int row, int col) {
  return solution[static_cast<std::size_t>(9 * (row - 1) + col - 1)];
}

// The first open cell, in board order, that keeps a candidate which a placed digit among
// its peers rules out.
std::optional<Mistake> FindImpossibleCandidate(const GameBoard& board) {
  // Cells are scanned row by row, left to right. Each cell stops at its first offending peer in
  // the order PeersOf gives them.
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const BoardCell& cell = board.cell(row, col);
      if (cell.state != CellState::Open) continue;
      for (const auto& [peerRow, peerCol] : GameBoard::PeersOf(row, col)) {
        const BoardCell& peer = board.cell(peerRow, peerCol);
        // Only a placed peer holding exactly one digit can rule a candidate out.
        if (!GameBoard::IsPlaced(peer) || peer.digits.size() != 1) continue;
        if (cell.digits.find(peer.digits[0]) == std::string::npos) continue;
        return Mistake{MistakeKind::ImpossibleCandidate, row, col, peer.digits[0] - '0',
                       peerRow, peerCol};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::string BoardCellName(int row, int col) {
  // Rows become letters and columns digits: row 3, column 7 gives "C7".
  return {static_cast<char>('A' + row - 1), static_cast<char>('0' + col)};
}

std::optional<Mistake> FindMistake(const GameBoard& board, std::string_view solution,
                                   bool candidatesShown) {
  // This check keeps SolutionAt from reading past the end of a short solution.
  if (solution.size() < 81) return std::nullopt;
  // Wrong digits first: a struck candidate is often only their echo in the peers.
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const BoardCell& cell = board.cell(row, col);
      // Only big numbers are compared, so fixed cells are never reported as wrong digits.
      if (cell.state != CellState::BigNumber || cell.digits.size() != 1) continue;
      if (cell.digits[0] != SolutionAt(solution, row, col)) {
        return Mistake{MistakeKind::WrongDigit, row, col, cell.digits[0] - '0'};
      }
    }
  }
  // Without shown candidates, an open cell's digits say nothing about the solution, so the search
  // ends after the wrong digits.
  if (!candidatesShown) return std::nullopt;
  if (auto impossible = FindImpossibleCandidate(board)) return impossible;
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const BoardCell& cell = board.cell(row, col);
      const char needed = SolutionAt(solution, row, col);
      // For example, if the solution has 9 at B1 and B1 holds "1357", then 9 is reported as
      // struck.
      if (cell.state == CellState::Open && cell.digits.find(needed) == std::string::npos) {
        return Mistake{MistakeKind::StruckCandidate, row, col, needed - '0'};
      }
    }
  }
  return std::nullopt;
}

void MendMistake(GameBoard& board, const Mistake& mistake, bool candidatesShown) {
  BoardCell& cell = board.cell(mistake.row, mistake.col);
  const char digit = static_cast<char>('0' + mistake.digit);
  // Without shown candidates, the reopened cell is left empty rather than given its free digits.
  if (mistake.kind == MistakeKind::WrongDigit) {
    cell.state = CellState::Open;
    if (candidatesShown) {
      // As when the player takes a big number back in a candidate mode.
      cell.digits = board.FreeDigits(mistake.row, mistake.col);
      board.RestoreToPeers(mistake.row, mistake.col, std::string(1, digit));
    } else {
      cell.digits.clear();
    }
  } else if (mistake.kind == MistakeKind::ImpossibleCandidate) {
    cell.digits = GameBoard::RemoveChars(cell.digits, std::string(1, digit));
  } else if (cell.digits.find(digit) == std::string::npos) {
    cell.digits += digit;
    std::sort(cell.digits.begin(), cell.digits.end());
  }
  board.Touch();
}

// The impossible-candidate phrase takes three parts: the cell, the digit and the ruling peer's
// cell. The other kinds take only the cell and the digit.
hints::HintMessage MistakeMessage(const Mistake& mistake) {
  if (mistake.kind == MistakeKind::ImpossibleCandidate) {
    return hints::Say(hints::Phrase::ImpossibleCandidate,
                      {hints::Lit(BoardCellName(mistake.row, mistake.col)),
                       hints::Lit(std::string(1, static_cast<char>('0' + mistake.digit))),
                       hints::Lit(BoardCellName(mistake.byRow, mistake.byCol))});
  }
  const hints::Phrase phrase = mistake.kind == MistakeKind::WrongDigit
                                   ? hints::Phrase::WrongDigit
                                   : hints::Phrase::StruckCandidate;
  return hints::Say(phrase, {hints::Lit(BoardCellName(mistake.row, mistake.col)),
                             hints::Lit(std::string(1, static_cast<char>('0' + mistake.digit)))});
}

// The result phrases put the digit before the cell, the reverse of MistakeMessage's order.
hints::HintMessage MistakeResult(const Mistake& mistake) {
  if (mistake.kind == MistakeKind::ImpossibleCandidate) {
    return hints::Say(hints::Phrase::ResultRemoves,
                      {hints::Lit(std::string(1, static_cast<char>('0' + mistake.digit))),
                       hints::Lit(BoardCellName(mistake.row, mistake.col))});
  }
  const hints::Phrase phrase = mistake.kind == MistakeKind::WrongDigit
                                   ? hints::Phrase::ResultTakesOut
                                   : hints::Phrase::ResultPutsBack;
  return hints::Say(phrase, {hints::Lit(std::string(1, static_cast<char>('0' + mistake.digit))),
                             hints::Lit(BoardCellName(mistake.row, mistake.col))});
}

}  // namespace vexlo
