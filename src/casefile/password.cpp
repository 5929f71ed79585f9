#include "casefile/password.h"

#include <sodium.h>

#include <cstring>
#include <stdexcept>
#include <string_view>

#include "common/letter_case.h"
#include "common/utf8.h"

namespace brm::casefile {

namespace {

void initSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

// libsodium's Argon2id string as this program writes it:
// "$argon2id$v=19$m=65536,t=2,p=1$" + salt (16 bytes, 22 characters of base64 without
// padding) + "$" + hash (32 bytes, 43 characters).
constexpr std::size_t kSaltCharacters = 22, kHashCharacters = 43;

// Reads a decimal number at `at`, moving past it; false when there is none or it is huge.
bool number(std::string_view text, std::size_t& at, unsigned long long& value) {
  std::size_t start = at;
  value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 12)
    value = value * 10 + static_cast<unsigned>(text[at++] - '0');
  return at > start && (at == text.size() || text[at] < '0' || text[at] > '9');
}

bool literal(std::string_view text, std::size_t& at, std::string_view word) {
  if (text.substr(at, word.size()) != word) return false;
  at += word.size();
  return true;
}

bool base64(std::string_view text, std::size_t& at, std::size_t length) {
  if (text.size() - at < length) return false;
  for (std::size_t k = 0; k < length; ++k) {
    char c = text[at + k];
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '+' || c == '/';
    if (!ok) return false;
  }
  at += length;
  return true;
}

// Why the Argon2id string after our marker is not one this program could have written.
std::optional<std::string> hashDamage(std::string_view hash) {
  if (hash.empty())
    return "the marker " + std::string(kPasswordMarker) + " stands with nothing after it";
  std::size_t at = 0;
  unsigned long long memoryKiB = 0, passes = 0, lanes = 0;
  if (!literal(hash, at, "$argon2id$v=19$m=") || !number(hash, at, memoryKiB) ||
      !literal(hash, at, ",t=") || !number(hash, at, passes) || !literal(hash, at, ",p=") ||
      !number(hash, at, lanes) || !literal(hash, at, "$") || !base64(hash, at, kSaltCharacters) ||
      !literal(hash, at, "$") || !base64(hash, at, kHashCharacters) || at != hash.size())
    return std::string("its protected password is cut short or garbled");
  // Parameters beyond this program's own would make opening hash for seconds or exhaust
  // memory before any answer: no file of ours holds them.
  if (memoryKiB < 1 || memoryKiB > crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024 || passes < 1 ||
      passes > crypto_pwhash_OPSLIMIT_INTERACTIVE || lanes != 1)
    return "its protected password asks for more work (m=" + std::to_string(memoryKiB) +
           ", t=" + std::to_string(passes) + ", p=" + std::to_string(lanes) +
           ") than this program's passwords take";
  return std::nullopt;
}

}  // namespace

bool hasPassword(const std::string& line) { return !line.empty() && line != " "; }

bool isProtected(const std::string& line) { return line.rfind(kPasswordMarker, 0) == 0; }

std::optional<std::string> passwordLineDamage(const std::string& line) {
  if (!hasPassword(line)) return std::nullopt;
  if (isProtected(line))
    return hashDamage(std::string_view(line).substr(std::strlen(kPasswordMarker)));
  // A marker in another letter case or without its end, or a hash without our marker.
  constexpr std::size_t kMarkerStem = 5;  // "BRMPW"
  if (common::upper(line.substr(0, kMarkerStem)) == std::string(kPasswordMarker, kMarkerStem) ||
      line.find("$argon2") != std::string::npos)
    return std::string("it looks like a protected password without the marker ") + kPasswordMarker;
  for (char32_t c : common::fromUtf8(line))
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
      return std::string("it holds control characters, which no typed password holds");
  return std::nullopt;
}

std::string protectPassword(const std::string& password) {
  initSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("the password cannot be protected");
  return std::string(kPasswordMarker) + hash;
}

bool passwordMatches(const std::string& line, const std::string& answer) {
  if (passwordLineDamage(line)) return false;
  if (!isProtected(line)) return line == answer;
  initSodium();
  std::string hash = line.substr(std::strlen(kPasswordMarker));
  return crypto_pwhash_str_verify(hash.c_str(), answer.data(), answer.size()) == 0;
}

}  // namespace brm::casefile
