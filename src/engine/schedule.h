#pragma once
// The guideline schedule brmnoc.txt as the calculations look it up: read once, then kept
// while the file stays the same file, unchanged.
//
// The file has one line per income step, ascending, no header:
// income,amount1,amount2,amount3,amount4,amount5 (monthly dollars; amount5 for five or more
// children). A line applies to combined incomes up to its income in whole dollars: the first
// line whose income is at least the income looked up matches. A line with fewer than five
// commas fails every lookup that reaches it.
//
// Unchanged means the same device and inode, size, and modification and change times to the
// nanosecond. A file whose times were less than two seconds old when it was read is read again
// at the next look, however it looks then: a file system with coarse times (whole seconds, or
// two) may give a rewrite within the same second the same size and times.

#include <sys/stat.h>

#include <array>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/error.h"

namespace brm {

struct ScheduleMatch {
  double cs = 0;        // basic support for the number of children
  bool beyond = false;  // no line matched: the beyond-the-schedule amount
};

class GuidelineSchedule {
 public:
  // One look at the file at `path` (its status only, while it is unchanged); a file that is
  // another, changed, back again or not yet trusted is read afresh. Never throws: a file that
  // cannot be read fails the lookups instead.
  void refresh(const std::string& path);

  // The line for `cnmi` (its whole-dollar part) and `children` (1 to 5, five or more), as the
  // file stood at the last refresh. Throws common::Error when the file could not be opened or
  // read, or a line with fewer than five commas comes before the match.
  ScheduleMatch lookup(double cnmi, int children) const;

  // Whether some lookup would throw: no file, an unreadable one, or one with a damaged line.
  bool canFail() const { return failure_.has_value() || damagedLine_ > 0; }

  // How many times the file has been read.
  int reads() const { return reads_; }

  // The wall clock the file's times are measured against (tests move it).
  std::function<std::timespec()> clock = [] {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return now;
  };

 private:
  struct Stamp {
    dev_t device;
    ino_t inode;
    off_t size;
    std::timespec modified, changed;
  };
  void read(const std::string& path, const std::timespec& now);
  void parse(const std::string& bytes);
  void fail(common::Error error);

  std::string path_;
  std::optional<Stamp> stamp_;  // of the file read, while it may be kept
  bool trusted_ = false;
  std::optional<common::Error> failure_;
  // The lines that can match, in file order: each one's income is above every income before
  // it (a line no higher than an earlier one never comes first), so the incomes ascend.
  std::vector<double> incomes_;
  std::vector<std::array<double, 5>> amounts_;
  int damagedLine_ = 0;  // the first line with fewer than five commas, 0 for none
  int reads_ = 0;
};

// Reads the schedule at `path` afresh and looks `cnmi` up, as GuidelineSchedule::lookup.
ScheduleMatch lookupSchedule(const std::string& path, double cnmi, int children);

}  // namespace brm
