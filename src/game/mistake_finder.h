#pragma once
// The player's mistakes, looked for before any technique when the solution is known: a placed
// digit that differs from the solution, a candidate kept beside a placed digit that rules it
// out, or a candidate struck from an open cell although the solution needs it. A hint never
// builds on a wrong board.

#include <optional>
#include <string_view>

#include "board/game_board.h"
#include "hints/hint_message.h"

namespace vexlo {

enum class MistakeKind { WrongDigit, ImpossibleCandidate, StruckCandidate };

struct Mistake {
  MistakeKind kind = MistakeKind::WrongDigit;
  int row = 0;
  int col = 0;
  int digit = 0;  // the wrong digit, the impossible candidate, or the one that was struck
  // For an impossible candidate: the placed digit's cell that rules it out.
  int byRow = 0;
  int byCol = 0;
  friend bool operator==(const Mistake&, const Mistake&) = default;
};

// The first wrong digit in board order, else the first impossible candidate, else the first
// struck candidate; candidates count
// only where the board keeps them (`candidatesShown`: not in "Pencil and Paper"). `solution`
// is 81 digits; anything shorter finds nothing.
std::optional<Mistake> FindMistake(const GameBoard& board, std::string_view solution,
                                   bool candidatesShown);

// Takes the wrong digit out (giving its candidate back to the open peers where candidates
// are shown), removes the impossible candidate, or puts the struck candidate back.
void MendMistake(GameBoard& board, const Mistake& mistake, bool candidatesShown);

// "A1 is not 4" / "C6 cannot hold 5: B6 is 5" / "the 9 belongs in B1", and what mending it
// does.
hints::HintMessage MistakeMessage(const Mistake& mistake);
hints::HintMessage MistakeResult(const Mistake& mistake);

// The name of a board cell: "A1".
std::string BoardCellName(int row, int col);

}  // namespace vexlo
