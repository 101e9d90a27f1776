#pragma once
// Text from a file or the command line that goes into a message is shown through this one
// helper, so bytes a player or a script did not mean as text (terminal escape sequences,
// invalid UTF-8) can never drive the terminal or the message box that shows them.

#include <string>
#include <string_view>

namespace vexlo {

// Keeps printable UTF-8 as it is (so a Chinese file name reads as written) and writes
// everything else visibly: a backslash as "\\", tab, line feed and carriage return as
// "\t", "\n", "\r", other C0 controls, DEL and bytes that are not well-formed UTF-8 as
// "\xNN", and C1 controls (U+0080..U+009F, which some terminals obey) as "\u0085".
std::string EscapeForMessage(std::string_view bytes);

}  // namespace vexlo
