// The guideline schedule is read once and kept while its file is unchanged: a calculation
// after the file was rewritten, replaced, damaged or removed gives what a program reading the
// file afresh gives.

#include "engine/schedule.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/guideline.h"
#include "engine_fixture.h"

namespace brm::test {
namespace {

namespace fs = std::filesystem;

// The case: net monthly incomes 3000 and 1500 (taxes held at 0), two children, so the
// schedule's line for 4500 decides (900 in smallSchedule).
struct ScheduleCase : EngineFixture {
  explicit ScheduleCase(bool sharedCare) {
    for (forms::TextBox* b : {&o.Text31, &o.Text32, &o.Text37, &o.Text40, &o.Text41, &o.Text42})
      b->setText("0");
    m.Text3.setText("36000");
    m.Text4.setText("18000");
    m.Combo13.setText("2");
    r.Check3.setValue(sharedCare ? 1 : 0);
  }
  fs::path file() const { return programDir.path / "brmnoc.txt"; }

  // What the calculation leaves that the schedule decides, and what the user was told.
  std::vector<std::string> outcome() const {
    std::vector<std::string> seen;
    for (const common::Variant* v : {&r.cs, &r.maxcs, &r.msa, &r.emsa, &r.cnmi, &r.csshared1,
                                     &r.naocsfjpsao1, &r.naocsfjpsao2})
      seen.push_back(v->str());
    seen.push_back(m.Label95.caption());
    seen.push_back(m.Label40.visible ? m.Label40.caption() : "(no notice)");
    for (const platform::Message& message : dialogs.messages)
      seen.push_back(message.prompt == majorErrorMessage(program.ap) ? "(major error)"
                                                                     : message.prompt);
    return seen;
  }
};

void write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Written beside the file and renamed over it, as installers and editors replace files.
void replace(const fs::path& file, const std::string& text) {
  const fs::path beside = file.string() + ".new";
  write(beside, text);
  fs::rename(beside, file);
}

std::string withLine(std::string text, const std::string& line, const std::string& by) {
  const size_t at = text.find(line);
  EXPECT_NE(at, std::string::npos) << line;
  return text.replace(at, line.size(), by);
}

// The line for 4500 with one amount changed and the size kept.
std::string sameSizeOtherAmounts() {
  return withLine(smallSchedule(), "4500,675,900,", "4500,675,901,");
}

// The times a change leaves on the file: later ones (outside a test a change comes later in
// time), or the access and modification times it had, so that only the file's identity or
// its change time tells.
enum class Times { Later, Kept };

struct Change {
  const char* name;
  std::function<void(const fs::path&)> apply;
  Times times = Times::Later;
};

// Sets the access and modification times of `file` to those of `before`.
void putTimesBack(const fs::path& file, const struct stat& before) {
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

const std::vector<std::vector<Change>>& sequences() {
  static const std::vector<std::vector<Change>> all = {
      {{"rewritten in place with the same size",
        [](const fs::path& f) { write(f, sameSizeOtherAmounts()); }}},
      {{"rewritten in place with the same size and its times put back",
        [](const fs::path& f) {
          struct stat before {
          }, after{};
          ::stat(f.c_str(), &before);
          // Until the file system's clock has moved on, so that the change time tells.
          do {
            write(f, sameSizeOtherAmounts());
            putTimesBack(f, before);
            ::stat(f.c_str(), &after);
          } while (after.st_ctim.tv_sec == before.st_ctim.tv_sec &&
                   after.st_ctim.tv_nsec == before.st_ctim.tv_nsec);
        },
        Times::Kept}},
      {{"replaced by one of the same size and the same times",
        [](const fs::path& f) {
          struct stat before {};
          ::stat(f.c_str(), &before);
          const fs::path beside = f.string() + ".new";
          write(beside, sameSizeOtherAmounts());
          putTimesBack(beside, before);
          fs::rename(beside, f);
        },
        Times::Kept}},
      {{"replaced by a shorter one",
        [](const fs::path& f) { replace(f, scheduleFixture(500, 3000)); }}},
      {{"replaced by one of the same size",
        [](const fs::path& f) { replace(f, sameSizeOtherAmounts()); }}},
      {{"damaged before the matching line",
        [](const fs::path& f) {
          write(f, withLine(smallSchedule(), "2000,300,400,480,540,600", "2000,300,400"));
        }},
       {"mended", [](const fs::path& f) { write(f, smallSchedule()); }}},
      {{"damaged after the matching line",
        [](const fs::path& f) {
          write(f, withLine(smallSchedule(), "5000,750,1000,1200,1350,1500", "5000,750"));
        }}},
      {{"removed", [](const fs::path& f) { fs::remove(f); }},
       {"back with other amounts", [](const fs::path& f) { write(f, sameSizeOtherAmounts()); }}},
      {{"replaced by a folder",
        [](const fs::path& f) {
          fs::remove(f);
          fs::create_directory(f);
        }}},
  };
  return all;
}

TEST(GuidelineScheduleKept, EveryChangeGivesWhatReadingAfreshGives) {
  // Once as files stand just after they were written (too new to be trusted), once with every
  // file long written, where only the file's identity, size and times can tell a change.
  for (bool longAfter : {false, true}) {
    for (bool sharedCare : {false, true}) {
      for (const std::vector<Change>& sequence : sequences()) {
        SCOPED_TRACE(std::string(longAfter ? "long written" : "just written") +
                     (sharedCare ? ", shared care: " : ", sole care: ") + sequence.front().name);
        ScheduleCase kept(sharedCare), fresh(sharedCare);
        if (longAfter) {
          kept.program.caseView.schedule.clock = [] {
            std::timespec now{};
            std::timespec_get(&now, TIME_UTC);
            now.tv_sec += 3600;
            return now;
          };
        }
        kept.calc();
        fresh.calc();
        ASSERT_EQ(kept.outcome(), fresh.outcome());
        for (const Change& change : sequence) {
          SCOPED_TRACE(change.name);
          for (ScheduleCase* c : {&kept, &fresh}) {
            change.apply(c->file());
            std::error_code ec;
            if (longAfter && change.times == Times::Later && fs::is_regular_file(c->file(), ec))
              fs::last_write_time(c->file(),
                                  fs::last_write_time(c->file()) + std::chrono::seconds(10));
          }
          kept.calc();
          fresh.program.caseView.schedule = GuidelineSchedule();
          fresh.calc();
          EXPECT_EQ(kept.outcome(), fresh.outcome());
        }
      }
    }
  }
}

TEST(GuidelineScheduleKept, AnUnchangedFileIsReadOnceAndANewOneUntilItHasAged) {
  ScheduleCase c(false);
  GuidelineSchedule& schedule = c.program.caseView.schedule;
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  schedule.clock = [&now] { return now; };
  // Just written: a rewrite within the same tick of the file system's clock could keep its
  // size and times, so every calculation reads it again.
  c.calc();
  c.calc();
  EXPECT_EQ(schedule.reads(), 2);
  // Two seconds on, the times tell any later rewrite: one more reading, then it is kept.
  now.tv_sec += 3;
  c.calc();
  c.calc();
  c.calc();
  EXPECT_EQ(schedule.reads(), 3);
  const std::vector<std::string> before = c.outcome();
  // A new file is new again.
  write(c.file(), sameSizeOtherAmounts());
  std::timespec_get(&now, TIME_UTC);
  c.calc();
  c.calc();
  EXPECT_EQ(schedule.reads(), 5);
  EXPECT_NE(c.outcome(), before);
}

}  // namespace
}  // namespace brm::test
