/*
 * Keeps the schedule file in memory and answers support lookups from it. A refresh compares the
 * file's status with the stamp of the last read and parses the file again only when they differ or
 * the stamp is not yet trusted. Problems are stored rather than thrown, and surface in the lookup
 * they affect. Lookups do not touch the file, so a refresh has to come first.
 */
#include "engine/schedule.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string_view>

#include "common/text_value.h"
#include "engine/guideline.h"

namespace brm {

namespace {

// Times this close to the clock are not trusted to tell a later rewrite apart: two seconds
// cover the coarsest file systems (whole seconds; two for FAT) and a coarse kernel clock.
constexpr std::time_t kTrustAfterSeconds = 2;

bool before(const std::timespec& a, const std::timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool same(const std::timespec& a, const std::timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

common::Error openError(const std::string& path, int error) {
  return common::Error(error == ENOENT ? common::kFileNotFound : common::kPathAccessError,
                       "The guideline schedule " + path + " cannot be opened");
}

}  // namespace

void GuidelineSchedule::refresh(const std::string& path) {
  // Taken before the file is looked at: a write after this moment is newer than it.
  const std::timespec now = clock();
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    fail(openError(path, errno));
    return;
  }
  if (trusted_ && stamp_ && path == path_ && stamp_->device == status.st_dev &&
      stamp_->inode == status.st_ino && stamp_->size == status.st_size &&
      same(stamp_->modified, status.st_mtim) && same(stamp_->changed, status.st_ctim))
    return;
  read(path, now);
}

// Dropping the stamp as well as the lines forces a fresh read once the file can be reached again.
void GuidelineSchedule::fail(common::Error error) {
  stamp_.reset();
  trusted_ = false;
  incomes_.clear();
  amounts_.clear();
  damagedLine_ = 0;
  failure_ = std::move(error);
}

void GuidelineSchedule::read(const std::string& path, const std::timespec& now) {
  ++reads_;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    fail(openError(path, errno));
    return;
  }
  // The stamp of what is read, whatever the path names by now.
  struct stat status {};
  std::string bytes;
  bool ok = ::fstat(fd, &status) == 0;
  if (ok && status.st_size > 0) bytes.reserve(static_cast<size_t>(status.st_size));
  char buffer[65536];
  while (ok) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal is repeated, not taken as a failure.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    if (got <= 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  if (!ok) {
    fail(common::Error(common::kPathAccessError,
                       "The guideline schedule " + path + " cannot be read"));
    return;
  }
  failure_.reset();
  parse(bytes);
  path_ = path;
  stamp_ = Stamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
  // Both times must lie strictly before the margin: for a look at 100.5 s, a file changed at 98.4
  // is trusted, one changed at 98.5 is read again next time.
  const std::timespec settled{now.tv_sec - kTrustAfterSeconds, now.tv_nsec};
  trusted_ = before(status.st_mtim, settled) && before(status.st_ctim, settled);
}

void GuidelineSchedule::parse(const std::string& bytes) {
  incomes_.clear();
  amounts_.clear();
  damagedLine_ = 0;
  const std::string_view all = bytes;
  int lineNumber = 0;
  // A line ends at CR, LF or CR LF; a last line without an end still counts.
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = all.size();
    const std::string_view line = all.substr(start, end - start);
    start = end + 1;
    // CR LF counts as one line end; otherwise the LF would start an empty line, which has no
    // commas and would count as damaged.
    if (end + 1 < all.size() && all[end] == '\r' && all[end + 1] == '\n') ++start;
    ++lineNumber;

    size_t commas[5];
    int found = 0;
    for (size_t at = line.find(','); found < 5 && at != std::string_view::npos;
         at = line.find(',', at + 1))
      commas[found++] = at;
    // Parsing stops here, but the lines already stored still serve the lookups they can match.
    if (found < 5) {
      damagedLine_ = lineNumber;
      return;
    }
    const double income = common::val(line.substr(0, commas[0]));
    // The binary search in lookup needs strictly ascending incomes; after 1000, a second 1000 or a
    // 900 is skipped.
    if (!incomes_.empty() && income <= incomes_.back()) continue;
    std::array<double, 5> amounts;
    for (int k = 0; k < 5; ++k) {
      const size_t from = commas[k] + 1;
      const size_t to = k < 4 ? commas[k + 1] : line.size();
      amounts[k] = common::val(line.substr(from, to - from));
    }
    incomes_.push_back(income);
    amounts_.push_back(amounts);
  }
}

ScheduleMatch GuidelineSchedule::lookup(double cnmi, int children) const {
  if (failure_) throw *failure_;
  // Cents are dropped first: 1000.99 still matches a line for 1000, while 1001 moves on to the
  // next.
  const double key = std::floor(cnmi);
  // The first line whose income is not below the key.
  const auto at = std::lower_bound(incomes_.begin(), incomes_.end(), key);
  if (at != incomes_.end())
    return {amounts_[static_cast<size_t>(at - incomes_.begin())][std::clamp(children, 1, 5) - 1],
            false};
  // Checked only after the search finds nothing, since a match among the stored lines comes before
  // the damaged one. Without this, a cut-off table would pass for one whose last income was
  // exceeded.
  if (damagedLine_ > 0)
    throw common::Error(common::kInputPastEnd, "Line " + std::to_string(damagedLine_) +
                                                   " of the guideline schedule " + path_ +
                                                   " has fewer than six fields");
  return {beyondScheduleAmount(children), true};
}

// The temporary schedule has no stamp, so its refresh cannot skip the read.
ScheduleMatch lookupSchedule(const std::string& path, double cnmi, int children) {
  GuidelineSchedule schedule;
  schedule.refresh(path);
  return schedule.lookup(cnmi, children);
}

}  // namespace brm
