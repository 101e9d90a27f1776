/*
 * Composes the player's message about a file from language texts. The problem picks the main text,
 * the escaped path fills its %1, and a size limit fills %2 for an oversized file; any detail and a
 * system reason follow. Reasons for common errno values come from the language table, and others
 * come from strerror. WithValue makes the single marker substitution that each step uses.
 */
#include "game/file_message.h"

#include <cerrno>
#include <cstring>

#include "core/escaped_text.h"

namespace vexlo {

namespace {

const char* ProblemKey(FileProblem problem) {
  switch (problem) {
    case FileProblem::CannotOpen:
      return "msg_file_cannot_open";
    case FileProblem::CannotRead:
      return "msg_file_cannot_read";
    case FileProblem::ReadOnly:
      return "msg_file_read_only";
    case FileProblem::Damaged:
      return "msg_file_damaged";
    case FileProblem::NotRegular:
      return "msg_file_not_regular";
    case FileProblem::TooLarge:
      return "msg_file_too_large";
    case FileProblem::None:
    case FileProblem::CannotWrite:
      break;
  }
  // None and CannotWrite share the write text; FileMessage returns before it would use it for
  // None.
  return "msg_file_cannot_write";
}

// The reasons a player can act on have texts of their own; any other is the system's.
std::string Reason(const Game& game, int systemError) {
  const char* key = nullptr;
  switch (systemError) {
    case ENOSPC:
    case EDQUOT:
      key = "msg_file_reason_no_space";
      break;
    case EACCES:
    case EPERM:
      key = "msg_file_reason_denied";
      break;
    case EROFS:
      key = "msg_file_reason_read_only_disk";
      break;
    case EISDIR:
      key = "msg_file_reason_folder";
      break;
    case ENOENT:
    case ENOTDIR:
      key = "msg_file_reason_missing";
      break;
    case EIO:
      key = "msg_file_reason_io";
      break;
    default:
      break;
  }
  std::string text = key != nullptr ? game.LangText(key) : std::string();
  // A known errno whose key has no text in the table also falls back to strerror, with a period
  // added.
  return text.empty() ? std::string(std::strerror(systemError)) + "." : text;
}

}  // namespace

std::string WithValue(const std::string& text, const std::string& value, std::string_view marker) {
  std::string result = text;
  // Only the first marker is replaced, and text without the marker comes back unchanged: "Cannot
  // open %1." with "a.txt" gives "Cannot open a.txt."
  if (const std::size_t at = result.find(marker); at != std::string::npos) {
    result.replace(at, marker.size(), value);
  }
  return result;
}

std::string FileMessage(const Game& game, const FileResult& result) {
  const std::string text = game.LangText(ProblemKey(result.problem));
  // Without its text (a table that lacks the key) the English message still says it all.
  if (result.ok || result.problem == FileProblem::None || text.empty()) return result.error;
  std::string message = WithValue(text, EscapeForMessage(result.path));
  if (result.problem == FileProblem::TooLarge) {
    message = WithValue(message, SizeText(result.sizeLimit), "%2");
  }
  if (!result.detail.empty()) message += " " + result.detail;
  if (result.systemError != 0) {
    // For ENOSPC, for example, the no-space reason fills the %1 of the msg_file_reason text.
    message += " " + WithValue(game.LangText("msg_file_reason"), Reason(game, result.systemError));
  }
  return message;
}

}  // namespace vexlo
