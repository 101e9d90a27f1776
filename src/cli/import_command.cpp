#include <iostream>

#include "cli/cli_io.h"
#include "cli/commands.h"
#include "core/grid.h"
#include "storage/board_state.h"
#include "storage/import_formats.h"
#include "storage/text_file.h"

namespace vexlo::cli {

// The whole input is the import editor's text; prints the recognised format and the
// Import-or-Create board afterwards. Text in none of the formats prints format 0 and the fresh
// board as well, and says why on standard error: exit status 1, as for any unreadable input.
int RunImport(CommandLine& line) {
  std::string file;
  line.File(file);
  if (const auto exit = line.Parse()) return *exit;
  const std::optional<std::string> bytes = ReadInput(file);
  if (!bytes) return kExitBadInput;
  GameBoard board(BoardPreset::ImportCreate);
  ClearImportBoard(board);
  const std::string text = DecodeTextBytes(*bytes);
  const ImportFormat format = ImportPuzzleText(board, SplitLines(text));
  std::cout << static_cast<int>(format) << '\n' << WriteBoardState(board) << '\n';
  if (format != ImportFormat::Invalid) return kExitOk;
  if (TrimText(text).empty()) {
    std::cerr << "vexlo-cli: import: the input holds no text\n";
  } else {
    std::cerr << "vexlo-cli: import: the text is in none of the import formats (81 characters, "
                 "nine rows, digits among decoration, candidate groups)\n";
  }
  return kExitBadInput;
}

}  // namespace vexlo::cli
