#pragma once
// Pieces every RTF document is assembled from.

#include <string>
#include <string_view>

namespace common {

// One character as RTF text, for documents under RTF's default \uc1: "\", "{" and "}"
// escaped; a tab, a line break and a no-break space as \tab, \line and \~; other characters
// beyond ASCII as \'hh when Windows-1252 holds them, else as \uN with N the signed 16-bit
// UTF-16 unit and one "?" for readers without Unicode, a character beyond U+FFFF as its two
// surrogate units. U+00FC -> "\'fc", U+4E2D -> "\u20013?", U+1F600 -> "\u-10179?\u-8704?".
void appendRtfChar(std::string& out, char32_t c);

// User text (UTF-8) made safe for RTF, each character as appendRtfChar writes it.
// "Müller {x}" -> "M\'fcller \{x\}".
std::string rtfEscape(std::string_view utf8);

}  // namespace common
