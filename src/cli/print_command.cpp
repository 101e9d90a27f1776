/*
 * Prints the printable page of a board read from FILE, one page line per output line, in the
 * chosen style, paper size and language. The command line is parsed first, and a board that cannot
 * be read ends the command with kExitBadInput before anything is printed.
 */
#include <iostream>

#include "cli/board_input.h"
#include "cli/cli_io.h"
#include "cli/commands.h"
#include "settings/language_active.h"
#include "storage/print_page.h"

namespace vexlo::cli {

namespace {

// Maps a --style value to its print style; nullopt for any other name.
std::optional<PrintStyle> StyleNamed(std::string_view name) {
  if (name == "normal") return PrintStyle::Normal;
  if (name == "cand") return PrintStyle::WithCandidates;
  return std::nullopt;
}

std::optional<PaperSize> PaperNamed(std::string_view name) {
  if (name == "a4") return PaperSize::A4;
  if (name == "a3") return PaperSize::A3;
  if (name == "a2") return PaperSize::A2;
  return std::nullopt;
}

}  // namespace

// The printable page of a board-state string, with the heading of the chosen language
// (Chinese, as the program starts, unless --lang says otherwise).
int RunPrint(CommandLine& line) {
  std::string styleName, paperName, languageCode, file;
  line.Choice("--style", styleName, {"normal", "cand"}, true);
  line.Choice("--paper", paperName, {"a4", "a3", "a2"}, true);
  line.Language(languageCode);
  line.File(file);
  // A value here is the exit status of a command line that parsing has already ended; nothing else
  // runs then.
  if (const auto exit = line.Parse()) return *exit;
  GameBoard board(BoardPreset::MainWindow);
  if (!ReadBoardInput(file, board)) return kExitBadInput;
  const LanguageTable texts = BuiltInTable(*LanguageFromCode(languageCode));
  // The dereferences rely on Choice having limited --style and --paper to the names StyleNamed and
  // PaperNamed accept.
  const PrintBuilder builder = PrintBuilderFor(*StyleNamed(styleName), *PaperNamed(paperName));
  for (const std::string& pageLine : BuildPrintPage(board, builder, texts)) {
    std::cout << pageLine << '\n';
  }
  return kExitOk;
}

}  // namespace vexlo::cli
