/*
 * Keeps the steps, the current index into them and the button states. Each method that changes the
 * steps also bumps the revision, while GoTo only moves the index. The step buttons change only in
 * UpdateStepButtons and DisableStepButtons, so they lag behind the steps until one of those is
 * called.
 */
#include "game/move_history.h"

#include <utility>

namespace vexlo {

void MoveHistory::Restart(std::string state) {
  steps_.assign(1, std::move(state));
  currentStep_ = 0;
  holdsGame_ = true;
  ++revision_;
}

void MoveHistory::Record(std::string state) {
  const auto index = static_cast<std::size_t>(currentStep_);
  // Recording the state already on the current step changes nothing, not even the revision.
  if (index < steps_.size() && steps_[index] == state) return;
  // On step 1 of four steps, steps 2 and 3 are dropped and the new state becomes step 2.
  if (index + 1 < steps_.size()) steps_.resize(index + 1);
  steps_.push_back(std::move(state));
  currentStep_ = lastStep();
  ++revision_;
}

void MoveHistory::Replace(std::vector<std::string> steps) {
  steps_ = std::move(steps);
  currentStep_ = lastStep();
  holdsGame_ = true;
  ++revision_;
}

bool MoveHistory::GoTo(int index) {
  if (index < 0 || index > lastStep()) return false;
  currentStep_ = index;
  return true;
}

void MoveHistory::StartBranch(std::string state) {
  branchPoint_ = std::move(state);
  buttons.startBranch = false;
  buttons.acceptBranch = buttons.rejectBranch = true;
}

void MoveHistory::EndBranch() {
  AllowBranching(true);
  branchPoint_.clear();
}

void MoveHistory::UpdateStepButtons(bool afterRecording) {
  buttons.previous = buttons.first = currentStep_ != 0;
  buttons.next = buttons.last = currentStep_ < lastStep();
  // Even when earlier steps exist, a recording made while no game is held keeps first and previous
  // off.
  if (afterRecording && !holdsGame_) {
    buttons.previous = buttons.first = false;
  }
}

void MoveHistory::DisableStepButtons() {
  buttons.previous = buttons.first = buttons.next = buttons.last = false;
}

void MoveHistory::AllowBranching(bool allowed) {
  buttons.startBranch = allowed;
  buttons.acceptBranch = buttons.rejectBranch = false;
}

}  // namespace vexlo
