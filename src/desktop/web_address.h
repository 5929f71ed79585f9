#pragma once
// Web addresses as the program hands them to the user's web browser.

#include <string>

namespace brm {

// An address the user's web browser may be given: "https://", a host name (letters, digits,
// '-' and '.'), an optional port, then nothing or a path, query or anchor of printable
// characters without blanks. "https://www.brindlemark.example/support/#qad" is one;
// "http://...", "file:///...", "https://user@host" and "https://host/a b" are not.
bool isWebAddress(const std::string& address);

// The host name of an address: "https://www.brindlemark.example/x" -> "www.brindlemark.example".
std::string hostName(const std::string& address);

}  // namespace brm
