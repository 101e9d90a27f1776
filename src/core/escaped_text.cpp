/*
 * Escapes any bytes for messages one unit at a time. ASCII bytes go through AppendAscii, and other
 * bytes go through WellFormedSequence. A sequence it rejects uses up only its lead byte, which is
 * written as \xNN, and scanning goes on at the next byte.
 */
#include "core/escaped_text.h"

#include <cstdint>

namespace vexlo {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Example: byte 0x1B becomes the four characters \x1B.
void AppendHexByte(std::string& out, unsigned char byte) {
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

// Length of the well-formed UTF-8 sequence at the start of text (shortest form, no
// surrogates, at most U+10FFFF), or 0 when it is not one. codePoint receives its value.
std::size_t WellFormedSequence(std::string_view text, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t min = 0;
  // 0xC0 and 0xC1 are never accepted as leads because they could only start overlong two-byte
  // forms; leads above 0xF4 would go past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80, codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, codePoint = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is rejected, so the loop below never reads past the
  // end.
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  // Example: E0 80 80 decodes to 0, which is below min 0x800, so this overlong form is rejected.
  if (codePoint < min || codePoint > 0x10FFFF || surrogate) return 0;
  return length;
}

void AppendAscii(std::string& out, unsigned char byte) {
  switch (byte) {
    case '\\': out += "\\\\"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    default: break;
  }
  if (byte < 0x20 || byte == 0x7F) {
    AppendHexByte(out, byte);
  } else {
    out += static_cast<char>(byte);
  }
}

}  // namespace

std::string EscapeForMessage(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const auto byte = static_cast<unsigned char>(bytes[0]);
    if (byte < 0x80) {
      AppendAscii(out, byte);
      bytes.remove_prefix(1);
      continue;
    }
    char32_t codePoint = 0;
    const std::size_t length = WellFormedSequence(bytes, codePoint);
    if (length == 0) {
      AppendHexByte(out, byte);
      bytes.remove_prefix(1);
    } else if (codePoint <= 0x9F) {
      out += "\\u00";
      out += kHex[(codePoint >> 4) & 0xF];
      out += kHex[codePoint & 0xF];
      bytes.remove_prefix(length);
    } else {
      out.append(bytes.substr(0, length));
      bytes.remove_prefix(length);
    }
  }
  return out;
}

}  // namespace vexlo
