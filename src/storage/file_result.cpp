#include "storage/file_result.h"

#include <cstring>
#include <utility>

namespace vexlo {

FileResult FileResult::Failure(FileProblem problem, std::string path, int systemError,
                               std::string detail) {
  FileResult result;
  result.ok = false;
  result.problem = problem;
  result.path = std::move(path);
  result.systemError = systemError;
  result.detail = std::move(detail);
  const std::string quoted = "\"" + result.path + "\"";
  switch (problem) {
    case FileProblem::CannotOpen:
      result.error = "Cannot open " + quoted + " for reading.";
      break;
    case FileProblem::ReadOnly:
      result.error = "Cannot write " + quoted + ": the file is read-only.";
      break;
    case FileProblem::Damaged:
      result.error = quoted + " cannot be loaded. " + result.detail;
      return result;
    case FileProblem::CannotRead:
      result.error = "Cannot read " + quoted + ".";
      break;
    case FileProblem::None:
    case FileProblem::CannotWrite:
      result.error = "Cannot write " + quoted + ".";
      break;
  }
  if (systemError != 0) {
    result.error.pop_back();
    result.error += std::string(": ") + std::strerror(systemError) + ".";
  }
  return result;
}

}  // namespace vexlo
