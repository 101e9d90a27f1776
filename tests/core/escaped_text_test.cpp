/*
 * Checks EscapeForMessage, which keeps ASCII text and well-formed UTF-8 readable but turns control
 * characters, backslashes and every malformed, overlong, surrogate, truncated or out-of-range
 * UTF-8 sequence into backslash escapes.
 */
#include "core/escaped_text.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

TEST(EscapedText, ShowsWhatCouldDriveATerminalAndKeepsReadableText) {
  struct Case {
    const char* name;
    std::string input, shown;
  };
  const Case cases[] = {
      {"plain ASCII", "games.dat", "games.dat"},
      {"Chinese and Japanese", "\xE6\x95\xB0\xE7\x8B\xAC.vxr", "\xE6\x95\xB0\xE7\x8B\xAC.vxr"},
      {"escape sequence", "\x1B[2J\x1B]0;owned\x07", "\\x1B[2J\\x1B]0;owned\\x07"},
      {"line ends and tab", "a\r\nb\tc", "a\\r\\nb\\tc"},
      {"backslash stays unambiguous", "C:\\x1B", "C:\\\\x1B"},
      {"NUL and DEL", std::string("a\0b\x7F", 4), "a\\x00b\\x7F"},
      {"C1 control CSI", "\xC2\x9B" "31m", "\\u009B31m"},
      {"lone continuation byte", "\x80z", "\\x80z"},
      {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
      {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"cut sequence at the end", "ok\xE6\x95", "ok\\xE6\\x95"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeForMessage(c.input), c.shown) << c.name;
  }
}

}  // namespace
}  // namespace vexlo
