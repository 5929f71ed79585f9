#pragma once
// The small settings files of the user data folder: one value a line, CR LF, each writer
// replacing the whole file; numbers in the number form (" 1 "), read with blanks ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_file.h"

namespace common {

// The whole first line; nullopt when the file is missing, unreadable or empty.
std::optional<std::string> settingsFirstLine(const std::string& path);

// The first value: the first item of the file up to a comma or the end of the line, blanks
// around it ignored, as a number (common::numberText, the words "inf" and "nan" read too).
// nullopt when the file is missing or the item is not a number (" 1 " -> 1, "yes" -> nullopt).
std::optional<double> settingsFirstValue(const std::string& path);

// Replaces the file by one number in the number form. False when it cannot be written.
bool writeSettingsNumber(const std::string& path, double value,
                         Durability durability = Durability::WaitForDisk);

// Replaces the file by the given text lines. False when it cannot be written.
bool writeSettingsLines(const std::string& path, const std::vector<std::string>& lines,
                        Durability durability = Durability::WaitForDisk);

// The custodial colour of brm-ccolor.txt as 0xRRGGBB: "&H" text is hexadecimal, anything
// else decimal; the value holds blue, green, red from its high to its low byte, and a set
// high bit names a system colour (5, the window background, is white here).
// "&H00F0F0FF" -> 0xFFF0F0, "14745599" -> 0xFFFFE0, "abc" -> nullopt.
std::optional<std::uint32_t> colourFromSetting(const std::string& text);

}  // namespace common
