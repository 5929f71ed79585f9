#pragma once
// A value of the results record: empty until set, then a number or a text.

#include <string>
#include <string_view>
#include <variant>

namespace common {

class Variant {
 public:
  Variant() = default;
  Variant(double number) : value_(number) {}
  Variant(int number) : value_(static_cast<double>(number)) {}
  Variant(std::string text) : value_(std::move(text)) {}
  Variant(const char* text) : value_(std::string(text)) {}

  bool isEmpty() const { return value_.index() == 0; }
  bool isNumber() const { return value_.index() == 1; }
  bool isText() const { return value_.index() == 2; }
  void clear() { value_ = std::monostate{}; }

  // Empty reads as 0; a text reads as its value (common::val).
  double num() const;
  // Empty reads as ""; a number reads as its plain number text.
  std::string str() const;

  operator double() const { return num(); }

 private:
  std::variant<std::monostate, double, std::string> value_;
};

// A value in one of the amount patterns of common::format, as the documents print it: a
// number, or a text that is a whole number, formatted; empty (never computed, or an empty
// text) as ""; any other text unchanged. formatted(1234.5, "$##,##0.00") -> "$1,234.50",
// formatted(Variant(), "$##,##0.00") -> "", formatted("12x", "##,##0.00") -> "12x".
std::string formatted(const Variant& value, std::string_view pattern);

}  // namespace common
