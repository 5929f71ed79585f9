#pragma once
// Windows-1252, the code page of every file the program reads and writes, to and from the
// program's inner UTF-8. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) read as the code points of the same number, as Windows reads them.

#include <string>
#include <string_view>

namespace common {

// The code point of a byte: 0x80 -> U+20AC, 0xE9 -> U+00E9, 0x81 -> U+0081.
char32_t cp1252Char(unsigned char byte);
// The byte of a code point; -1 when the code page has none (U+4E2D, U+0081).
int cp1252Byte(char32_t c);

std::string utf8FromCp1252(std::string_view bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string cp1252FromUtf8(std::string_view text);

}  // namespace common
