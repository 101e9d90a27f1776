#include <iostream>

#include "cli/cli_io.h"
#include "cli/commands.h"
#include "storage/board_state.h"
#include "storage/import_formats.h"
#include "storage/text_file.h"

namespace vexlo::cli {

// The whole input is the import editor's text; prints the recognised format and the
// Import-or-Create board afterwards.
int RunImport(CommandLine& line) {
  std::string file;
  line.File(file);
  if (const auto exit = line.Parse()) return *exit;
  const std::optional<std::string> bytes = ReadInput(file);
  if (!bytes) return kExitBadInput;
  GameBoard board(BoardPreset::ImportCreate);
  ClearImportBoard(board);
  const ImportFormat format = ImportPuzzleText(board, SplitLines(DecodeTextBytes(*bytes)));
  std::cout << static_cast<int>(format) << '\n' << WriteBoardState(board) << '\n';
  return kExitOk;
}

}  // namespace vexlo::cli
