/*
 * Checks the replay file. BuildReplayLines writes a header line holding the level and the givens,
 * a blank line, and then one line per step, each step being a WriteBoardState string. ParseReplay
 * reads those lines back and refuses damaged input with an error naming the offending line. A step
 * that is shorter than a whole board is refused when the file has a whole step to compare it with,
 * and kept as it stands when it does not.
 */
#include "storage/replay_file.h"

#include <gtest/gtest.h>

#include "storage/board_fixture.h"
#include "storage/board_state.h"

namespace vexlo {
namespace {

using testing::kExamplePuzzle;

TEST(ReplayFileTest, RoundTripKeepsEveryStep) {
  ReplayData replay;
  replay.level = 3;
  replay.givens = std::string(kExamplePuzzle);
  replay.solution = "";
  GameBoard board = testing::BoardFromPuzzle(kExamplePuzzle);
  // Each step changes cell (1,1), so the steps differ and any lost or reordered step would fail
  // the comparison.
  for (int step = 0; step < 5; ++step) {
    board.cell(1, 1).digits = std::to_string(step + 1);
    replay.steps.push_back(WriteBoardState(board));
  }
  const std::vector<std::string> lines = BuildReplayLines(replay);
  // Five steps give seven lines: the header, the blank line, and one line per step.
  ASSERT_EQ(lines.size(), 7u);
  // The empty solution leaves no trace in the header; only the level and the givens are written.
  EXPECT_EQ(lines[0], "3 " + std::string(kExamplePuzzle));
  EXPECT_EQ(lines[1], "");

  const ReplayParseResult parsed = ParseReplay(lines);
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_EQ(parsed.replay.level, 3);
  EXPECT_EQ(parsed.replay.givens, replay.givens);
  EXPECT_EQ(parsed.replay.steps, replay.steps);
}

// The first `cells` tokens of a step, ending in a whole token.
std::string CutStep(const std::string& step, int cells) {
  std::size_t end = 0;
  // Each pass moves end to the next comma. For cells = 2, end is first the index of the first
  // comma and then that of the second, so the substring keeps two tokens and no trailing comma.
  for (int cell = 0; cell < cells; ++cell) end = step.find(',', end + (cell == 0 ? 0 : 1));
  return step.substr(0, end);
}

TEST(ReplayFileTest, DamagedFilesAreRefusedWithTheLine) {
  const std::string step = WriteBoardState(testing::BoardFromPuzzle(kExamplePuzzle));
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string mentions;
  };
  const Case cases[] = {
      {"empty file", {}, "no step"},
      {"no step line", {"1 " + std::string(kExamplePuzzle), ""}, "no step"},
      {"a word for a step", {"0 ", "", "step"}, "Line 3"},
      {"level is not a digit", {"x 0", "", step}, "Line 1"},
      {"a bad step in the middle", {"2 0", "", step, "15,,3", step}, "Line 4"},
      {"last step cut inside row D", {"2 0", "", step, step, CutStep(step, 30)}, "Line 5"},
      {"first step cut, later ones whole", {"2 0", "", CutStep(step, 80), step}, "Line 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReplayParseResult parsed = ParseReplay(c.lines);
    EXPECT_FALSE(parsed);
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
  }
}

TEST(ReplayFileTest, ShortStepsLoadWhenNoStepIsWhole) {
  // Without a whole step to compare with, the board-state rule stands: the last token fills
  // the remaining cells.
  const ReplayParseResult parsed = ParseReplay({"1 0", "", "3", "3,3,11"});
  ASSERT_TRUE(parsed) << parsed.error;
  // The steps are kept as written; the short forms are not expanded into whole steps.
  EXPECT_EQ(parsed.replay.steps, (std::vector<std::string>{"3", "3,3,11"}));
}

}  // namespace
}  // namespace vexlo
