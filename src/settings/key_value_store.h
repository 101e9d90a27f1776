#pragma once
// A flat store of named text values that survives the program: the registry key on Windows,
// a settings file elsewhere. The engine reads and writes settings only through this.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "storage/file_result.h"

namespace vexlo {

// A settings file holds a few dozen short values; a larger one is not read.
inline constexpr std::uint64_t kMaxSettingsFileBytes = 1 << 20;

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  // Whether the store holds anything at all; reading never creates it.
  virtual bool Exists() const = 0;

  // The value stored under name, or nothing when there is no such value. A value kept in a
  // form that is not text (written by another tool) reads as the empty text.
  virtual std::optional<std::string> Read(const std::string& name) const = 0;

  // Writes all pairs, creating the store when missing. False when the store cannot be
  // written; nothing is reported to the player then.
  virtual bool Write(const std::vector<std::pair<std::string, std::string>>& values) = 0;

  // Why the store cannot be used at all (its file is a pipe, a device, a folder or too large),
  // ok otherwise. Such a store reads as empty and writes nothing, so the file stays as it is.
  virtual FileResult Problem() const { return {}; }
};

}  // namespace vexlo
