/*
 * Checks the small settings files of the user data folder and the school district list of the
 * program folder. A test puts a file in place or leaves it out, runs the reader or writer, and
 * compares form fields, colours or file lines with a table row, where std::nullopt stands for an
 * absent file or result. Where a row needs an untouched start, the loop builds a ProgramFixture of
 * its own; elsewhere the rows share one folder, so what one row writes is still there for the next
 * unless it is removed.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "app/results_window.h"
#include "common/text_file.h"
#include "engine/iowa_tax.h"
#include "fakes.h"
#include "input/main_screen.h"

namespace brm {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

struct SettingsTest : ::testing::Test, test::ProgramFixture {
  std::string user(const std::string& name) { return program.userp + name; }
  // An output stream creates a file but not its folder, and one that fails to open drops the bytes
  // without a word, so the folder is made first. Binary mode keeps "\r\n" as given, and the
  // temporary stream closes at the end of its statement, before a reader looks.
  void write(const std::string& name, const std::string& bytes) {
    fs::create_directories(program.userp);
    std::ofstream(user(name), std::ios::binary) << bytes;
  }
};

TEST_F(SettingsTest, RememberedDetailsFillTheirFieldsUpToTheFirstMissingLine) {
  struct Row {
    const char* name;
    std::optional<Lines> file;  // nullopt: no file
    std::string expectedCounty, expectedPin, expectedFax;
    std::optional<Lines> created;  // what a created file holds; nullopt: left as it was
  };
  Lines thirteen;
  for (int i = 1; i <= 13; ++i) thirteen.push_back("v" + std::to_string(i));
  Lines fifteen = thirteen;
  fifteen.insert(fifteen.end(), {"fax", "extra"});
  const Row rows[] = {
      {"thirteen lines leave the fax and are not rewritten", thirteen, "v1", "v13", "old fax",
       std::nullopt},
      {"the first start's fifteen lines of two blanks", Lines(15, "  "), "  ", "  ", "  ",
       std::nullopt},
      {"a missing file is created with fifteen lines of two blanks", std::nullopt, "old county",
       "old pin", "old fax", Lines(15, "  ")},
      {"lines after the fourteenth are ignored", fifteen, "v1", "v13", "fax", std::nullopt},
  };
  for (const Row& r : rows) {
    test::ProgramFixture f;
    auto& rec = f.program.Form5;
    rec.county = "old county", rec.lawyerpin = "old pin", rec.firmfax = "old fax";
    std::string path = f.program.userp + kRememberedFile;
    if (r.file) common::writeLines(path, *r.file);
    readOrCreateRemembered(f.program);
    EXPECT_EQ(rec.county.str(), r.expectedCounty) << r.name;
    EXPECT_EQ(rec.lawyerpin.str(), r.expectedPin) << r.name;
    EXPECT_EQ(rec.firmfax.str(), r.expectedFax) << r.name;
    EXPECT_EQ(common::readLines(path), r.created ? *r.created : *r.file) << r.name;
  }
}

TEST_F(SettingsTest, RememberWritesTheFourteenFieldsInOrder) {
  auto fields = rememberedFields(program.Form5);
  // The entries point at the strings inside Form5, so writing through them fills the record that
  // remember() saves. firmfax is cleared afterwards because an empty last field must still give a
  // line: thirteen values and "" make fourteen.
  for (int i = 0; i < kRememberedFields; ++i) *fields[i] = "f" + std::to_string(i + 1);
  program.Form5.firmfax.clear();
  remember(program);
  Lines expected;
  for (int i = 1; i <= 13; ++i) expected.push_back("f" + std::to_string(i));
  expected.push_back("");
  EXPECT_EQ(common::readLines(user(kRememberedFile)), expected);
}

TEST_F(SettingsTest, TheCustodialColourPaintsOnlyTheCustodialBoxes) {
  struct Row {
    const char* name;
    std::optional<std::string> line;
    forms::Color expected;  // colour of every custodial box afterwards
  };
  const forms::Color untouched = 0x123456;
  // The file's number has red in its lowest byte, the expected colour has it in the highest.
  // 14745599 is 0xE0FFFF, which becomes 0xFFFFE0 when the outer bytes change places. A value with
  // the top bit set, as &H80000005, names a system colour instead of giving its bytes.
  const Row rows[] = {
      {"Petal in hexadecimal", "&H00F0F0FF", 0xFFF0F0},
      {"Lemon Chiffon in the number form", " 14745599 ", 0xFFFFE0},
      {"Mint", "&H00EEFFF5", 0xF5FFEE},
      {"Alabaster is the system's window colour", "&H80000005", 0xFFFFFF},
      {"letters are no colour", "abc", untouched},
      {"an empty first line", "", untouched},
      {"no file", std::nullopt, untouched},
  };
  for (const Row& r : rows) {
    test::ProgramFixture f;
    Program& p = f.program;
    fs::create_directories(p.userp);
    if (r.line) std::ofstream(p.userp + kColourFile, std::ios::binary) << *r.line << "\r\n";
    // The controls have different types, so they are cast to their common base to stand in one
    // list. Text1 is a noncustodial box and gets the same start value, which shows whether the
    // painting goes too far.
    for (forms::Control* c : {(forms::Control*)&p.Form1.Text2, (forms::Control*)&p.Form1.Combo17,
                              (forms::Control*)&p.Form2.Text24, (forms::Control*)&p.Form1.Text1})
      c->backColor = untouched;
    ccolors(p);
    EXPECT_EQ(p.Form1.Text22.backColor, 0xE0E0E0)
        << r.name << ": the custodial cash medical box stays grey, as the noncustodial one";
    EXPECT_EQ(p.Form1.Text2.backColor, r.expected) << r.name;
    EXPECT_EQ(p.Form1.Combo17.backColor, r.expected) << r.name;
    EXPECT_EQ(p.Form2.Text24.backColor, r.expected) << r.name;
    EXPECT_EQ(p.Form1.Text1.backColor, untouched) << r.name << ": noncustodial box";
  }
}

TEST_F(SettingsTest, ThePasswordOptionReadsOnlyANumber) {
  struct Row {
    const char* name;
    std::optional<std::string> file;
    std::optional<int> expected;
  };
  const Row rows[] = {
      {"one with blanks around it", " 1 \r\n", 1},
      {"digits alone", "1", 1},
      {"zero", " 0 \r\n", 0},
      {"the word yes is no value", "yes\r\n", std::nullopt},
      {"no file", std::nullopt, std::nullopt},
  };
  for (const Row& r : rows) {
    // The rows share one folder, so the file of the row before goes first; without this the "no
    // file" row would read "yes". Removing a file that is not there is no error.
    fs::remove(user(kPasswordOptionFile));
    if (r.file) write(kPasswordOptionFile, *r.file);
    EXPECT_EQ(readPasswordOption(program.userp), r.expected) << r.name;
  }
  writePasswordOption(program.userp, 1);
  EXPECT_EQ(common::readLines(user(kPasswordOptionFile)), Lines{" 1 "});
}

TEST_F(SettingsTest, SchoolDistrictLinesCarryTheirRateBeforeTheFinalPercent) {
  struct Row {
    const char* line;
    double rate;
  };
  const Row rows[] = {{"Adair - Orient-Macksburg  5%", 0.05},
                      {"Polk - Des Moines 12%", 0.12},
                      {"Polk - No surtax", 0}};
  std::string file;
  for (const Row& r : rows) file += std::string(r.line) + "\r\n";
  writeProgramFile(kSchoolDistrictFile, file);
  Lines districts = readSchoolDistricts(program);
  ASSERT_EQ(districts.size(), std::size(rows));
  for (std::size_t i = 0; i < districts.size(); ++i) {
    EXPECT_EQ(districts[i], rows[i].line);
    EXPECT_DOUBLE_EQ(schoolSurtaxRate(districts[i]), rows[i].rate) << rows[i].line;
  }
}

TEST_F(SettingsTest, TheLastFolderIsTheWholeFirstLine) {
  EXPECT_EQ(readLastFolder(program.userp), std::nullopt);
  writeLastFolder(program.userp, "/home/user/Cases 2009 ");
  EXPECT_EQ(readLastFolder(program.userp), "/home/user/Cases 2009 ");
}

// What the user chose waits for the disk; writing what a file already holds writes nothing,
// and a file naming a folder that is gone is replaced without the wait.
TEST_F(SettingsTest, TheUsersChoicesWaitForTheDisk) {
  const std::string cases = (homeDir.path / "Cases").string(), other = homeDir.str();
  fs::create_directories(cases);
  // The rows run in this order for a reason: the second finds the folder the first wrote, the
  // third replaces a folder that still exists, and the fourth plants a missing one before writing.
  // That fourth write leaves cases in the file, which the check after the loop reads back.
  struct Row {
    const char* name;
    std::function<void()> write;
    int waits;
  } rows[] = {
      {"the first folder", [&] { writeLastFolder(program.userp, cases); }, 0},
      {"the same folder again", [&] { writeLastFolder(program.userp, cases); }, 0},
      {"another folder", [&] { writeLastFolder(program.userp, other); }, 1},
      {"a folder after one that is gone",
       [&] {
         write(kLastFolderFile, cases + "/gone\r\n");
         writeLastFolder(program.userp, cases);
       },
       0},
      {"the password option", [&] { writePasswordOption(program.userp, 1); }, 1},
      {"the same password option", [&] { writePasswordOption(program.userp, 1); }, 0},
      {"the firm name", [&] { writeFirmName(program.userp, "Lawyer & Co"); }, 1},
      {"the remembered details", [&] { remember(program); }, 1},
  };
  fs::create_directories(program.userp);
  for (const Row& r : rows) {
    test::DiskWaits waits;
    r.write();
    EXPECT_EQ(waits.count(), r.waits) << r.name;
  }
  EXPECT_EQ(readLastFolder(program.userp), cases);
}

}  // namespace
}  // namespace brm
