#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/error.h"
#include "common/utf8.h"

namespace common {

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (access(path.c_str(), F_OK) != 0) throw Error(kFileNotFound, "File not found: " + path);
    throw Error(kPathAccessError, "Path/File access error: " + path);
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  std::string bytes = buffer.str();
  std::vector<std::string> lines;
  std::string_view rest = bytes;
  while (!rest.empty()) {
    std::size_t end = rest.find_first_of("\r\n");
    lines.push_back(utf8FromCp1252(rest.substr(0, end)));
    if (end == std::string_view::npos) break;
    std::size_t next = end + 1;
    if (rest[end] == '\r' && next < rest.size() && rest[next] == '\n') ++next;
    rest.remove_prefix(next);
  }
  return lines;
}

std::string quotedLine(std::string_view line) {
  constexpr int kShown = 200;
  const std::size_t end = utf8Offset(line, kShown);
  return "\"" + std::string(line.substr(0, end)) + (end < line.size() ? "...\"" : "\"");
}

std::string temporaryFileFor(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, name) + "." + path.substr(name) + kTemporarySuffix;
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

void writeBytes(const std::string& path, const std::string& bytes, bool ownerOnly) {
  // A file the user made read-only stays as it is, though the rename below could replace it.
  struct stat target {};
  const bool exists = ::stat(path.c_str(), &target) == 0;
  if (exists && S_ISDIR(target.st_mode)) throw writeError(path, EISDIR);
  if (exists && (::access(path.c_str(), W_OK) != 0 || (target.st_mode & 0222) == 0))
    throw Error(kPathAccessError,
                "Cannot write " + path + ": access is refused (the file is read-only).");

  // The temporary file is hidden and named for its file; one that an interrupted write left
  // behind is removed first.
  const std::string temp = temporaryFileFor(path);
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw writeError(path, errno);
  int error = 0;
  size_t done = 0;
  while (!error && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? errno : ENOSPC;
    if (n > 0) done += static_cast<size_t>(n);
  }
  if (!error && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error) {
    // An existing file keeps its permissions, unless only its owner may read it now.
    if (ownerOnly)
      ::chmod(temp.c_str(), 0600);
    else if (exists)
      ::chmod(temp.c_str(), target.st_mode & 07777);
    else
      ::chmod(temp.c_str(), 0644);
    if (std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  }
  if (error) {
    ::unlink(temp.c_str());
    throw writeError(path, error);
  }
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += cp1252FromUtf8(line) + "\r\n";
  writeBytes(path, bytes);
}

}  // namespace common
