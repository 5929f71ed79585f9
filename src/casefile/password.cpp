#include "casefile/password.h"

#include <sodium.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace brm::casefile {

namespace {

void initSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

// The cost of an Argon2id string, "$argon2id$v=19$m=65536,t=2,p=1$...": false when it asks
// for more than ten times the memory or passes this program writes, so that a crafted file
// cannot make opening hang or exhaust memory.
bool affordable(const std::string& hash) {
  auto number = [&](const char* key) -> long long {
    std::size_t at = hash.find(key);
    if (at == std::string::npos) return -1;
    return std::strtoll(hash.c_str() + at + std::strlen(key), nullptr, 10);
  };
  long long memoryKiB = number("$m="), passes = number(",t=");
  long long maxKiB = static_cast<long long>(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024) * 10;
  long long maxPasses = static_cast<long long>(crypto_pwhash_OPSLIMIT_INTERACTIVE) * 10;
  return memoryKiB > 0 && memoryKiB <= maxKiB && passes > 0 && passes <= maxPasses;
}

}  // namespace

bool hasPassword(const std::string& line) { return !line.empty() && line != " "; }

bool isProtected(const std::string& line) { return line.rfind(kPasswordMarker, 0) == 0; }

std::string protectPassword(const std::string& password) {
  initSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("the password cannot be protected");
  return std::string(kPasswordMarker) + hash;
}

bool passwordMatches(const std::string& line, const std::string& answer) {
  if (!isProtected(line)) return line == answer;
  initSodium();
  std::string hash = line.substr(std::strlen(kPasswordMarker));
  if (hash.size() >= crypto_pwhash_STRBYTES || !affordable(hash)) return false;
  return crypto_pwhash_str_verify(hash.c_str(), answer.data(), answer.size()) == 0;
}

}  // namespace brm::casefile
