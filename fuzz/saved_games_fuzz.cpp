// "games.dat" as any bytes: the list names every record, a record that opens puts a board
// that is saved and opened again unchanged, and deleting or renaming one record leaves every
// other line of the file as it was.
#include <vector>

#include "fuzz_check.h"
#include "storage/board_state.h"
#include "storage/saved_games.h"
#include "storage/text_file.h"

using namespace vexlo;

namespace {

void CheckRecordRoundTrip(const SavedGame& saved) {
  GameBoard board;
  ApplySavedGame(saved, board);
  std::vector<std::string> lines;
  AppendGame(lines, "again", saved.level, saved.solution, board);
  FUZZ_CHECK(lines.size() == static_cast<std::size_t>(kGameRecordLines));
  const std::optional<SavedGame> reread = ReadSavedGame(lines, 1);
  FUZZ_CHECK(reread.has_value());
  GameBoard second;
  ApplySavedGame(*reread, second);
  FUZZ_CHECK(BuildBoardLines(second) == BuildBoardLines(board));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = SplitLines(DecodeTextBytes(fuzz::AsText(data, size)));
  FUZZ_CHECK(SplitLines(DecodeTextBytes(JoinLinesCrLf(lines))) == lines);

  const std::vector<SavedGameEntry> entries = ListSavedGames(lines);
  for (const SavedGameEntry& entry : entries) {
    FUZZ_CHECK(entry.line >= 1 && static_cast<std::size_t>(entry.line) <= lines.size());
    const std::optional<SavedGame> saved = ReadSavedGame(lines, entry.line);
    FUZZ_CHECK(saved.has_value() == !entry.damaged);
    if (saved) CheckRecordRoundTrip(*saved);
  }
  if (entries.empty()) return 0;

  // The first record of its name is the one that goes.
  const SavedGameEntry& first = entries.front();
  std::vector<std::string> deleted = lines;
  FUZZ_CHECK(DeleteGame(deleted, first.name));
  FUZZ_CHECK(ListSavedGames(deleted).size() == entries.size() - 1);
  FUZZ_CHECK(std::equal(lines.begin(), lines.begin() + (first.line - 1), deleted.begin()));

  std::vector<std::string> renamed = lines;
  const std::string newName = first.name + "\x01";
  if (FindGame(lines, newName) == 0) {
    FUZZ_CHECK(RenameGame(renamed, first.name, newName));
    FUZZ_CHECK(FindGame(renamed, newName) == first.line);
    renamed[static_cast<std::size_t>(first.line - 1)] =
        lines[static_cast<std::size_t>(first.line - 1)];
    FUZZ_CHECK(renamed == lines);
  }
  return 0;
}
