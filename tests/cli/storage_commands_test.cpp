// vexlo-cli import, copy and print.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_runner_fixture.h"
#include "shared/known_puzzles_fixture.h"
#include "storage/board_state.h"
#include "storage/example_texts.h"
#include "storage/import_formats.h"

namespace vexlo {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::TempFileWith;

// Blanks in this puzzle are '0', which PuzzleState turns into empty open cells.
const std::string& kPuzzle = testing::kExamplePuzzle;

// The end string follows every line, including the last; the CR LF case passes "\r\n".
std::string Lines(const std::vector<std::string>& lines, const char* end = "\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// The board state of kPuzzle with givens and empty open cells.
std::string PuzzleState() {
  std::string state;
  for (char ch : kPuzzle) {
    if (!state.empty()) state += ',';
    // Cells are comma-separated: a given is "1" plus its digit, an empty open cell is just "3";
    // for example '8' gives "18" and '0' gives "3".
    state += ch == '0' ? std::string("3") : std::string("1") + ch;
  }
  return state;
}

// The expected state comes from the library's own import on a freshly cleared ImportCreate board,
// then serialised.
std::string ImportedState(const std::vector<std::string>& lines) {
  GameBoard board(BoardPreset::ImportCreate);
  ClearImportBoard(board);
  ImportPuzzleText(board, lines);
  return WriteBoardState(board);
}

TEST(CliImport, PrintsTheFormatAndTheBoard) {
  struct Case {
    const char* what;
    std::string input;
    std::vector<std::string> lines;
    int format;
  };
  // Each case pairs the file text with the lines handed to the library and with the format number
  // import must print first.
  const Case cases[] = {
      {"one line", kPuzzle + "\n", {kPuzzle}, 1},
      {"candidate grid with CR LF", Lines(testing::kImportExample4, "\r\n"),
       testing::kImportExample4, 4},
      {"framed grid behind a byte-order mark", "\xEF\xBB\xBF" + Lines(testing::kImportExample3),
       testing::kImportExample3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CliRun run = RunCli({"import", TempFileWith(c.input)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::to_string(c.format) + "\n" + ImportedState(c.lines) + "\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST(CliImport, UnrecognisedTextLeavesTheFreshBoardAndSaysWhy) {
  std::string fresh;
  // A fresh board is 81 open cells holding all nine candidates, "3123456789" each.
  for (int k = 0; k < 81; ++k) fresh += (k ? "," : "") + std::string("3123456789");
  // The inputs are unrecognised text, no bytes at all, and undecodable bytes with NULs; each exits
  // 1 yet still prints format 0 and the fresh board.
  for (const std::string& input :
       {std::string("not a puzzle\n"), std::string(), std::string("\x80\xFF\0\0", 4)}) {
    const CliRun run = RunCli({"import"}, input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "0\n" + fresh + "\n");
    const std::string why =
        input.empty() ? "the input holds no text" : "the text is in none of the import formats";
    EXPECT_NE(run.err.find("vexlo-cli: import: " + why), std::string::npos) << run.err;
  }
  // An unknown option is a usage error, status 2, not a read failure.
  EXPECT_EQ(RunCli({"import", "--frame"}).status, 2);
}

TEST(CliCopy, BuildsEachLayout) {
  // Copy uses the first non-blank line: the leading empty and whitespace lines are skipped and the
  // second line is ignored.
  const std::string input = "\n  \n" + PuzzleState() + "\nignored second line\n";
  std::string starred = kPuzzle;
  std::replace(starred.begin(), starred.end(), '0', '*');

  const CliRun nocand = RunCli({"copy", "--layout", "nocand"}, input);
  EXPECT_EQ(nocand.status, 0);
  EXPECT_EQ(nocand.out, Lines(testing::kNoCandidateExample));

  // The spaces around " * " are dropped, so each open cell prints as '*'.
  EXPECT_EQ(RunCli({"copy", "--layout", "1x81", "--blank", " * "}, input).out, starred + "\n");
  EXPECT_EQ(
      RunCli({"copy", "--blank", "ab", "--layout", "9x9", TempFileWith(input)}).out.substr(0, 10),
      ".86..9...\n");

  // The empty open cells were filled with their candidates before "With Candidates".
  const CliRun cand = RunCli({"copy", "--layout", "cand"}, input);
  EXPECT_EQ(cand.status, 0);
  // Reading the cand output back must detect format 4 and yield cell A1 as open with candidates
  // 1457.
  const CliRun back = RunCli({"import"}, cand.out);
  EXPECT_EQ(back.out.substr(0, 2), "4\n");
  EXPECT_EQ(back.out.substr(2, 6), "31457,");
}

TEST(CliCopyAndPrint, MalformedInputAndOptions) {
  for (const std::string command : {"copy", "print"}) {
    SCOPED_TRACE(command);
    const std::vector<std::string> good =
        command == "copy" ? std::vector<std::string>{command, "--layout", "9x9"}
                          : std::vector<std::string>{command, "--style", "cand", "--paper", "a3"};
    CliRun run = RunCli(good, "\n\n15,3,,3\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("A3"), std::string::npos) << run.err;

    // Lines holding only whitespace, and empty input, are errors with nothing on standard output.
    run = RunCli(good, "\n \n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(RunCli(good, "").status, 1);

    std::vector<std::string> bad = good;
    // Index 2 is the value of --layout or --style, so "huge" is an invalid value, and leaving the
    // options out entirely is also status 2.
    bad[2] = "huge";
    EXPECT_EQ(RunCli(bad, PuzzleState()).status, 2);
    EXPECT_EQ(RunCli({command}, PuzzleState()).status, 2);
  }
}

// Bytes from a file or the command line reach the terminal only escaped: a board token or a
// file name holding an escape sequence cannot recolour, retitle or clear the terminal.
TEST(CliCopy, ErrorsShowFileTextEscaped) {
  // The second token, "9" followed by control bytes, is cell A2; ESC and BEL must appear as \x1B
  // and \x07 in the message.
  CliRun run = RunCli({"copy", "--layout", "9x9"}, "1,9\x1B]0;pwned\a\x1B[2J\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "vexlo-cli: line 1: Cannot read the board state: cell A2 holds "
            "\"9\\x1B]0;pwned\\x07\\x1B[2J\".\n");

  // A missing path built from a real temporary name plus an escape and an invalid byte must appear
  // escaped, with no raw ESC in the message.
  const std::string missing = TempFileWith("") + "\x1B[31mred\xFF";
  run = RunCli({"copy", "--layout", "9x9", missing});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.find('\x1B'), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("\\x1B[31mred\\xFF"), std::string::npos) << run.err;
}

TEST(CliPrint, WritesThePageInTheChosenLanguage) {
  std::string state = PuzzleState();
  state.replace(0, 1, "31234789");  // seven candidates in cell A1
  const CliRun run = RunCli({"print", "--style", "cand", "--paper", "a2"}, state + "\n");
  ASSERT_EQ(run.status, 0);
  // The page has exactly 201 LF line ends and no CR.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 201);
  // Without --lang the page title is the non-English one.
  EXPECT_NE(run.out.find("\n<font size=5>\xE6\x95\xB0\xE7\x8B\xAC</font><br>\n"),
            std::string::npos);
  // In the cand style the seven candidates of A1 split across two lines of the cell, six then one.
  EXPECT_NE(run.out.find(">123478<br/>9 &nbsp;</td>\n"), std::string::npos);
  EXPECT_EQ(run.out.find("\r"), std::string::npos);

  const CliRun english =
      RunCli({"print", "--lang", "en", "--paper", "a4", "--style", "normal", TempFileWith(state)});
  EXPECT_NE(english.out.find("\n<font size=5>Sudoku</font><br>\n"), std::string::npos);
  // The normal style prints no candidates, so "1234789" must not appear.
  EXPECT_EQ(english.out.find("1234789"), std::string::npos);
  EXPECT_EQ(RunCli({"print", "--lang", "fr", "--paper", "a4", "--style", "normal"}, state).status,
            2);
}

}  // namespace
}  // namespace vexlo
