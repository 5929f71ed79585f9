#include "desktop/web_address.h"

#include <string_view>

#include "common/letter_case.h"

namespace brm {

namespace {

constexpr std::string_view kScheme = "https://";

bool hostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.';
}

// A character a path, query or anchor may hold as it stands: printable ASCII, no blank, none
// that a browser or a desktop would read apart from the address.
bool pathCharacter(char c) {
  auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u < 0x7F && std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
}

// Where the host and port end: at the first "/", "?" or "#" after the scheme.
std::size_t authorityEnd(const std::string& address, std::size_t from) {
  std::size_t end = address.find_first_of("/?#", from);
  return end == std::string::npos ? address.size() : end;
}

}  // namespace

bool isWebAddress(const std::string& address) {
  if (common::lower(address.substr(0, kScheme.size())) != kScheme) return false;
  const std::size_t from = kScheme.size(), end = authorityEnd(address, from);
  std::string_view authority(address.data() + from, end - from);
  std::string_view host = authority.substr(0, authority.find(':'));
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  for (char c : host)
    if (!hostCharacter(c)) return false;
  if (host.size() < authority.size()) {
    std::string_view port = authority.substr(host.size() + 1);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
      if (c < '0' || c > '9') return false;
  }
  for (std::size_t i = end; i < address.size(); ++i)
    if (!pathCharacter(address[i])) return false;
  return true;
}

std::string hostName(const std::string& address) {
  std::size_t scheme = address.find("://");
  std::size_t from = scheme == std::string::npos ? 0 : scheme + 3;
  std::string authority = address.substr(from, authorityEnd(address, from) - from);
  return authority.substr(0, authority.find(':'));
}

}  // namespace brm
