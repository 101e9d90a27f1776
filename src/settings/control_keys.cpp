/*
 * Maps a control's objectName to its language-table key through an embedded list, falling back to
 * the name itself.
 */
#include "settings/control_keys.h"

#include "core/embedded_files.h"
#include "settings/language_table.h"

namespace vexlo {

std::string TableKeyOfControl(std::string_view objectName) {
  // The list is parsed once, on the first call.
  static const LanguageTable keys = LanguageTable::FromText(EmbeddedFile("lang/control_keys.txt"));
  if (!keys.HasKey(objectName)) return std::string(objectName);
  return keys.LangText(objectName);
}

}  // namespace vexlo
