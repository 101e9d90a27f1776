/*
 * Builds failed FileResults and their English messages. Each factory fills the fields first and
 * only then calls EnglishMessage, which reads them back, so the message always agrees with the
 * parts. SizeText formats the TooLarge limit.
 */
#include "storage/file_result.h"

#include <cstring>
#include <utility>

#include "core/escaped_text.h"

namespace vexlo {

namespace {

std::string EnglishMessage(const FileResult& result) {
  // A file name may hold any byte but a slash; shown raw, it could drive a terminal.
  const std::string quoted = "\"" + EscapeForMessage(result.path) + "\"";
  std::string error;
  switch (result.problem) {
    case FileProblem::CannotOpen:
      error = "Cannot open " + quoted + " for reading.";
      break;
    case FileProblem::ReadOnly:
      error = "Cannot write " + quoted + ": the file is read-only.";
      break;
    case FileProblem::Damaged:
      // Damaged and TooLarge return at once, so no system reason is ever appended to them, even
      // when systemError is set.
      return quoted + " cannot be loaded. " + result.detail;
    case FileProblem::NotRegular:
      error = "Cannot use " + quoted + ": not a regular file.";
      break;
    case FileProblem::TooLarge:
      return "Cannot read " + quoted + ": the file is larger than " + SizeText(result.sizeLimit) +
             ".";
    case FileProblem::CannotRead:
      error = "Cannot read " + quoted + ".";
      break;
    // None shares CannotWrite's wording; it appears only if a failure is built with it.
    case FileProblem::None:
    case FileProblem::CannotWrite:
      error = "Cannot write " + quoted + ".";
      break;
  }
  if (result.systemError != 0) {
    // Drops the closing period so the reason goes before it: "Cannot read "x"." becomes "Cannot
    // read "x": No such file or directory.".
    error.pop_back();
    error += std::string(": ") + std::strerror(result.systemError) + ".";
  }
  return error;
}

}  // namespace

FileResult FileResult::Failure(FileProblem problem, std::string path, int systemError,
                               std::string detail) {
  FileResult result;
  result.ok = false;
  result.problem = problem;
  result.path = std::move(path);
  result.systemError = systemError;
  result.detail = std::move(detail);
  result.error = EnglishMessage(result);
  return result;
}

FileResult FileResult::TooLargeFailure(std::string path, std::uint64_t sizeLimit) {
  FileResult result;
  result.ok = false;
  result.problem = FileProblem::TooLarge;
  result.path = std::move(path);
  result.sizeLimit = sizeLimit;
  result.error = EnglishMessage(result);
  return result;
}

std::string SizeText(std::uint64_t bytes) {
  constexpr std::uint64_t kKiB = 1024;
  // Only a unit that divides the size exactly is used: 33554432 gives "32 MiB", 524288 gives "512
  // KiB", and 1536 stays "1536 bytes".
  if (bytes >= kKiB * kKiB && bytes % (kKiB * kKiB) == 0) {
    return std::to_string(bytes / (kKiB * kKiB)) + " MiB";
  }
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace vexlo
