#include "common/rtf.h"

#include <cstdio>

#include "common/text_file.h"

namespace common {

std::string rtfEscape(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char b = utf8[i];
    if (b < 0x80) {
      if (b == '\\' || b == '{' || b == '}') out += '\\';
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    int len = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
    if (i + len > utf8.size()) len = static_cast<int>(utf8.size() - i);
    std::string one = utf8.substr(i, len);
    i += len;
    std::string narrow = cp1252FromUtf8(one);
    char buffer[16];
    if (narrow.size() == 1 && narrow != "?") {
      std::snprintf(buffer, sizeof buffer, "\\'%02x", static_cast<unsigned char>(narrow[0]));
      out += buffer;
      continue;
    }
    char32_t c = b & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(one[k]) & 0x3F);
    if (c > 0xFFFF) c = '?';
    std::snprintf(buffer, sizeof buffer, "\\u%d?", static_cast<int>(static_cast<int16_t>(c)));
    out += buffer;
  }
  return out;
}

}  // namespace common
