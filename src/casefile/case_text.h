#pragma once
// How single values become case-file lines and back, independent of the C locale.

#include <string>

#include "common/variant.h"

namespace brm::casefile {

// A number as the case file prints it: "-" or a blank, the shortest general form without a
// zero before the point, one trailing blank; always "." as the decimal separator.
// 1 -> " 1 ", -2.5 -> "-2.5 ", 0.25 -> " .25 ", 1e20 -> " 1E+20 ".
std::string printNumber(double value);
// A value of the results record as printed: empty -> "", a number in the number form, a
// text as text (encoded like every text).
std::string printValue(const common::Variant& value);

// A text value as one line. Texts that hold a line break, a character the file's code page
// cannot hold, or begin with the marker are written as the marker followed by an escaped
// form ("\\", "\r", "\n", "\u{hex}"); every other text is written as it is, so files
// without such texts read exactly as before.
// "a\r\nb" -> "\x01brm:a\r\nb" with the break escaped; "Zoë" -> "Zoë".
std::string encodeText(const std::string& text);
// The inverse of encodeText; a line without the marker is the text itself.
std::string decodeText(const std::string& line);

// Why a line read as a text cannot be one that was typed and written, "" when it can: it holds
// a NUL, which no typing gives, or it is escaped and holds an escape that encodeText never
// writes or one that stands for no character a text can hold (a lone surrogate, a byte that
// needs no escape). "\x01brm:Ana\\u{d800}" ->
// "which holds the escape \\u{d800}, which stands for no character a text can hold".
std::string textLineDamage(const std::string& line);

inline constexpr const char* kEscapeMarker =
    "\x01"
    "brm:";

}  // namespace brm::casefile
