#pragma once
// Dates as the documents and the affidavit's date boxes write them.

#include <array>
#include <string>

namespace common {

// The day of the month with its English suffix: 1 -> "1st", 2 -> "2nd", 3 -> "3rd",
// 11 -> "11th", 22 -> "22nd", 31 -> "31st".
inline std::string dayOrdinal(int day) {
  const char* suffix = "th";
  if (day % 10 == 1 && day % 100 != 11) suffix = "st";
  if (day % 10 == 2 && day % 100 != 12) suffix = "nd";
  if (day % 10 == 3 && day % 100 != 13) suffix = "rd";
  return std::to_string(day) + suffix;
}

// The months' English names, January first.
inline constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

}  // namespace common
