#pragma once
// 8-bit text files: settings, case files and shipped data are Windows-1252 text. Reading
// accepts CR LF, LF or CR line ends; writing uses CR LF and never leaves a half-written file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/code_page.h"
#include "common/error.h"

namespace common {

// The lines of a file as UTF-8. Throws common::Error: 53 when the file does not exist,
// 75 when it cannot be read.
std::vector<std::string> readLines(const std::string& path);

// The bytes of a file that a reader takes for a text file: a regular file (a link is
// followed) of at most `maxBytes` bytes, of which it reads the first `upTo`. A named pipe or
// a device is refused at once, never waited on or read. Throws common::Error saying why:
// 53 the file does not exist, 54 it is no regular file, 7 it holds more than `maxBytes`,
// 75 it cannot be read. readFileBytes("/dev/zero", 100) -> 54,
// "Cannot read /dev/zero: it is a device, not a file."
std::string readFileBytes(const std::string& path, std::uintmax_t maxBytes,
                          std::size_t upTo = std::string::npos);

// The lines of a file's bytes as readLines takes them: UTF-8, without their line ends; and
// their number, without making them.
std::vector<std::string> splitLines(std::string_view bytes);
std::size_t countLines(std::string_view bytes);

// A line of a file as a message shows it: in double quotes, at most its first 200
// characters, then "..." where it was cut (a line can be a megabyte long). A control
// character shows as its picture (a NUL as "\u2400"), and a run of characters without a
// blank is broken every 50 characters, so that the message box can wrap it.
// "Polk" -> "\"Polk\"".
std::string quotedLine(std::string_view line);

// Whether a write waits until its file is on the disk before it replaces the old one. A
// write that does not wait is still whole or not there, but a power cut soon after it may
// leave the old file, or on some file systems an empty one: only for what the program can
// make again, or whose loss costs nothing the user typed.
enum class Durability { WaitForDisk, NoWait };

// How a write waits for the disk: ::fsync on the open file. Tests put their own in its place
// to see which writes wait.
extern int (*syncFile)(int fd);

// Writes the lines (UTF-8 in, Windows-1252 out), each ended by CR LF, to a temporary file
// in the same folder, flushes it to the disk (unless `durability` says not to wait) and
// renames it over `path`. Throws common::Error saying why
// ("Cannot write /x/a.brm: the disk is full."; 61 disk full, 75 access refused, 76 no such
// folder) and leaves an existing file untouched. A file that the user may not write, or that
// nobody may write (mode 444), is refused, not replaced. A symbolic link stays: the file it
// leads to is replaced, in its own folder. With `ownerOnly` as writeBytes has it.
void writeLines(const std::string& path, const std::vector<std::string>& lines,
                Durability durability = Durability::WaitForDisk, bool ownerOnly = false);

// Writes bytes as they are, atomically like writeLines. With `ownerOnly` the file is readable
// by its owner alone, also when it replaces a file that others could read; a file the owner
// had made stricter still (mode 200) stays so. Without it a new file is 644 and a replaced
// one keeps its mode.
void writeBytes(const std::string& path, const std::string& bytes, bool ownerOnly = false,
                Durability durability = Durability::WaitForDisk);

// The file that a write to `path` replaces: `path` itself, or the file its symbolic links
// lead to, also one that does not exist yet (a relative link is taken from its own folder).
// "/cases/Smith.brm", a link to "2009/Smith.brm" -> "/cases/2009/Smith.brm".
std::string writeTarget(const std::string& path);

// The temporary files of writes to `path` stand beside the file they replace, hidden, each
// with a short name of its own: this prefix, named for the file, then six random characters.
// An interrupted write leaves its file behind; the next write of the same file removes it.
// "/cases/Smith.brm" -> "/cases/.~brm-3f9a0c21-" (then "Xy12Ab", say).
std::string temporaryPrefixFor(const std::string& path);

// The failure of a write to `path` with the system's error code, saying why.
// writeError("/x/a.brm", ENOSPC) -> 61, "Cannot write /x/a.brm: the disk is full."
Error writeError(const std::string& path, int error);

}  // namespace common
