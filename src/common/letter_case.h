#pragma once
// Letter case of the program's texts, the ASCII letters only, as file names and messages
// need it. upper("~form1.rtf") -> "~FORM1.RTF".

#include <cctype>
#include <string>

namespace common {

inline std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

inline std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace common
