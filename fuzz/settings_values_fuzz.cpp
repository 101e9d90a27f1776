// The appearance values and the language choice of the settings store as any text: colours
// are read only within 24 bits, a store with any damaged colour heals to the defaults, and a
// language code is either known and read back the same or refused.
#include <vector>

#include "fuzz_check.h"
#include "settings/appearance_settings.h"
#include "settings/appearance_store.h"
#include "settings/language_active.h"
#include "settings/memory_key_value_store.h"

using namespace vexlo;

namespace {

// The input's parts between NUL bytes: the nine appearance values, then the language code.
std::vector<std::string> Parts(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t pos = 0; pos <= text.size(); ++pos) {
    if (pos == text.size() || text[pos] == '\0') {
      parts.emplace_back(text.substr(start, pos - start));
      start = pos + 1;
    }
  }
  parts.resize(kAppearanceValueCount + 1);
  return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> parts = Parts(fuzz::AsText(data, size));
  MemoryKeyValueStore backend;
  for (std::size_t i = 0; i < kAppearanceValueCount; ++i) {
    backend.values[std::string(kAppearanceValueNames[i])] = parts[i];
  }
  AppearanceStore store;
  const AppearanceSettings settings = ReloadAppearance(store, backend);
  for (Color color : {settings.boxColorOdd, settings.boxColorEven, settings.fontFix,
                      settings.fontBig, settings.fontCandidate, settings.highlight}) {
    FUZZ_CHECK(color <= 0xFFFFFF);
  }
  // What the backend holds now reads back as the same settings, without another reset.
  AppearanceStore second;
  const int writes = backend.writes;
  const AppearanceSettings again = ReloadAppearance(second, backend);
  FUZZ_CHECK(backend.writes == writes);
  FUZZ_CHECK(SettingsFromStore(second).has_value());
  FUZZ_CHECK(again == settings);

  if (const std::optional<Language> language = LanguageFromCode(parts[kAppearanceValueCount])) {
    FUZZ_CHECK(LanguageFromCode(LanguageCode(*language)) == language);
  }
  return 0;
}
