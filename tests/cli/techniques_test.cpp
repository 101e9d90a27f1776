// "techniques" lists the catalogue in the learning order; "hints --ids" names each step's
// technique by the same ids.
#include <gtest/gtest.h>

#include "shared/known_puzzles_fixture.h"

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner_fixture.h"

namespace vexlo::cli {
namespace {

using testing::CliRun;
using testing::RunCli;

// Splits the output into lines and each line into tab fields; a line with no tab, such as "--",
// becomes a single field.
std::vector<std::vector<std::string>> Rows(const std::string& out) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

TEST(CliTechniques, OneTechniqueALineInEachLanguage) {
  const CliRun chinese = RunCli({"techniques"});
  EXPECT_EQ(chinese.status, 0);
  const auto rows = Rows(chinese.out);
  ASSERT_FALSE(rows.empty());
  // Each row holds five tab-separated fields: the id, the localised name, then three further
  // fields.
  EXPECT_EQ(rows.front(),
            (std::vector<std::string>{"hidden-single", "隐性唯一数", "singles", "1", "very-easy"}));
  std::set<std::string> ids;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 5u) << row.front();
    // Ids must be unique and use only letters, digits and hyphens, so they can be typed as command
    // arguments.
    EXPECT_TRUE(ids.insert(row[0]).second) << "twice: " << row[0];
    for (char ch : row[0]) EXPECT_TRUE(ch == '-' || std::isalnum(static_cast<unsigned char>(ch)));
  }
  EXPECT_TRUE(ids.count("x-wing") && ids.count("2-string-kite") && ids.count("w-wing"));
  const auto english = Rows(RunCli({"techniques", "--lang", "en"}).out);
  // The English list must hold the same number of rows, with only the names translated.
  ASSERT_EQ(english.size(), rows.size());
  EXPECT_EQ(english.front()[1], "Hidden Single");
  EXPECT_EQ(RunCli({"techniques", "--lang", "fr"}).status, 2);
}

TEST(CliTechniques, HintsIdsAppendTheTechniqueOfEveryStep) {
  const std::string hard = testing::kStuckPuzzle + "\n";
  const CliRun plain = RunCli({"hints", "--advanced"}, hard);
  const CliRun withIds = RunCli({"hints", "--advanced", "--ids"}, hard);
  ASSERT_EQ(withIds.status, 0);
  std::set<std::string> known;
  for (const auto& row : Rows(RunCli({"techniques"}).out)) known.insert(row[0]);
  const auto plainRows = Rows(plain.out);
  const auto idRows = Rows(withIds.out);
  ASSERT_EQ(idRows.size(), plainRows.size());
  // The last row is skipped; "--" rows separate puzzles and carry no id, and every other row gains
  // exactly one trailing field.
  for (std::size_t i = 0; i + 1 < idRows.size(); ++i) {
    if (plainRows[i] == std::vector<std::string>{"--"}) continue;
    ASSERT_EQ(idRows[i].size(), plainRows[i].size() + 1) << i;
    const std::string& id = idRows[i].back();
    // Besides catalogue ids, a step may be named "solved" or "stuck".
    EXPECT_TRUE(known.count(id) || id == "solved" || id == "stuck") << id;
  }
  EXPECT_EQ(idRows.front().back(), "hidden-single");
  // The row before the final one is the step that completes the grid.
  EXPECT_EQ(idRows[idRows.size() - 2].back(), "solved");
}

}  // namespace
}  // namespace vexlo::cli
