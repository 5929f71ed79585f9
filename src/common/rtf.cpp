#include "common/rtf.h"

#include <cstdio>

#include "common/text_file.h"
#include "common/utf8.h"

namespace common {

std::string rtfEscape(const std::string& utf8) {
  std::string out;
  char buffer[16];
  for (char32_t c : fromUtf8(utf8)) {
    if (c < 0x80) {
      if (c == '\\' || c == '{' || c == '}') out += '\\';
      out += static_cast<char>(c);
    } else if (int b = cp1252Byte(c); b >= 0) {
      std::snprintf(buffer, sizeof buffer, "\\'%02x", b);
      out += buffer;
    } else {
      // RTF's \u takes a signed 16-bit number; characters beyond it become "?".
      int code = c > 0xFFFF ? '?' : static_cast<int>(static_cast<int16_t>(c));
      std::snprintf(buffer, sizeof buffer, "\\u%d?", code);
      out += buffer;
    }
  }
  return out;
}

}  // namespace common
