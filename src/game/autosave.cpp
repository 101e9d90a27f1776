// The last game written while it is played, not only when the window closes.
#include "game/file_message.h"
#include "game/game.h"
#include "game/replay_commands.h"

namespace vexlo {

void Game::Autosave() {
  if (autosaveHeld_ > 0 || history_.revision() == autosavedRevision_) return;
  AutosaveNow();
}

void Game::AutosaveNow() {
  if (dataFolder_.empty() || autosaveHeld_ > 0) return;
  autosavedRevision_ = history_.revision();
  const FileResult written = WriteLastGame(*this);
  // One message for a run of failures (a full disk), not one per move.
  if (!written && !autosaveFailed_) prompt_.Tell(FileMessage(*this, written));
  autosaveFailed_ = !written;
}

}  // namespace vexlo
