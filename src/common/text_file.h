#pragma once
// 8-bit text files: settings, case files and shipped data are Windows-1252 text. Reading
// accepts CR LF, LF or CR line ends; writing uses CR LF and never leaves a half-written file.

#include <string>
#include <string_view>
#include <vector>

#include "common/code_page.h"

namespace common {

// The lines of a file as UTF-8. Throws common::Error: 53 when the file does not exist,
// 75 when it cannot be read.
std::vector<std::string> readLines(const std::string& path);

// A line of a file as a message shows it: in double quotes, at most its first 200
// characters, then "..." where it was cut (a line can be a megabyte long).
// "Polk" -> "\"Polk\"".
std::string quotedLine(std::string_view line);

// Writes the lines (UTF-8 in, Windows-1252 out), each ended by CR LF, to a temporary file
// in the same folder, flushes it and renames it over `path`. Throws common::Error (75, or
// 70 for refused access, 76 for a missing folder) and leaves an existing file untouched.
void writeLines(const std::string& path, const std::vector<std::string>& lines);

// Writes bytes as they are, atomically like writeLines. With `ownerOnly` the file is readable
// by its owner alone, also when it replaces a file that others could read.
void writeBytes(const std::string& path, const std::string& bytes, bool ownerOnly = false);

}  // namespace common
