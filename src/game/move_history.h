#pragma once
// The move history: one board state per step, the step the board stands on, the board saved
// when a branch was started, and the enabled states of the step and branch buttons that
// follow from them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexlo {

// Enabled states of the branch and step buttons of the lower tool bar.
struct HistoryButtons {
  bool startBranch = false;
  bool acceptBranch = false;
  bool rejectBranch = false;
  bool first = false;
  bool previous = false;
  bool next = false;
  bool last = false;
};

class MoveHistory {
 public:
  const std::vector<std::string>& steps() const { return steps_; }
  int currentStep() const { return currentStep_; }
  int lastStep() const { return static_cast<int>(steps_.size()) - 1; }
  // A game was started or loaded in this run. Until then the history holds no game's steps,
  // and nothing of it is worth writing as the last game.
  bool HoldsGame() const { return holdsGame_; }
  // Moves on whenever the steps change; the autosave writes when it moved.
  std::uint64_t revision() const { return revision_; }

  // A new history whose only step is `state`.
  void Restart(std::string state);
  // `state` becomes the step after the current one, unless the current step already holds
  // it; a move made on an earlier step discards the steps after it.
  void Record(std::string state);
  // Steps read from a file; the board stands on the last one.
  void Replace(std::vector<std::string> steps);
  // False, nothing changed, for an index outside the steps.
  bool GoTo(int index);
  void SetCurrentStep(int index) { currentStep_ = index; }

  // Branches: the board saved when the player started one.
  const std::string& branchPoint() const { return branchPoint_; }
  void StartBranch(std::string state);
  void EndBranch();  // accepted or rejected: the saved board is dropped
  void ClearBranchPoint() { branchPoint_.clear(); }

  HistoryButtons buttons;
  // First and previous while not on step 0, next and last while not on the last step; right
  // after a recording before any game, no way back.
  void UpdateStepButtons(bool afterRecording);
  void DisableStepButtons();
  // Start Branch enabled or not; Accept and Reject Branch disabled.
  void AllowBranching(bool allowed);

 private:
  std::vector<std::string> steps_;
  bool holdsGame_ = false;
  std::uint64_t revision_ = 0;
  int currentStep_ = 0;
  std::string branchPoint_;
};

}  // namespace vexlo
