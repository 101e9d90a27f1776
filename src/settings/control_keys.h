#pragma once
// The language tables are keyed by control names that are data of their own; a control whose
// objectName differs from its key finds the key in lang/control_keys.txt ("objectName=key").

#include <string>
#include <string_view>

namespace vexlo {

// The table key of the control named `objectName` (letter case ignored): the listed key, or
// the name itself when the list has none.
std::string TableKeyOfControl(std::string_view objectName);

}  // namespace vexlo
