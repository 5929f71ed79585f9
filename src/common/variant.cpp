/*
 * Reads a value as a number or as a text whichever it holds, and formats it for print.
 */
#include "common/variant.h"

#include "common/text_value.h"

namespace common {

double Variant::num() const {
  if (isNumber()) return std::get<double>(value_);
  if (isText()) return val(std::get<std::string>(value_));
  return 0;
}

std::string Variant::str() const {
  if (isText()) return std::get<std::string>(value_);
  if (isNumber()) return plainNumber(std::get<double>(value_));
  return "";
}

}  // namespace common

namespace common {

std::string formatted(const Variant& value, std::string_view pattern) {
  if (value.isEmpty()) return "";
  if (value.isNumber()) return format(value.num(), pattern);
  const std::string text = value.str();
  // num() would not do here: it gives a number for every text, so "12x" could not be told apart
  // and kept.
  if (std::optional<double> number = numberText(text)) return format(*number, pattern);
  return text;
}

}  // namespace common
