/*
 * Builds engine states for the hint tests and runs single techniques on them. LoadFullGrid resets
 * the engine and loads an empty puzzle, so every cell holds all nine digits. LoadSketch and
 * LimitDigit then write the engine's candidates array directly, so they must come after that load.
 * Try runs one catalogue finder over the engine's grid, using a fresh ChainSearch, and hands the
 * first matching finding to CarryOut. CountOf and FieldCount read the engine's techniqueCount
 * afterwards, while SetUpBoard and ReadPuzzles feed puzzle strings to boards and rating runs.
 */
#include "hints_fixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "hints/chains.h"
#include "hints/hint_text.h"

namespace vexlo::hints::testing {

// "E7" becomes board row 5 and column 7, then engine order. Any other length, or a letter outside
// A..I or a digit outside 1..9, throws std::invalid_argument.
int Cell(std::string_view name) {
  if (name.size() != 2 || name[0] < 'A' || name[0] > 'I' || name[1] < '1' || name[1] > '9') {
    throw std::invalid_argument("bad cell name " + std::string(name));
  }
  return IndexOfBoardCell(name[0] - 'A' + 1, name[1] - '0');
}

namespace {

// ORs one bit per character, so repeated digits leave the mask the same.
Mask MaskOf(std::string_view digits) {
  Mask m = 0;
  for (char ch : digits) m |= DigitBit(ch - '0');
  return m;
}

// "." is all digits and "*" the empty mask of a placed cell. "-38" is all digits but 3 and 8, and
// anything else is read as a list of digits.
Mask TokenMask(const std::string& token) {
  if (token == ".") return kAllDigits;
  if (token == "*") return 0;
  if (token[0] == '-') return static_cast<Mask>(kAllDigits & ~MaskOf(token.substr(1)));
  return MaskOf(token);
}

}  // namespace

// Starts from a full grid, so solvedCount grows only by the "*" tokens of the sketch. Tokens after
// the ninth in a row are not read, and a short row throws.
void LoadSketch(HintEngine& engine, std::initializer_list<std::string_view> rows) {
  if (rows.size() != 9) throw std::invalid_argument("a sketch has nine rows");
  LoadFullGrid(engine);
  int row = 1;
  for (std::string_view text : rows) {
    std::istringstream in{std::string(text)};
    std::string token;
    for (int col = 1; col <= 9; ++col) {
      if (!(in >> token)) throw std::invalid_argument("a sketch row has nine tokens");
      const int k = IndexOfBoardCell(row, col);
      // Every cell of the sketch is overwritten, so nothing from the full grid survives except
      // through "." tokens.
      engine.candidates[k] = TokenMask(token);
      if (token == "*") ++engine.solvedCount;
    }
    ++row;
  }
}

void LoadFullGrid(HintEngine& engine) {
  // Reset runs before the load, so a reused engine, as in several tests, starts with fresh counts
  // and score.
  engine.Reset();
  engine.LoadPuzzle("");
}

// Only removes d and never adds it back, so it narrows whatever grid is already loaded. A row
// shorter than nine characters makes `at` throw std::out_of_range.
void LimitDigit(HintEngine& engine, int d, std::initializer_list<std::string_view> rows) {
  int row = 1;
  for (std::string_view text : rows) {
    for (int col = 1; col <= 9; ++col) {
      if (text.at(col - 1) == '.') {
        engine.candidates[IndexOfBoardCell(row, col)] &= static_cast<Mask>(~DigitBit(d));
      }
    }
    ++row;
  }
}

// An unknown id throws. Findings of other techniques that the finder reports are skipped, and only
// the first finding with this id is carried out.
bool Try(HintEngine& engine, std::string_view id) {
  const Technique* technique = TechniqueById(id);
  if (technique == nullptr) throw std::invalid_argument("no technique " + std::string(id));
  ChainSearch chains;
  FinderContext context(engine.candidates, chains, FindingWanted::All);
  technique->finder(context);
  for (const Finding& finding : context.findings()) {
    if (finding.technique != id) continue;
    engine.CarryOut(finding);
    return true;
  }
  return false;
}

int CountOf(const HintEngine& engine, std::string_view id) {
  return engine.techniqueCount[IndexOf(*TechniqueById(id))];
}

// The stuck column also counts the engine's stuck ends. Every technique whose rateColumn is
// `field` adds its count, so one field can sum several techniques.
int FieldCount(const HintEngine& engine, int field) {
  int count = field == kStuckRateColumn ? engine.stuckCount : 0;
  for (const Technique& t : Catalogue()) {
    if (t.rateColumn == field) count += engine.techniqueCount[IndexOf(t)];
  }
  return count;
}

void ExpectFindings(std::span<const TechniqueCase> cases) {
  for (const TechniqueCase& c : cases) {
    HintEngine engine;
    LoadFullGrid(engine);
    c.load(engine);
    ASSERT_TRUE(Try(engine, c.technique)) << c.what;
    EXPECT_EQ(engine.HintText(), c.text) << c.what;
    EXPECT_EQ(CountOf(engine, c.technique), 1) << c.what;
    EXPECT_EQ(engine.score, TechniqueById(c.technique)->points) << c.what;
    // The second Try must fail: once the finding's removals are made, the same pattern yields
    // nothing.
    EXPECT_FALSE(Try(engine, c.technique)) << c.what << ": nothing left to remove";
  }
}

std::string CandText(const HintEngine& engine, std::string_view cell) {
  return DigitsPlain(engine.candidates[Cell(cell)]);
}

void SetUpBoard(GameBoard& board, std::string_view puzzle, std::string_view openText) {
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      BoardCell& cell = board.cell(row, col);
      // The puzzle is read row-major as 81 characters; a shorter string makes `at` throw.
      const char ch = puzzle.at(static_cast<std::size_t>(9 * (row - 1) + col - 1));
      // Any character other than 1..9, such as '.' or '0', makes an open cell holding `openText`.
      const bool given = ch >= '1' && ch <= '9';
      cell.state = given ? CellState::Fixed : CellState::Open;
      cell.digits = given ? std::string(1, ch) : std::string(openText);
    }
  }
}

std::vector<std::string> ReadPuzzles(std::string_view file, int count, int stride) {
  std::ifstream in(std::string(VEXLO_PUZZLE_DIR) + "/" + std::string(file));
  if (!in) throw std::runtime_error("cannot read puzzle set " + std::string(file));
  std::vector<std::string> puzzles;
  std::string line;
  for (int n = 0; std::getline(in, line) && static_cast<int>(puzzles.size()) < count; ++n) {
    if (n % stride == 0) puzzles.push_back(line);
  }
  return puzzles;
}

}  // namespace vexlo::hints::testing
