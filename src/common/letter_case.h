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

// The capital and small letters of the documents' code page (Windows-1252): ASCII, the
// Latin-1 letters a capital 0x20 below its small letter (not × and ÷), and four pairs apart.
struct LetterPair {
  char32_t capital, small;
};
inline constexpr LetterPair kLettersApart[] = {
    {0x178, 0xFF}, {0x160, 0x161}, {0x17D, 0x17E}, {0x152, 0x153}};  // Ÿÿ Šš Žž Œœ

inline char32_t caseOf(char32_t c, bool toCapital) {
  const char32_t from = toCapital ? 0x20 : 0;  // a small letter stands 0x20 above its capital
  if ((c >= U'A' + from && c <= U'Z' + from) ||
      (c >= 0xC0 + from && c <= 0xDE + from && c != 0xD7 + from))
    return toCapital ? c - 0x20 : c + 0x20;
  for (const LetterPair& pair : kLettersApart)
    if (c == (toCapital ? pair.small : pair.capital)) return toCapital ? pair.capital : pair.small;
  return c;
}

inline std::string caseText(const std::string& utf8, bool toCapital) {
  std::u32string text = fromUtf8(utf8);
  for (char32_t& c : text) c = caseOf(c, toCapital);
  return toUtf8(text);
}

// Names and places as the court documents print them in capitals, the accented letters too,
// as a lawyer would type them: upperText("Zoë Ñúñez") -> "ZOË ÑÚÑEZ"; "ß" and other
// characters stay as they are.
inline std::string upperText(const std::string& utf8) { return caseText(utf8, true); }

// The same letters lower-cased, as the lists match a description whatever its case:
// lowerText("ZOË ÑÚÑEZ") -> "zoë ñúñez".
inline std::string lowerText(const std::string& utf8) { return caseText(utf8, false); }

}  // namespace common
