/*
 * A slow, literal Sudoku search that the fast solver's tests compare against, plus a reader for
 * puzzle files. LiteralSolver keeps values, candidate masks and per-unit candidate counts in one
 * Grid. Solve loads the text and builds the candidates; if the board is not full, it calls
 * SolveBruteForce, which branches on the first empty cell, fills forced cells through SolveSudoku
 * and restores a saved copy of the grid on failure. A node cap counts branch calls, and once it is
 * passed the result is nullopt, meaning the search gave up. ReferenceCheckUniqueness runs Solve up
 * to three times on transformed texts and compares the answers.
 */
#include "core/reference_solver_fixture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <vector>

namespace vexlo::testing {
namespace {

// Values and candidate flags, [row][col] 1-based; flag k of a cell is bit k of its mask.
// rowN, colN and boxN count the cells of a unit holding flag k; FindPossibilities keeps
// them, so CountPossValue need not walk the unit.
struct Grid {
  // Index 0 of each dimension is unused, so rows, columns and digits are read as 1 to 9 directly;
  // boxN is indexed by BoxIndex, 0 to 8.
  int value[10][10] = {};
  unsigned cand[10][10] = {};
  unsigned char rowN[10][10] = {};
  unsigned char colN[10][10] = {};
  unsigned char boxN[9][10] = {};
};

bool Has(unsigned mask, int k) { return (mask >> k) & 1u; }

class LiteralSolver {
 public:
  // nodeCap limits how many times SolveBruteForce may be entered in one solve.
  explicit LiteralSolver(long nodeCap) : cap_(nodeCap) {}

  std::optional<SolveResult> Solve(std::string_view text) {
    if (text.size() != 81) return std::nullopt;
    g_ = Grid{};
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) {
        const char ch = text[9 * (r - 1) + (c - 1)];
        // Anything other than 1 to 9, such as '0', '.' or '*', counts as an empty cell.
        g_.value[r][c] = ch >= '1' && ch <= '9' ? ch - '0' : 0;
      }
    }
    FindPossibilities();
    SolveCode code = SolveCode::NotSolved;
    // A board that is already full on entry skips the search and stays NotSolved, even when it is
    // complete.
    if (!Check()) {
      SolveBruteForce();
      // Hitting the cap discards the partial grid, so the caller sees nullopt rather than a wrong
      // answer.
      if (capped_) return std::nullopt;
      code = Check() ? SolveCode::Solved : SolveCode::NotSolved;
    }
    std::string out;
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) out += static_cast<char>('0' + g_.value[r][c]);
    }
    return SolveResult{code, out};
  }

 private:
  // Boxes count 0 to 8 in reading order; r = 5, c = 7 gives 3 * 1 + 2 = 5.
  static int BoxIndex(int r, int c) { return 3 * ((r - 1) / 3) + (c - 1) / 3; }

  // Every empty cell gets all flags except the digits of its row, column and box; a filled
  // cell gets none. The digits of each unit are gathered first, which gives the same flags
  // as searching the unit for each digit.
  void FindPossibilities() {
    unsigned row[10] = {}, col[10] = {}, box[9] = {};
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) {
        const unsigned bit = g_.value[r][c] ? 1u << g_.value[r][c] : 0u;
        row[r] |= bit;
        col[c] |= bit;
        box[BoxIndex(r, c)] |= bit;
      }
    }
    // The counters are rebuilt from zero on each call, because one placement changes candidates
    // across its row, column and box.
    std::memset(g_.rowN, 0, sizeof g_.rowN);
    std::memset(g_.colN, 0, sizeof g_.colN);
    std::memset(g_.boxN, 0, sizeof g_.boxN);
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) {
        const unsigned flags =
            g_.value[r][c] ? 0u : 0x3FEu & ~(row[r] | col[c] | box[BoxIndex(r, c)]);
        g_.cand[r][c] = flags;
        for (int k = 1; k <= 9; ++k) {
          if (!Has(flags, k)) continue;
          ++g_.rowN[r][k];
          ++g_.colN[c][k];
          ++g_.boxN[BoxIndex(r, c)][k];
        }
      }
    }
  }

  bool Check() const {
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) {
        if (g_.value[r][c] == 0) return false;
      }
    }
    return true;
  }

  // Returns 1 when k is forced in the cell: it is the cell's only candidate, or the only place for
  // k in its column or row. Otherwise it returns the box count, which is 1 only when the box has
  // no other place for k. Callers pass only a k that is among the cell's candidates.
  int CountPossValue(int k, int r, int c) const {
    if (std::popcount(g_.cand[r][c]) == 1) return 1;
    if (g_.colN[c][k] == 1) return 1;
    if (g_.rowN[r][k] == 1) return 1;
    return g_.boxN[BoxIndex(r, c)][k];
  }

  // Places forced digits until a full pass changes nothing. Each placement recomputes all
  // candidates, which empties that cell's mask, so later k in the same loop skip it. A cell left
  // without candidates just stays empty, so the result only says whether the board got full.
  bool SolveSudoku() {
    bool changed = true;
    while (changed) {
      changed = false;
      for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
          if (g_.value[r][c] != 0) continue;
          for (int k = 1; k <= 9; ++k) {
            if (!Has(g_.cand[r][c], k) || CountPossValue(k, r, c) != 1) continue;
            g_.value[r][c] = k;
            FindPossibilities();
            changed = true;
          }
        }
      }
    }
    return Check();
  }

  bool SolveBruteForce() {
    // The count is checked before any work and capped_ stays set, so every level of the recursion
    // unwinds once the cap is passed.
    if (++cells_ > cap_) capped_ = true;
    if (capped_) return false;
    int r = 0, c = 0;
    // The outer loop stops as soon as a row yields an empty cell, so (r, c) is the first empty
    // cell in reading order.
    for (int i = 1; i <= 9 && r == 0; ++i) {
      for (int j = 1; j <= 9; ++j) {
        if (g_.value[i][j] == 0) {
          r = i;
          c = j;
          break;
        }
      }
    }
    if (r == 0) return false;
    // Digits are tried in rising order at the first empty cell, with every cell before it fixed,
    // so the first full board reached is the smallest solution read left to right, top to bottom.
    for (int k = 1; k <= 9; ++k) {
      if (!Has(g_.cand[r][c], k)) continue;
      // The whole Grid is copied, counters included, so a single assignment undoes a failed try.
      const Grid saved = g_;
      g_.value[r][c] = k;
      FindPossibilities();
      if (SolveSudoku()) return true;
      // When propagation stalls short of a full board, the search branches again on the next empty
      // cell.
      if (SolveBruteForce()) return true;
      // Past the cap the grid is left as it is, and Solve throws it away.
      if (capped_) return false;
      g_ = saved;
    }
    return false;
  }

  Grid g_;
  long cap_;
  // Counts SolveBruteForce entries over the whole solve, and cap_ bounds it.
  long cells_ = 0;
  bool capped_ = false;
};

bool LiteralCheckGivens(const std::string& t) {
  for (int a = 0; a < 81; ++a) {
    for (int b = 0; b < 81; ++b) {
      // Peers share a row (a / 9), a column (a % 9) or a box, which means the same band (a / 27)
      // and the same stack ((a % 9) / 3). Cells 30 and 50 share band 1 and stack 1, so they are in
      // one box.
      const bool peer = a != b && (a / 9 == b / 9 || a % 9 == b % 9 ||
                                   (a / 27 == b / 27 && (a % 9) / 3 == (b % 9) / 3));
      // Only digits 1 to 9 can clash; two empty markers never do.
      if (peer && t[a] >= '1' && t[a] <= '9' && t[a] == t[b]) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<SolveResult> ReferenceSolve(std::string_view text, long nodeCap) {
  // A fresh solver per call, so the cap counts from zero for each run.
  return LiteralSolver(nodeCap).Solve(text);
}

std::optional<UniquenessResult> ReferenceCheckUniqueness(std::string_view givens,
                                                         UniquenessCaller caller, long nodeCap) {
  UniquenessResult out;
  std::string last;
  std::string t1;
  // Every non-digit becomes '*', which the solver reads as empty; s1 and every text tried are
  // built from this form.
  for (char ch : givens) t1 += ch >= '1' && ch <= '9' ? ch : '*';
  last = t1;
  bool ended = false;
  // Conflicting givens end the check as NoSolution without any search.
  if (LiteralCheckGivens(t1)) {
    const auto run = ReferenceSolve(t1, nodeCap);
    // A run that hits the cap makes the whole check give up.
    if (!run) return std::nullopt;
    out.s1 = run->text;
    if (run->code == SolveCode::NotSolved) ended = true;
  } else {
    ended = true;
  }
  if (!ended) {
    // Solving the reversed text and reversing the answer gives the solution that is smallest when
    // read backwards; if it differs from s1, there are at least two solutions.
    const std::string t2(t1.rbegin(), t1.rend());
    last = t2;
    const auto run = ReferenceSolve(t2, nodeCap);
    if (!run) return std::nullopt;
    if (run->code == SolveCode::NotSolved) {
      ended = true;
    } else {
      out.s2.assign(run->text.rbegin(), run->text.rend());
      out.result = out.s2 == out.s1 ? Uniqueness::Unique : Uniqueness::Several;
    }
  }
  if (!ended && out.result == Uniqueness::Unique) {
    // Reached only while the result is still Unique. Each digit d becomes 10 - d (3 becomes 7), so
    // the smallest answer to this text, mapped back, is the largest solution of the original. If
    // it equals s1, the smallest and largest solutions coincide, so only one exists.
    std::string t3 = t1;
    for (char& ch : t3) {
      if (ch != '*') ch = static_cast<char>('0' + 10 - (ch - '0'));
    }
    last = t3;
    const auto run = ReferenceSolve(t3, nodeCap);
    if (!run) return std::nullopt;
    if (run->code == SolveCode::NotSolved) {
      ended = true;
    } else {
      out.s2 = run->text;
      for (char& ch : out.s2) ch = static_cast<char>('0' + 10 - (ch - '0'));
      out.result = out.s2 == out.s1 ? Uniqueness::Unique : Uniqueness::Several;
    }
  }
  // Any run that ends NotSolved, including one on a board already full, turns the result into
  // NoSolution.
  if (ended) out.result = Uniqueness::NoSolution;
  // For ImportOrCreate, when the last text tried has no empty cell, the result is overridden to
  // Unique with that text as s1.
  if (caller == UniquenessCaller::ImportOrCreate && last.find('*') == std::string::npos) {
    out.result = Uniqueness::Unique;
    out.s1 = last;
  }
  return out;
}

std::vector<std::string> ReadPuzzleFile(const std::string& name, std::size_t count) {
  // VEXLO_PUZZLE_DIR is a macro naming the puzzle directory; a file that cannot be opened yields
  // an empty list.
  std::ifstream in(std::string(VEXLO_PUZZLE_DIR) + "/" + name);
  std::vector<std::string> all;
  for (std::string line; std::getline(in, line);) {
    // A trailing CR is dropped so that files with CR LF endings give the same lines, and blank
    // lines are skipped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) all.push_back(line);
  }
  if (count == 0 || count >= all.size()) return all;
  std::vector<std::string> sample;
  // Evenly spaced picks: with 100 lines and a count of 40, the indices are 0, 2, 5, 7 and so on up
  // to 97, always below the size.
  for (std::size_t i = 0; i < count; ++i) sample.push_back(all[i * all.size() / count]);
  return sample;
}

}  // namespace vexlo::testing
