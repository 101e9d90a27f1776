#pragma once
// The player's message for a file that could not be read or written: what failed and on
// which file, in the active language, with the system's reason (disk full, permission
// denied, ...) when there is one. The file's name is shown escaped (EscapeForMessage).

#include <string>
#include <string_view>

#include "game/game.h"
#include "storage/file_result.h"

namespace vexlo {

std::string FileMessage(const Game& game, const FileResult& result);

// A language text with its "%1" (or another marker) replaced by `value`.
std::string WithValue(const std::string& text, const std::string& value,
                      std::string_view marker = "%1");

}  // namespace vexlo
