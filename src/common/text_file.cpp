#include "common/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/error.h"
#include "common/text_value.h"
#include "common/utf8.h"

namespace common {

namespace {

// Calls `line` with each line of `bytes` as it stands: CR LF, LF or CR end one. The line
// ends are found with memchr, which a file of hundreds of megabytes without one needs.
template <typename Line>
void eachLine(std::string_view bytes, Line line) {
  const char* const data = bytes.data();
  const std::size_t size = bytes.size();
  auto next = [&](char c, std::size_t from) {
    const void* at = from < size ? std::memchr(data + from, c, size - from) : nullptr;
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - data) : size;
  };
  std::size_t start = 0, cr = next('\r', 0), lf = next('\n', 0);
  while (start < size) {
    if (cr < start) cr = next('\r', start);
    if (lf < start) lf = next('\n', start);
    const std::size_t end = std::min(cr, lf);
    line(bytes.substr(start, end - start));
    if (end == size) break;
    start = end + 1;
    if (end == cr && start < size && data[start] == '\n') ++start;
  }
}

// What a file that is no regular file is, for the message.
const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "a device";
}

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  eachLine(bytes, [&lines](std::string_view line) { lines.push_back(utf8FromCp1252(line)); });
  return lines;
}

std::size_t countLines(std::string_view bytes) {
  std::size_t count = 0;
  eachLine(bytes, [&count](std::string_view) { ++count; });
  return count;
}

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (access(path.c_str(), F_OK) != 0) throw Error(kFileNotFound, "File not found: " + path);
    throw Error(kPathAccessError, "Path/File access error: " + path);
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return splitLines(buffer.str());
}

std::string readFileBytes(const std::string& path, std::uintmax_t maxBytes, std::size_t upTo) {
  const std::string cannot = "Cannot read " + path + ": ";
  auto failed = [&cannot](int error) {
    if (error == ENOENT) return Error(kFileNotFound, cannot + "the file does not exist.");
    return Error(kPathAccessError, cannot + std::strerror(error) + ".");
  };
  // Opened without waiting: a named pipe would wait for a writer that may never come.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) throw failed(errno);
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) throw failed(errno);
  if (!S_ISREG(st.st_mode))
    throw Error(kBadFileMode, cannot + "it is " + kindOf(st.st_mode) + ", not a file.");
  const auto size = static_cast<std::uintmax_t>(st.st_size);
  if (size > maxBytes)
    throw Error(kOutOfMemory, cannot + "it holds " + format(static_cast<double>(size), "#,##0") +
                                  " bytes, more than the " +
                                  format(static_cast<double>(maxBytes), "#,##0") +
                                  " that such a file holds at most.");
  std::string bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(size, upTo)), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw failed(errno);
    if (n == 0) break;  // the file became shorter while it was read
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

std::string quotedLine(std::string_view line) {
  constexpr int kShown = 200;  // characters
  constexpr int kRun = 50;     // characters without a blank before a break
  std::string out = "\"";
  int run = 0;
  std::size_t i = 0;
  for (int shown = 0; i < line.size() && shown < kShown; ++shown) {
    std::size_t next = i + 1;  // past the character's continuation bytes
    while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80) ++next;
    const auto c = static_cast<unsigned char>(line[i]);
    if (c == ' ') {
      run = 0;
    } else if (run++ == kRun) {
      out += "\r\n";
      run = 1;
    }
    // A control character would not show: its picture does (U+2400 on, U+2421 for DEL).
    if (c < 0x20 || c == 0x7F)
      appendUtf8(out, c == 0x7F ? 0x2421 : 0x2400 + c);
    else
      out.append(line, i, next - i);
    i = next;
  }
  return out + (i < line.size() ? "...\"" : "\"");
}

std::string writeTarget(const std::string& path) {
  std::string at = path;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    if (links == 40) throw writeError(path, ELOOP);
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
    if (n < 0) throw writeError(path, errno);
    target.resize(static_cast<std::size_t>(n));
    if (target.empty() || target.front() != '/')
      target = at.substr(0, at.find_last_of('/') + 1) + target;
    at = target;
  }
}

namespace {

constexpr std::size_t kRandomPart = 6;  // mkstemp's "XXXXXX"

// What interrupted writes left behind: regular files named with `prefix` and six more
// characters.
void removeLeftovers(const std::string& prefix) {
  const std::size_t slash = prefix.find_last_of('/') + 1;
  const std::string folder = prefix.substr(0, slash), start = prefix.substr(slash);
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() != start.size() + kRandomPart || name.substr(0, start.size()) != start)
      continue;
    const std::string file = folder + std::string(name);
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(file.c_str());
  }
  ::closedir(dir);
}

}  // namespace

std::string temporaryPrefixFor(const std::string& path) {
  const std::size_t slash = path.find_last_of('/') + 1;
  // FNV-1a of the name: the same prefix for the same file in every run of the program.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : path.substr(slash)) hash = (hash ^ c) * 16777619u;
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", hash);
  return path.substr(0, slash) + ".~brm-" + digits + "-";
}

Error writeError(const std::string& path, int error) {
  int number = kPathAccessError;
  std::string why;
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      number = kDiskFull;
      why = "the disk is full";
      break;
    case EACCES:
    case EPERM:
      why = "access is refused";
      break;
    case EROFS:
      why = "access is refused: the disk is read-only";
      break;
    case ENOENT:
    case ENOTDIR:
      number = kPathNotFound;
      why = "the folder does not exist";
      break;
    case EISDIR:
      why = "a folder has that name";
      break;
    case ENAMETOOLONG:
      number = kBadFileName;
      why = "the name is too long";
      break;
    default:
      why = std::strerror(error);
      break;
  }
  return Error(number, "Cannot write " + path + ": " + why + ".");
}

int (*syncFile)(int fd) = ::fsync;

void writeBytes(const std::string& path, const std::string& bytes, bool ownerOnly,
                Durability durability) {
  // Through a symbolic link, the file it leads to is replaced and the link stays.
  const std::string file = writeTarget(path);
  struct stat target {};
  const bool exists = ::stat(file.c_str(), &target) == 0;
  if (exists && S_ISDIR(target.st_mode)) throw writeError(path, EISDIR);
  if (exists) {
    // Said for what it is: a read-only disk, a file the user made read-only (which stays as
    // it is, though the rename below could replace it), or another refusal.
    const int refused = ::access(file.c_str(), W_OK) == 0 ? 0 : errno;
    if (refused == EROFS) throw writeError(path, EROFS);
    if ((target.st_mode & 0222) == 0 ||
        (refused && target.st_uid == ::geteuid() && !(target.st_mode & S_IWUSR)))
      throw Error(kPathAccessError,
                  "Cannot write " + path + ": access is refused (the file is read-only).");
    if (refused) throw writeError(path, refused);
  }

  // A short name of its own: it fits beside a name as long as the folder allows, and
  // nothing standing at another name stops it.
  const std::string prefix = temporaryPrefixFor(file);
  removeLeftovers(prefix);
  std::string temp = prefix + std::string(kRandomPart, 'X');
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) throw writeError(path, errno);
  int error = 0;
  size_t done = 0;
  while (!error && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? errno : ENOSPC;
    if (n > 0) done += static_cast<size_t>(n);
  }
  if (!error && durability == Durability::WaitForDisk && syncFile(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error) {
    // An existing file keeps its permissions, unless only its owner may read it now.
    if (ownerOnly)
      ::chmod(temp.c_str(), exists ? target.st_mode & 0600 : 0600);
    else if (exists)
      ::chmod(temp.c_str(), target.st_mode & 07777);
    else
      ::chmod(temp.c_str(), 0644);
    if (std::rename(temp.c_str(), file.c_str()) != 0) error = errno;
  }
  if (error) {
    ::unlink(temp.c_str());
    throw writeError(path, error);
  }
}

void writeLines(const std::string& path, const std::vector<std::string>& lines,
                Durability durability, bool ownerOnly) {
  std::string bytes;
  for (const auto& line : lines) bytes += cp1252FromUtf8(line) + "\r\n";
  writeBytes(path, bytes, ownerOnly, durability);
}

}  // namespace common
