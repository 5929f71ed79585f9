/*
 * Reads and writes small settings files on top of readLines and writeLines, turning the Error
 * exceptions they throw into nullopt or false so that callers can fall back without a handler. It
 * also decodes a colour setting.
 */
#include "common/settings_file.h"

#include <cctype>
#include <cstdlib>

#include "common/error.h"
#include "common/text_file.h"
#include "common/text_value.h"
#include "common/trim.h"

namespace common {

std::optional<std::string> settingsFirstLine(const std::string& path) {
  try {
    auto lines = readLines(path);
    if (lines.empty()) return std::nullopt;
    // A file that begins with a blank line gives an empty string, not nullopt.
    return lines[0];
  } catch (const Error&) {
    return std::nullopt;
  }
}

std::optional<double> settingsFirstValue(const std::string& path) {
  auto line = settingsFirstLine(path);
  if (!line) return std::nullopt;
  // Without a comma find() returns npos, and substr then keeps the whole line.
  return numberText(std::string_view(*line).substr(0, line->find(',')), NonFinite::Read);
}

std::optional<std::uint32_t> colourFromSetting(const std::string& text) {
  std::string item = trimmed(text);
  if (item.empty()) return std::nullopt;
  unsigned long long value = 0;
  char* end = nullptr;
  if (item.size() > 2 && (item[0] == '&') && (item[1] == 'H' || item[1] == 'h')) {
    std::string digits = item.substr(2);
    if (!digits.empty() && digits.back() == '&') digits.pop_back();
    value = std::strtoull(digits.c_str(), &end, 16);
    // "&H&" passes the length test but has no digits left here.
    if (digits.empty() || *end) return std::nullopt;
  } else {
    value = std::strtoull(item.c_str(), &end, 10);
    // strtoull would accept a sign, so "-1" is refused by its first character.
    if (*end || !std::isdigit(static_cast<unsigned char>(item[0]))) return std::nullopt;
  }
  // Also catches numbers too long for strtoull, which returns its maximum for them.
  if (value > 0xFFFFFFFFull) return std::nullopt;
  if (value & 0x80000000u) {
    // System colours: the window background and anything else read as white.
    return 0xFFFFFFu;
  }
  // 14745599 is 0xE0FFFF: red 0xFF, green 0xFF, blue 0xE0.
  std::uint32_t red = value & 0xFF, green = (value >> 8) & 0xFF, blue = (value >> 16) & 0xFF;
  return (red << 16) | (green << 8) | blue;
}

bool writeSettingsNumber(const std::string& path, double value, Durability durability) {
  return writeSettingsLines(path, {settingsNumber(value)}, durability);
}

bool writeSettingsLines(const std::string& path, const std::vector<std::string>& lines,
                        Durability durability) {
  try {
    writeLines(path, lines, durability);
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace common
