#pragma once
// The password line of a case file. A file written by this program holds the password in
// protected form: our marker, then libsodium's Argon2id string (salt, parameters and hash,
// all printable). Older files may hold the password in plain text, which is still accepted.
// The password only guards opening in this program; the file itself is not encrypted.

#include <optional>
#include <string>

namespace brm::casefile {

inline constexpr const char* kPasswordMarker = "BRMPW1:";

// Empty or a single blank: the file has no password.
bool hasPassword(const std::string& line);
// Whether the line is in our protected form.
bool isProtected(const std::string& line);
// The protected form of a password, with a freshly drawn salt. Throws std::runtime_error
// when libsodium cannot hash (out of memory).
std::string protectPassword(const std::string& password);
// Why a password line cannot stand in a case file, nullopt when it can: a line in our
// protected form (or one that looks meant to be: the marker in another letter case or cut
// short, an Argon2 string) must be whole, with hash parameters no costlier than this
// program's own; a plain password holds no control character, since nobody types one.
// "BRMPW1:" -> "the marker ... stands with nothing after it", "Old Pass " -> nullopt.
std::optional<std::string> passwordLineDamage(const std::string& line);
// Whether `answer` opens a file whose password line is `line`: protected lines by their
// hash; any other line only when it equals the answer exactly. A damaged line accepts
// nothing, and its hash is never computed.
bool passwordMatches(const std::string& line, const std::string& answer);

}  // namespace brm::casefile
