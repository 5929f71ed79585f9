#pragma once
// Letter case of the program's texts, the ASCII letters only, as file names and messages
// need it. upper("~form1.rtf") -> "~FORM1.RTF".

#include <cctype>
#include <string>

#include "common/utf8.h"

namespace common {

inline std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

inline std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Names and places as the court documents print them in capitals: the letters of the
// documents' code page (Windows-1252) upper-cased too, as a lawyer would type them.
// upperText("Zoë Ñúñez") -> "ZOË ÑÚÑEZ"; "ß" and other characters stay as they are.
inline std::string upperText(const std::string& utf8) {
  std::u32string text = fromUtf8(utf8);
  for (char32_t& c : text) {
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
      c -= 0x20;
    else if (c == 0xFF)  // ÿ
      c = 0x178;
    else if (c == 0x161 || c == 0x17E)  // š, ž
      c -= 1;
    else if (c == 0x153)  // œ
      c = 0x152;
  }
  return toUtf8(text);
}

// The same letters lower-cased, as the lists match a description whatever its case:
// lowerText("ZOË ÑÚÑEZ") -> "zoë ñúñez".
inline std::string lowerText(const std::string& utf8) {
  std::u32string text = fromUtf8(utf8);
  for (char32_t& c : text) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
      c += 0x20;
    else if (c == 0x178)  // Ÿ
      c = 0xFF;
    else if (c == 0x160 || c == 0x17D)  // Š, Ž
      c += 1;
    else if (c == 0x152)  // Œ
      c = 0x153;
  }
  return toUtf8(text);
}

}  // namespace common
