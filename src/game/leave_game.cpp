// Leaving a game for another one: an unsolved game with moves in it is not thrown away
// without the player's word.
#include "game/game.h"
#include "game/play_settings.h"

namespace vexlo {

bool Game::GameInProgress() const {
  if (!history_.HoldsGame() || !boardEnabled_ || history_.lastStep() < 1) return false;
  GameBoard scratch = board_;  // IsSolved marks conflicts: the shown board stays as it is
  return !scratch.IsSolved();
}

bool Game::MayLeaveGame() {
  if (!GameInProgress()) return true;
  if (settings_ != nullptr && settings_->Read(play_settings::kLeaveWithoutAsking) == "1") {
    return true;
  }
  const RememberableAnswer answer =
      prompt_.AskYesNoRememberable(LangText("msg_leave_game"), LangText("msg_dont_ask_again"));
  // Only a Yes is remembered: a remembered No would lock the player into this game.
  if (answer.yes && answer.dontAskAgain && settings_ != nullptr) {
    settings_->Write({{play_settings::kLeaveWithoutAsking, "1"}});
  }
  return answer.yes;
}

void Game::StartNewGame(int level) {
  if (MayLeaveGame()) NewGame(level);
}

}  // namespace vexlo
