#pragma once
// The three operation modes, one per radio button of the "Operation Mode" group.

namespace vexlo {

enum class OperationMode {
  PencilAndPaper,  // the player writes everything
  PartCandidates,  // candidates shown only for the chosen digits
  AllCandidates,   // the program generates and maintains the candidates
};

}  // namespace vexlo
