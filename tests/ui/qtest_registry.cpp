#include "qtest_registry.h"

#include <map>

namespace vexlo::testing {
namespace {

// Filled while the test files' statics are initialised, before main runs.
std::map<std::string, QtTestEntry, std::less<>>& Registry() {
  static std::map<std::string, QtTestEntry, std::less<>> registry;
  return registry;
}

std::string BaseName(std::string_view path) {
  path.remove_prefix(path.find_last_of('/') + 1);  // npos + 1 is 0: no folder
  return std::string(path.substr(0, path.find('.')));
}

}  // namespace

bool RegisterQtTest(const QtTestEntry& entry) {
  return Registry().emplace(BaseName(entry.sourceFile), entry).second;
}

const QtTestEntry* FindQtTest(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second;
}

std::vector<std::string> QtTestNames() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Registry()) names.push_back(name);
  return names;
}

}  // namespace vexlo::testing
