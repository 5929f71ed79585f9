#pragma once
// Pieces every RTF document is assembled from.

#include <string>

namespace common {

// User text made safe for RTF: "\", "{" and "}" escaped, characters beyond ASCII written as
// \'hh (Windows-1252) or \uN? (others). "Müller {x}" -> "M\'fcller \{x\}".
std::string rtfEscape(const std::string& utf8);

}  // namespace common
