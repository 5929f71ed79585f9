#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/error.h"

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
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(utf8FromCp1252(line));
      line.clear();
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(utf8FromCp1252(line));
  return lines;
}

std::string quotedLine(std::string_view line) {
  constexpr int kShown = 200;
  std::size_t end = 0;
  for (int shown = 0; end < line.size() && shown < kShown; ++shown) {
    ++end;  // past the lead byte, then past the character's continuation bytes
    while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
  }
  return "\"" + std::string(line.substr(0, end)) + (end < line.size() ? "...\"" : "\"");
}

void writeBytes(const std::string& path, const std::string& bytes, bool ownerOnly) {
  std::string temp = path + ".tmp" + std::to_string(getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) {
    int err = errno;
    throw Error(err == EACCES || err == EROFS ? kPermissionDenied : kPathAccessError,
                "Cannot write " + path);
  }
  size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok) {
    // An existing file keeps its permissions, unless only its owner may read it now.
    struct stat st {};
    if (ownerOnly)
      ::chmod(temp.c_str(), 0600);
    else if (::stat(path.c_str(), &st) == 0)
      ::chmod(temp.c_str(), st.st_mode & 07777);
    else
      ::chmod(temp.c_str(), 0644);
    ok = std::rename(temp.c_str(), path.c_str()) == 0;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    throw Error(kPathAccessError, "Cannot write " + path);
  }
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += cp1252FromUtf8(line) + "\r\n";
  writeBytes(path, bytes);
}

}  // namespace common
