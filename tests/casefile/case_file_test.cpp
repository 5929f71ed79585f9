#include "casefile/case_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "affidavit/affidavit_window.h"
#include "analysis/split_window.h"
#include "app/program.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "casefile/case_commands.h"
#include "casefile/case_lines.h"
#include "casefile/case_text.h"
#include "casefile/file_browser.h"
#include "casefile/password.h"
#include "common/error.h"
#include "common/text_file.h"
#include "common/text_value.h"
#include "decimal_comma.h"
#include "fakes.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using platform::Answer;

struct CaseFileTest : ::testing::Test, test::ProgramFixture {
  test::TempDir cases;
  Program& p = program;
  std::string path(const std::string& name) { return cases.str() + name; }

  CaseFileTest() {
    // A small guideline schedule, so that every recalculation runs to its end.
    writeProgramFile("brmnoc.txt", test::scheduleFixture());
  }
  // Runs after each test of the fixture, so a test fails when its saving or opening made the
  // program end, even if it never looks at system.ends itself.
  ~CaseFileTest() override { EXPECT_EQ(system.ends, 0) << "the program was ended"; }

  // Pressing the button runs the file dialog and the whole save before press() returns, so the
  // name must be queued first. Passwords and the answer to the overwrite question have to be
  // queued by the caller for the same reason.
  void save(const std::string& file) {
    dialogs.files.push_back(file);
    p.Form1.Command11.press();
  }
  void open(const std::string& file) {
    dialogs.files.push_back(file);
    p.Form1.Command10.press();
  }
  // Searches all messages since the list was last emptied, not just the newest. A test that asks
  // about one step must clear dialogs.messages before it, or an earlier message may match.
  bool shown(const std::string& text) const {
    for (const auto& m : dialogs.messages)
      if (m.prompt.find(text) != std::string::npos) return true;
    return false;
  }
  // The values of every line the opening reads back, as the writer prints them now.
  std::map<int, std::string> readBackLines() {
    std::map<int, std::string> out;
    // Entries without a read function are written but not read back, so they cannot be expected to
    // survive an opening and are left out.
    for (const auto& f : casefile::fixedLines())
      if (f.read) out[f.line] = f.write(p);
    return out;
  }
  // The case is as clearing leaves it: nothing of an earlier file on screen.
  void expectCleared(const std::string& why) {
    EXPECT_EQ(p.Form1.Text1.text(), "") << why;
    EXPECT_EQ(p.Form5.notes.str(), "") << why;
    EXPECT_EQ(p.Form1.List2.listCount(), 0) << why;
    EXPECT_EQ(p.Form2.lists.installmentlist.count, 0) << why;
    EXPECT_EQ(p.Form1.Label13.caption(), "") << why;
    EXPECT_EQ(p.Form1.silentload.num(), 0) << why;
    EXPECT_EQ(p.Form1.oold.num(), 0) << why;
    EXPECT_EQ(p.Form1.f7old.num(), 0) << why;
  }
  // A case with something in every kind of place.
  void fillCase() {
    // Ł lies outside the code page, so this name is written escaped, while the second name, Núñez,
    // fits and is written as it stands. Tests that need a file without escaped lines replace this
    // name.
    p.Form1.Text1.setText("Zoë Łukasz-Müller");
    p.Form1.Text2.setText("Ana Núñez");
    p.Form1.Text3.setText("45000.00");
    // The notes hold what could upset a format made of lines: line breaks, a backslash, an empty
    // line, and a last line that reads like the marker of the stream.
    p.Form5.notes = "First line\r\nSecond line\\with a backslash\r\n\r\nbegin stream";
    p.Form5.pname = "Zoë";
    p.Form1.Check4.setValue(1);
    p.Form11.Check1.setValue(1);
    p.Form7.Combo1.setText("2");
    p.Form2.Text20.setText("12.50");
    p.Form2.Combo4.setText("March");
    // The caption names the list that is on show, so it is set before storeassets() files the row;
    // "Truck" ends up in assetlists[1]. The installments below follow the same order of caption,
    // row and store.
    p.Form2.Label3.setCaption("VEHICLES");
    p.Form2.List2.addItem("Truck");
    p.Form2.storeassets();
    p.Form2.Label16.setCaption("Installments");
    p.Form2.List4.addItem("Bank loan");
    p.Form2.storeinstallments();
    p.Form1.List2.addItem("Child one   01/02/2003");
    p.Form1.List2.addItem("Child two   04/05/2006");
  }
};

TEST(CaseText, NumbersAndTextsAsLines) {
  struct Row {
    const char* name;
    double value;
    std::string printed;
  };
  // A number is followed by a blank and led by a blank or its minus sign. The loop also reads the
  // printed text back with val, so the format and its reader are checked against each other.
  const Row numbers[] = {
      {"a ticked box is blank, 1, blank", 1, " 1 "},
      {"zero", 0, " 0 "},
      {"negative keeps its sign in the blank's place", -2.5, "-2.5 "},
      {"no zero before the point", 0.25, " .25 "},
      {"fifteen digits", 1234567.125, " 1234567.125 "},
      {"large values in exponent form", 1e20, " 1E+20 "},
  };
  for (const Row& r : numbers) {
    EXPECT_EQ(casefile::printNumber(r.value), r.printed) << r.name;
    EXPECT_DOUBLE_EQ(common::val(r.printed), r.value) << r.name;
  }
  struct TextRow {
    const char* name;
    std::string text;
    bool asItIs;  // written without the escape marker
  };
  // The marker is needed for line breaks, for characters beyond the code page, and for a text that
  // itself begins with the marker, which decodeText would otherwise take for an escaped one. A
  // backslash without the marker is an ordinary character.
  const TextRow texts[] = {
      {"plain text", "Polk County", true},
      {"code-page characters", "Zoë Müller", true},
      {"a backslash alone is plain", "a\\b", true},
      {"line breaks", "one\r\ntwo\nthree\rfour", false},
      {"characters beyond the code page", "Łukasz Żółć", false},
      {"a text that starts like the marker", std::string(casefile::kEscapeMarker) + "x", false},
      {"blanks around", "  two blanks  ", true},
  };
  for (const TextRow& r : texts) {
    std::string line = casefile::encodeText(r.text);
    EXPECT_EQ(line == r.text, r.asItIs) << r.name;
    // One line of the file is one value, so a CR or LF left in the text would push all later
    // values down.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << r.name;
    EXPECT_EQ(casefile::decodeText(line), r.text) << r.name;
  }
}

TEST(CaseText, NumbersUseAPointWhateverTheLocale) {
  std::string printed, large, streamed;
  double read = 0;
  {
    // The numbers are printed and read while this object is alive and compared after the block.
    // The stream is the control: if it did not give "1.234,5", the other checks would pass without
    // having met a decimal comma, hence the ASSERT.
    test::DecimalCommaLocale commas;
    std::ostringstream stream;
    stream << 1234.5;
    streamed = stream.str();
    printed = casefile::printNumber(2.5);
    large = casefile::printNumber(1234567.125);
    read = common::val(" 2.5 ");
  }
  ASSERT_EQ(streamed, "1.234,5") << "the locale with a decimal comma is in force";
  EXPECT_EQ(printed, " 2.5 ");
  EXPECT_EQ(large, " 1234567.125 ");
  EXPECT_DOUBLE_EQ(read, 2.5);
}

TEST_F(CaseFileTest, AnEmptyCaseSavesToTheFullLayout) {
  clear(p);
  save(path("empty.brm"));
  Lines lines = common::readLines(path("empty.brm"));
  // 783 fixed lines, "begin stream", 23 counts of zero and "end stream" make 808.
  ASSERT_EQ(lines.size(), 808u);
  EXPECT_EQ(lines[0], "TBRM09");
  EXPECT_EQ(lines[97 - 1], " 1 ") << "Check1 is ticked by default";
  EXPECT_EQ(lines[100 - 1], " 0 ") << "Check4 is not";
  EXPECT_EQ(lines[87 - 1], "Single");
  EXPECT_EQ(lines[88 - 1], "Head of House");
  EXPECT_EQ(lines[285 - 1], "0 to 127");
  // The range ends with the password line, 783, which is empty because no password was asked for.
  for (int n = 526; n <= 783; ++n) EXPECT_EQ(lines[n - 1], "") << "line " << n;
  EXPECT_EQ(lines[784 - 1], "begin stream");
  for (int n = 785; n <= 807; ++n) EXPECT_EQ(lines[n - 1], " 0 ") << "line " << n;
  EXPECT_EQ(lines[807], "end stream");
  EXPECT_TRUE(shown("has been saved"));
}

TEST_F(CaseFileTest, SavingAndOpeningRestoresEveryInput) {
  // Every line the opening reads gets a value of its own, through its own field.
  const std::set<int> special = {15, 23, 87, 88, 94, 95, 151, 283, 284, 285, 407, 408, 525};
  for (const auto& f : casefile::fixedLines()) {
    if (!f.read || special.count(f.line)) continue;
    // A text where the line takes one, else a number of its kind.
    std::string text = "v" + std::to_string(f.line) + " é";
    if (!casefile::fixedLineDamage(f.line, text).empty()) text = std::to_string(f.line % 10);
    if (f.reading == casefile::Reading::Text) f.read(p, text);
    // Odd lines are ticked and even ones not, so two boxes on neighbouring lines that changed
    // places would show.
    if (f.reading == casefile::Reading::Check) f.read(p, f.line % 2 ? " 1 " : " 0 ");
    if (f.reading == casefile::Reading::Number) f.read(p, " 1 ");
  }
  // Comes after the loop because it replaces some of the made-up values with those compared by
  // name at the end.
  fillCase();
  p.Form1.Combo11.setText("Married-Separated");
  p.Form5.petitioner = "NC";
  p.Form19.form19visible = 0;  // a never-set number is written empty and reads back as 0
  // Taken before the save, and the case is cleared before the opening, so that equal values
  // afterwards can have come from the file alone.
  auto before = readBackLines();
  save(path("full.brm"));
  clear(p);
  ASSERT_EQ(p.Form1.Text1.text(), "");
  open(path("full.brm"));
  auto after = readBackLines();
  for (const auto& [line, value] : before) {
    if (line == 15 || line == 23) continue;  // cash medical support: computed at every run
    EXPECT_EQ(after[line], value) << "line " << line;
  }
  EXPECT_EQ(p.Form1.Text1.text(), "Zoë Łukasz-Müller");
  EXPECT_EQ(p.Form5.notes.str(), "First line\r\nSecond line\\with a backslash\r\n\r\nbegin stream");
  EXPECT_EQ(p.Form2.lists.assetlists[1].items(), Lines{"Truck"});
  EXPECT_EQ(p.Form2.lists.installmentlist.items(), Lines{"Bank loan"});
  EXPECT_EQ(p.Form1.List2.rows(), (Lines{"Child one   01/02/2003", "Child two   04/05/2006"}));
  EXPECT_EQ(p.Form1.Label13.caption(), "Open file: " + path("full.brm"));
  EXPECT_EQ(p.Form1.silentload.num(), 0);
}

// Opening a case applies its visitation band's rules as choosing the band does: extraordinary
// visitation rules out Split and Reverse, and the ordinary band allows them again.
TEST_F(CaseFileTest, OpeningACaseAppliesTheRulesOfItsVisitationBand) {
  Form1& f = p.Form1;
  // Both files are saved first and the screen is left on the ordinary band. The first opening then
  // has to switch the two buttons off, and the second has to switch them on again instead of
  // leaving them as they were.
  f.Combo14.setText("128 to 147");
  save(path("extraordinary.brm"));
  f.Combo14.setText("0 to 127");
  save(path("ordinary.brm"));
  open(path("extraordinary.brm"));
  ASSERT_EQ(f.Combo14.text(), "128 to 147");
  EXPECT_FALSE(f.Command17.enabled) << "Reverse";
  EXPECT_FALSE(f.Command20.enabled) << "Split";
  open(path("ordinary.brm"));
  ASSERT_EQ(f.Combo14.text(), "0 to 127");
  EXPECT_TRUE(f.Command17.enabled);
  EXPECT_TRUE(f.Command20.enabled);
}

TEST_F(CaseFileTest, FilesOfEarlierVersionsOpenWithTheirConversions) {
  // Starts from 808 empty lines and sets the ones that matter. "Joint" and "Separated" both become
  // "Married-Separated", "2.00" becomes the choice "2", an empty count becomes "0", and a band of
  // "0" becomes "0 to 127".
  Lines file(808, "");
  file[0] = "TBRM07";
  file[2 - 1] = "Old Name";
  file[87 - 1] = "Joint";
  file[88 - 1] = "Separated";
  file[94 - 1] = "Petitioner";
  file[95 - 1] = "Respondent";
  file[283 - 1] = "2.00";
  file[284 - 1] = "";
  file[285 - 1] = "0";
  // The backslash and the n are two characters here. Without the escape marker in front they must
  // stay two characters and not turn into a line break.
  file[382 - 1] = "a note, no line breaks \\n here";
  file[783 - 1] = " ";
  file[784 - 1] = "begin stream";
  for (int n = 785; n <= 806; ++n) file[n - 1] = "0";
  file[807 - 1] = " 2 ";
  file.insert(file.begin() + 807, {"First child", "Second child", ""});
  file.back() = "end stream";
  common::writeLines(path("old.dat"), file);
  open(path("old.dat"));
  EXPECT_TRUE(dialogs.inputPrompts.empty()) << "a single blank is no password";
  EXPECT_EQ(p.Form1.Text1.text(), "Old Name");
  EXPECT_EQ(p.Form1.Combo11.text(), "Married-Separated");
  EXPECT_EQ(p.Form1.Combo12.text(), "Married-Separated");
  EXPECT_EQ(p.Form5.petitioner.str(), "NC");
  EXPECT_EQ(p.Form7.Combo1.text(), "2");
  EXPECT_EQ(p.Form7.Combo2.text(), "0");
  EXPECT_EQ(p.Form1.Combo14.text(), "0 to 127");
  EXPECT_EQ(p.Form5.notes.str(), "a note, no line breaks \\n here");
  EXPECT_EQ(p.Form1.List2.rows(), (Lines{"First child", "Second child"}));
}

TEST_F(CaseFileTest, PartyRolesFollowTheirTwoLines) {
  struct Row {
    const char* name;
    std::string line94, line95, petitioner;
  };
  const Row rows[] = {{"Petitioner first: noncustodial", "Petitioner", "Respondent", "NC"},
                      {"Petitioner second: custodial", "Respondent", "Petitioner", "C"},
                      {"as written by this program", "NC", "NC", "NC"},
                      {"nothing that matches leaves the cleared role", "x", "y", "C"}};
  for (const Row& r : rows) {
    clear(p);
    save(path("roles.brm"));
    Lines file = common::readLines(path("roles.brm"));
    file[94 - 1] = r.line94;
    file[95 - 1] = r.line95;
    common::writeLines(path("roles.brm"), file);
    // Set to "NC" before the opening, so that "C" in the last row shows that the clearing put it
    // there and that no value was left over from the screen.
    p.Form5.petitioner = "NC";
    open(path("roles.brm"));
    EXPECT_EQ(p.Form5.petitioner.str(), r.petitioner) << r.name;
  }
}

TEST_F(CaseFileTest, APasswordGuardsOpeningAndIsNeverWrittenInPlain) {
  fillCase();
  p.Form1.Check21.setValue(1);
  // The first pair differs, so the program shows its message and asks again; the second pair
  // agrees and the file is saved.
  dialogs.inputs = {"wrong", "typo", "s3cret Pw", "s3cret Pw"};
  save(path("secret.brm"));
  EXPECT_TRUE(shown("You typed two different passwords. Please try again."));
  Lines file = common::readLines(path("secret.brm"));
  EXPECT_TRUE(casefile::isProtected(file[783 - 1])) << file[783 - 1];
  // Searching for a piece of the password in all lines also finds it when it is written with
  // something around it or on another line than 783.
  for (const std::string& line : file) EXPECT_EQ(line.find("s3cret"), std::string::npos);

  struct Row {
    const char* name;
    std::optional<std::string> answer;
    bool opens;
  };
  // The refusals come first: one answer that differs just in the case of a letter, Cancel, and an
  // empty text. Each has to leave a cleared case, and the right password must still open the file
  // after them.
  const Row rows[] = {{"wrong password", "s3cret pw", false},
                      {"cancel at the prompt", std::nullopt, false},
                      {"empty answer", "", false},
                      {"the password", "s3cret Pw", true}};
  for (const Row& r : rows) {
    dialogs.messages.clear();
    dialogs.inputs = {r.answer};
    open(path("secret.brm"));
    if (r.opens) {
      EXPECT_EQ(p.Form1.Text1.text(), "Zoë Łukasz-Müller") << r.name;
    } else {
      EXPECT_TRUE(shown("The password you entered was not correct!")) << r.name;
      expectCleared(r.name);
    }
  }
}

TEST_F(CaseFileTest, APlainPasswordOfAnOlderFileOpensAndIsSavedProtected) {
  fillCase();
  save(path("plain.brm"));
  Lines file = common::readLines(path("plain.brm"));
  file[783 - 1] = "Old Pass ";
  common::writeLines(path("plain.brm"), file);

  dialogs.inputs = {"old pass "};
  open(path("plain.brm"));
  expectCleared("letter case counts");
  dialogs.inputs = {"Old Pass"};
  open(path("plain.brm"));
  expectCleared("blanks count");
  dialogs.inputs = {"Old Pass "};
  open(path("plain.brm"));
  EXPECT_EQ(p.Form1.Text1.text(), "Zoë Łukasz-Müller");

  // Saving with the box ticked replaces the plain text by a protected one. That one must still
  // count the trailing blank, so it matches "Old Pass " and not "Old Pass".
  p.Form1.Check21.setValue(1);
  dialogs.answers = {Answer::Yes};  // overwrite
  dialogs.inputs = {"Old Pass ", "Old Pass "};
  save(path("plain.brm"));
  std::string line = common::readLines(path("plain.brm"))[783 - 1];
  EXPECT_TRUE(casefile::isProtected(line));
  EXPECT_TRUE(casefile::passwordMatches(line, "Old Pass "));
  EXPECT_FALSE(casefile::passwordMatches(line, "Old Pass"));
}

TEST_F(CaseFileTest, ACraftedHashCannotMakeOpeningHang) {
  // argon2 counts m in KiB, so 4194304 asks for 4 GiB, and t asks for 4000 passes over it. The
  // answer has to be false without that work being done.
  std::string costly = std::string(casefile::kPasswordMarker) +
                       "$argon2id$v=19$m=4194304,t=4000,p=1$c29tZXNhbHRzb21lc2FsdA$"
                       "aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g";
  EXPECT_FALSE(casefile::passwordMatches(costly, "anything"));
}

TEST_F(CaseFileTest, DamagedFilesGiveAMessageAndAClearedCase) {
  fillCase();
  save(path("good.brm"));
  Lines good = common::readLines(path("good.brm"));
  // Takes a line number counted from 1 and changes a copy, so good stays whole for the next row.
  auto withLine = [&](int n, const std::string& text) {
    Lines l = good;
    l[n - 1] = text;
    return l;
  };
  struct Row {
    std::string name;
    std::string bytes;
  };
  auto join = [](const Lines& l) {
    std::string s;
    for (const std::string& line : l) s += line + "\r\n";
    return s;
  };
  // good.size() - 4 is the line with the dependent count, since two dependents, an empty line and
  // "end stream" follow it. Its 1E+300 fits no integer type, so it must be refused as a number
  // before it is used as a size.
  std::vector<Row> rows = {
      {"empty file", ""},
      {"not a case file", "hello\r\nworld\r\n"},
      {"a check box line out of range", join(withLine(97, " 7 "))},
      {"a negative asset count", join(withLine(785, "-1"))},
      {"an absurd expense count", join(withLine(795, " 99999999 "))},
      {"a count beyond the end of the file", join(withLine(806, " 40 "))},
      {"a huge dependent count", join(withLine(good.size() - 4, " 1E+300 "))},
      {"no begin stream", join(withLine(784, "begin  stream"))},
  };
  // With a fixed seed the standard generator gives the same bytes in every run, so a failure can
  // be repeated.
  std::mt19937 random(7);
  std::string garbage;
  for (int i = 0; i < 20000; ++i) garbage += static_cast<char>(random() % 256);
  rows.push_back({"garbage bytes", garbage});
  // With a valid first line the bytes get past the check of the header and reach the reading of
  // the lines behind it.
  rows.push_back({"garbage after a good header", "TBRM09\r\n" + garbage});
  std::string cutInside = join(good);
  rows.push_back({"cut inside the reserved lines", cutInside.substr(0, cutInside.size() / 2)});
  // Every cut of the stream, the last line included.
  for (std::size_t n = 783; n < good.size(); ++n)
    rows.push_back({"cut after line " + std::to_string(n),
                    join(Lines(good.begin(), good.begin() + static_cast<long>(n)))});

  for (const Row& r : rows) {
    // The screen is filled again before each row; otherwise it would be empty from the row before,
    // and expectCleared would pass without any clearing.
    fillCase();
    dialogs.messages.clear();
    dialogs.inputs.clear();
    {
      // The braces close the stream, so all bytes are in the file before it is opened.
      std::ofstream out(path("bad.brm"), std::ios::binary | std::ios::trunc);
      out << r.bytes;
    }
    open(path("bad.brm"));
    EXPECT_TRUE(shown("The case has been cleared.")) << r.name << ": " << dialogs.lastPrompt();
    expectCleared(r.name);
  }
}

TEST_F(CaseFileTest, ListsAtTheLimitOfTheFormatOpenWholeInTheirOrder) {
  // Installments and one expense category with 32,767 lines each, saved in reverse order.
  Lines lines;
  // The items run from 132767 down to 100001, all with six digits, so their order as text is their
  // order as numbers. The lists must come back ascending, which is why the expected lines below
  // are built from the reversed vector.
  for (int n = kMaxListLines; n >= 1; --n) lines.push_back("Item " + std::to_string(100000 + n));
  p.Form2.lists.installmentlist.store(lines);
  p.Form2.lists.expenselists[3].store(lines);
  save(path("full.brm"));
  clear(p);
  open(path("full.brm"));
  ASSERT_FALSE(shown("The case has been cleared.")) << dialogs.lastPrompt();
  Lines sorted(lines.rbegin(), lines.rend());
  EXPECT_EQ(p.Form2.lists.installmentlist.items(), sorted);
  EXPECT_EQ(p.Form2.lists.expenselists[3].items(), sorted);

  // One more line than the format holds.
  Lines file = common::readLines(path("full.brm"));
  std::size_t count = 784 + kAssetLists + kExpenseLists + kMaxListLines;  // its index
  ASSERT_EQ(file[count], " 32767 ");
  file[count] = " 32768 ";
  // One more item goes with the raised count, so that count and lines agree and the limit is the
  // only rule broken.
  file.insert(file.begin() + static_cast<long>(count) + 1, "Item 099999");
  common::writeLines(path("over.brm"), file);
  open(path("over.brm"));
  EXPECT_TRUE(shown("line " + std::to_string(count + 1))) << dialogs.lastPrompt();
  EXPECT_TRUE(shown("(\" 32768 \") is more than the 32,767 lines a list holds"))
      << dialogs.lastPrompt();
  expectCleared("a count beyond the limit");
}

TEST_F(CaseFileTest, DamagedVariantsOfASavedCaseAreRefusedNamingTheirLine) {
  fillCase();
  save(path("good.brm"));
  const Lines good = common::readLines(path("good.brm"));
  // An index from 0, so the count stands on line dependentCount + 1. With a third dependent put
  // in, the count of 2 takes two rows and the next, on line dependentCount + 4, is a dependent
  // where the empty line belongs. With one taken out, the count itself no longer fits, and its own
  // line is named.
  const std::size_t dependentCount = good.size() - 5;  // 2, two dependents, "", "end stream"
  ASSERT_EQ(good[dependentCount], " 2 ");
  // The returned lambda copies n and text, because it is called long after the parameters of set
  // are gone.
  auto set = [](int n, std::string text) { return [n, text](Lines& l) { l[n - 1] = text; }; };
  const std::string protectedLine = good[783 - 1];
  const std::string marker = casefile::kEscapeMarker;
  ASSERT_TRUE(casefile::isProtected(protectedLine) || protectedLine.empty());
  // Whole and of acceptable cost, so that the rows with a lower-case or shortened marker are
  // refused for the marker, and the row that cuts it to 50 characters for its length.
  const std::string hash =
      "$argon2id$v=19$m=65536,t=2,p=1$YMwI2O3ltOUZJZRUYLPfmQ$"
      "jM6wC2I0Qw99NaR2ryabgRGZNr7kNY6gIyN5R6skfWA";
  struct Row {
    const char* name;
    std::function<void(Lines&)> damage;
    int line;           // the line the message names
    const char* words;  // a part of the message
  };
  // A line missing from the fixed part moves "begin stream" from 784 to 783, and one too many
  // moves it to 785. The line named is then the first that does not hold its kind of value, such
  // as 82 or 89, and the words tell of the shift. In the other rows the damaged line is the one
  // named, apart from the rows where lines are split, added or removed.
  const Row rows[] = {
      {"a line missing in the fixed part", [](Lines& l) { l.erase(l.begin() + 49); }, 82,
       "stands on line 783: the file has 1 line(s) too few"},
      {"a line too many in the fixed part", [](Lines& l) { l.insert(l.begin() + 49, "extra"); }, 89,
       "stands on line 785: the file has 1 line(s) too many"},
      {"a lone CR in a name",
       [](Lines& l) {
         l[1] = "Zoë";
         l.insert(l.begin() + 2, "Müller");
       },
       4, "(wageincome1) holds \"Ana Núñez\", which is not an amount"},
      {"a wage of 1e308", set(4, "1e308"), 4, "which is not an amount"},
      {"a wage above the limit", set(4, "10000000.00"), 4, "Income exceeds program limits"},
      {"an override that is no amount", set(32, "-5"), 32, "which is not an amount"},
      {"a count beyond its choices", set(77, "16"), 77, "not a count from 0 to 15"},
      {"no children for support", set(89, "0"), 89, "not a count from 1 to 15"},
      {"a check box holding 7", set(97, " 7 "), 97, "no check-box value"},
      {"a check box holding a word", set(98, "yes"), 98, "no check-box value"},
      {"a number line holding a word", set(151, "split"), 151, "not a number"},
      {"begin stream in a reserved line", set(600, "begin stream"), 600, "a reserved line"},
      {"begin stream a line early", [](Lines& l) { l.erase(l.begin() + 599); }, 784,
       "stands on line 783"},
      {"the password marker with nothing after it", set(783, "BRMPW1:"), 783,
       "stands with nothing after it"},
      {"a lower-case password marker", set(783, "brmpw1:" + hash), 783, "without the marker"},
      {"a truncated password marker", set(783, "BRMPW" + hash), 783, "without the marker"},
      {"a protected password cut short", set(783, "BRMPW1:" + hash.substr(0, 50)), 783,
       "cut short or garbled"},
      {"a costly protected password",
       set(783,
           "BRMPW1:$argon2id$v=19$m=662700,t=3,p=1$YMwI2O3ltOUZJZRUYLPfmQ$"
           "jM6wC2I0Qw99NaR2ryabgRGZNr7kNY6gIyN5R6skfWA"),
       783, "more work (m=662700, t=3, p=1)"},
      {"garbage in the password line", set(783, "\x01\x02pass\x7f"), 783, "control characters"},
      {"an asset count that is a text", set(785, "Truck"), 785, "asset count on line 785"},
      {"a dependent too many",
       [&](Lines& l) { l.insert(l.begin() + static_cast<long>(dependentCount) + 2, "Third"); },
       static_cast<int>(dependentCount) + 4, "not the number of dependents"},
      {"a dependent too few",
       [&](Lines& l) { l.erase(l.begin() + static_cast<long>(dependentCount) + 2); },
       static_cast<int>(dependentCount) + 1, "not a number of lines the file holds"},
      {"no end stream", [](Lines& l) { l.back() = "end"; }, static_cast<int>(good.size()),
       "where the line \"end stream\" belongs"},
      // Counts as the writer gives them: digits alone, at most the lines a list holds.
      {"an asset count written with a plus", set(785, "+1"), 785, "(\"+1\") is no count"},
      {"a dependent count written with a plus", set(static_cast<int>(dependentCount) + 1, "+2"),
       static_cast<int>(dependentCount) + 1, "(\"+2\") is no count"},
      {"a dependent count beyond a list", set(static_cast<int>(dependentCount) + 1, " 32768 "),
       static_cast<int>(dependentCount) + 1, "more than the 32,767 lines a list holds"},
      // Values no typing gives, in texts.
      {"a name longer than its box", set(2, std::string(1 << 20, 'N')), 2,
       "longer than the 30 characters its box takes"},
      {"an escaped name longer than its box", set(3, marker + std::string(31, 'N') + "\\n"), 3,
       "longer than the 30 characters its box takes"},
      {"a lone surrogate in a name", set(2, marker + "Ana\\u{d800}"), 2,
       "the escape \\u{d800}, which stands for no character"},
      {"an escape beyond the characters", set(2, marker + "Ana\\u{110000}"), 2,
       "the escape \\u{110000}, which stands for no character"},
      {"an escape of a byte that is no number", set(2, marker + "Ana\\x{zz}"), 2,
       "the escape \\x{zz}, which stands for no character"},
      {"an escape of a byte that needs none", set(2, marker + "Ana\\x{41}"), 2,
       "the escape \\x{41}, which stands for no character"},
      {"an escape without its end", set(2, marker + "Ana\\u{41"), 2, "without its \"}\""},
      {"an escape this program never writes", set(2, marker + "Ana\\q"), 2,
       "\\q, which is no escape"},
      {"a backslash at the end of an escaped line", set(2, marker + "Ana\\"), 2,
       "\\, which is no escape"},
      {"a NUL in a name", set(3, std::string("Ana\0Smith", 9)), 3, "a NUL character"},
      {"an escaped NUL in a name", set(3, marker + "Ana\\u{0}"), 3, "a NUL character"},
      {"a lone surrogate in a dependent",
       set(static_cast<int>(dependentCount) + 2, marker + "Child\\u{dfff}"),
       static_cast<int>(dependentCount) + 2, "the escape \\u{dfff}"},
  };
  for (const Row& r : rows) {
    Lines file = good;
    r.damage(file);
    common::writeLines(path("bad.brm"), file);
    fillCase();
    dialogs.messages.clear();
    dialogs.inputs.clear();
    open(path("bad.brm"));
    // A damaged password line has to be refused before the user is asked for a password. The
    // prompts are emptied afterwards so that the next row sees just its own.
    EXPECT_TRUE(dialogs.inputPrompts.empty() || r.line != 783) << r.name << ": asked first";
    dialogs.inputPrompts.clear();
    // Kept in a named string because the match results point into it and would dangle with a
    // temporary.
    std::string prompt = dialogs.messages.empty() ? "" : dialogs.messages.front().prompt;
    std::smatch named;
    // Finds the first line number in the message, with "line" in either case since it may begin a
    // sentence. The ASSERT is needed because named[1] means nothing without a match.
    ASSERT_TRUE(std::regex_search(prompt, named, std::regex("[Ll]ine ([0-9]+)\\b")))
        << r.name << ": " << prompt;
    EXPECT_EQ(named[1], std::to_string(r.line)) << r.name << ": " << prompt;
    EXPECT_NE(prompt.find(r.words), std::string::npos) << r.name << ": " << prompt;
    EXPECT_NE(prompt.find("The case has been cleared."), std::string::npos) << r.name;
    expectCleared(r.name);
  }
}

// The number of a refusal tells a value of the wrong kind from one beyond the program's limit.
TEST_F(CaseFileTest, ARefusalNumbersAWrongKindApartFromAValueBeyondTheLimit) {
  save(path("good.brm"));
  const Lines good = common::readLines(path("good.brm"));
  struct Row {
    const char* name;
    int line;
    std::string text;
    int number;
  };
  const Row rows[] = {
      {"a wage above the limit", 4, "10000000.00", common::kInvalidValue},
      {"a wage that is no amount", 4, "Ana", common::kTypeMismatch},
      {"an override above the limit is no fault of its kind", 32, "99999999.9", 0},
      {"a count beyond its choices", 77, "16", common::kTypeMismatch},
  };
  for (const Row& r : rows) {
    Lines file = good;
    file[r.line - 1] = r.text;
    // Calls the reader directly, since the error number and the line are in its result and need
    // not be picked out of a message.
    casefile::ReadResult read = casefile::readCase(p, file);
    EXPECT_EQ(read.image.has_value(), r.number == 0) << r.name << ": " << read.message;
    EXPECT_EQ(read.errorNumber, r.number) << r.name;
    EXPECT_EQ(read.line, r.number ? r.line : 0) << r.name;
  }
}

TEST_F(CaseFileTest, NotesWrittenWithTheirLineBreaksAsTheyStandOpenWhole) {
  fillCase();
  p.Form1.Text1.setText("Zoë Müller");  // older versions wrote the code page alone
  save(path("good.brm"));
  Lines file = common::readLines(path("good.brm"));
  // As older versions wrote them: four lines where the notes stand, the last one
  // "begin stream" itself.
  file[382 - 1] = "First line";
  file.insert(file.begin() + 382, {"Second line\\with a backslash", "", "begin stream"});
  common::writeLines(path("older.brm"), file);
  clear(p);
  open(path("older.brm"));
  EXPECT_EQ(p.Form5.notes.str(), "First line\r\nSecond line\\with a backslash\r\n\r\nbegin stream");
  EXPECT_EQ(p.Form1.Text1.text(), "Zoë Müller");
  EXPECT_EQ(p.Form2.Text20.text(), "12.50");
  EXPECT_EQ(p.Form1.List2.rows(), (Lines{"Child one   01/02/2003", "Child two   04/05/2006"}));
  EXPECT_EQ(p.Form1.Label13.caption(), "Open file: " + path("older.brm"));

  // The same shift with anything else than the notes' own lines is damage, and so are
  // notes on several lines in a file that only this program writes, with escaped lines.
  file = common::readLines(path("good.brm"));
  // The extra line comes before the notes, so taking more lines into the notes cannot explain the
  // shift.
  file.insert(file.begin() + 300, "extra");
  common::writeLines(path("shifted.brm"), file);
  dialogs.messages.clear();
  open(path("shifted.brm"));
  EXPECT_TRUE(shown("The case has been cleared.")) << dialogs.lastPrompt();
  expectCleared("a line too many among the results");

  fillCase();  // "Zoë Łukasz-Müller": a name this program writes escaped
  save(path("escaped.brm"));
  file = common::readLines(path("escaped.brm"));
  // An escaped name marks the file as one of this program, which writes notes with line breaks as
  // a single escaped line. A second line below 382 is therefore an extra one.
  file[382 - 1] = "First line";
  file.insert(file.begin() + 382, "Second line");
  common::writeLines(path("escaped.brm"), file);
  dialogs.messages.clear();
  open(path("escaped.brm"));
  EXPECT_TRUE(shown("The case has been cleared.")) << dialogs.lastPrompt();
  expectCleared("notes on two lines beside an escaped name");
}

// A case whose notes stand on one line, as older versions wrote a note without line breaks:
// one line too many anywhere below the notes is damage, not a second line of the notes
// (which would shift the dates, the employers and the cash medical overrides by one).
TEST_F(CaseFileTest, ALineTooManyBelowPlainNotesIsRefusedNotTakenForNotes) {
  // The dates, employers and amounts below the notes get values of their own, so that a file read
  // one line off would put visible text in the wrong fields.
  p.Form5.notes = "Plain one-line note";
  p.Form5.pdob = "01/02/1970";
  p.Form5.rdob = "03/04/1972";
  p.Form5.pmdate = "05/06/1990";
  p.Form5.rmdate = "05/06/1990";
  p.Form5.pemp1city = "Des Moines";
  p.Form5.remp1city = "Ames";
  p.Form5.pemp1state = "IA";
  p.Form5.remp1state = "IA";
  p.Form11.Text9.setText("100.00");
  p.Form11.Text10.setText("50.00");
  save(path("plain.brm"));
  const Lines good = common::readLines(path("plain.brm"));
  ASSERT_EQ(good[382 - 1], "Plain one-line note");
  // The unchanged file must open first; otherwise the refusals below could have another cause than
  // the extra line.
  open(path("plain.brm"));
  ASSERT_EQ(p.Form1.Label13.caption(), "Open file: " + path("plain.brm")) << dialogs.lastPrompt();

  struct Row {
    const char* name;
    int after;         // the extra line follows this line
    std::string text;  // and holds this
  };
  const Row rows[] = {
      {"an empty line among the employers", 390, ""},
      {"an empty line among the reserved lines", 600, ""},
      {"a text among the reserved lines", 700, "stray"},
      {"a text among the dates", 383, "Call the client"},
  };
  for (const Row& r : rows) {
    Lines file = good;
    file.insert(file.begin() + r.after, r.text);
    common::writeLines(path("shifted.brm"), file);
    fillCase();
    dialogs.messages.clear();
    open(path("shifted.brm"));
    EXPECT_TRUE(shown("The case has been cleared.")) << r.name << ": " << dialogs.lastPrompt();
    EXPECT_TRUE(std::regex_search(dialogs.lastPrompt(), std::regex("[Ll]ine [0-9]+")))
        << r.name << ": " << dialogs.lastPrompt();
    expectCleared(r.name);
    // Not among the checks of expectCleared, and one of the fields that would hold a neighbour's
    // value if the extra line had been taken for notes.
    EXPECT_EQ(p.Form5.pdob.str(), "") << r.name;
  }
}

TEST_F(CaseFileTest, AMessageQuotesAtMostTwoHundredCharactersOfALine) {
  save(path("good.brm"));
  Lines file = common::readLines(path("good.brm"));
  // About a million digits with a letter at the end, so the text is no count and the message has
  // to quote it.
  file[785 - 1] = std::string(1 << 20, '7') + "x";
  common::writeLines(path("long.brm"), file);
  dialogs.messages.clear();
  open(path("long.brm"));
  ASSERT_FALSE(dialogs.messages.empty());
  const std::string& prompt = dialogs.messages.front().prompt;
  const std::string row(50, '7');
  // The quoted part is four rows of 50 characters, 200 in all, with line breaks between them and
  // "..." for the rest.
  EXPECT_NE(prompt.find("\"" + row + "\r\n" + row + "\r\n" + row + "\r\n" + row + "...\""),
            std::string::npos)
      << prompt;
  EXPECT_LT(prompt.size(), 1000u) << prompt.substr(0, 1000);
}

TEST_F(CaseFileTest, TheFailureMessageNamesTheLine) {
  save(path("good.brm"));
  Lines file = common::readLines(path("good.brm"));
  // Far more rows than the file has lines left, so the count itself is refused and its line named.
  file[790 - 1] = " 500 ";
  common::writeLines(path("bad.brm"), file);
  open(path("bad.brm"));
  EXPECT_TRUE(shown("line 790")) << dialogs.lastPrompt();
  EXPECT_TRUE(shown(program.userp + "--" + path("bad.brm")));
}

// What cannot be a case file is refused before it is read, so that nothing waits on it or
// fills the memory with it, and the case on screen stays as it was: a device, a named pipe,
// a folder, a file larger than any case the program writes, and a link to each.
TEST_F(CaseFileTest, WhatCannotBeACaseFileIsRefusedUnreadAndTheCaseStays) {
  const std::string pipe = path("pipe.brm"), big = path("big.brm"), folder = path("folder.brm");
  // Nothing ever writes to this pipe, so a plain opening for reading would wait for ever and the
  // test would hang instead of fail.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(folder);
  {
    // 1.5 GB that take no room on the disk.
    int fd = ::open(big.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    // Sets the length without writing data. 1536 × 1024 × 1024 is 1,610,612,736, the number the
    // message has to show.
    ASSERT_EQ(::ftruncate(fd, 1536L * 1024 * 1024), 0);
    ::close(fd);
  }
  struct Row {
    std::string file;
    const char* why;
  };
  std::vector<Row> rows = {{"/dev/zero", "a device"},
                           {"/dev/urandom", "a device"},
                           {pipe, "a named pipe"},
                           {folder, "a folder"},
                           {big, "1,610,612,736 bytes, more than"}};
  // The number of rows is taken before the loop, because the loop adds a row for each link;
  // compared with rows.size() it would go on making links to links.
  for (std::size_t n = 0, plain = rows.size(); n < plain; ++n) {
    std::string link = path("link" + std::to_string(n) + ".brm");
    fs::create_symlink(rows[n].file, link);
    rows.push_back({link, rows[n].why});
  }
  fillCase();
  save(path("full.brm"));
  for (bool commandLine : {false, true}) {
    for (const Row& r : rows) {
      std::string name = r.file + (commandLine ? " on the command line" : " from the dialog");
      // Each row starts from the same opened case, so that the name, the two children and the
      // caption checked below can be told from a cleared screen.
      open(path("full.brm"));
      ASSERT_EQ(p.Form1.Label13.caption(), "Open file: " + path("full.brm"));
      dialogs.messages.clear();
      if (commandLine) {
        // At 0 the next OPEN takes the file from commandLineText instead of the dialog. An opening
        // uses the command line up and leaves 1 here, so it must be set back for each row.
        p.Form1.files.commandline = 0;
        p.Form1.files.commandLineText = r.file;
        p.Form1.Command10.press();
      } else {
        open(r.file);
      }
      EXPECT_TRUE(shown(r.why)) << name << ": " << dialogs.lastPrompt();
      EXPECT_TRUE(shown("The case on screen is unchanged."))
          << name << ": " << dialogs.lastPrompt();
      EXPECT_EQ(p.Form1.Text1.text(), "Zoë Łukasz-Müller") << name;
      EXPECT_EQ(p.Form1.List2.listCount(), 2) << name;
      EXPECT_EQ(p.Form1.Label13.caption(), "Open file: " + path("full.brm")) << name;
      EXPECT_EQ(p.Form1.silentload.num(), 0) << name;
    }
  }
}

TEST_F(CaseFileTest, AMissingFileOnTheCommandLineIsNotFound) {
  fillCase();
  p.Form1.files.commandLineText = path("missing.brm");
  p.Form1.Command10.press();
  EXPECT_EQ(dialogs.lastPrompt(), path("missing.brm") + "  -  NOT FOUND")
      << "the path as it is: in capitals it would name another file";
  expectCleared("missing file");
  // The command line is used up even though its file was not found, so the next press does not try
  // the same path again.
  EXPECT_EQ(p.Form1.files.commandline.num(), 1);
  EXPECT_TRUE(dialogs.fileRequests.empty()) << "the command line needs no dialog";
  // Once used, OPEN shows the dialog again.
  p.Form1.Command10.press();
  EXPECT_EQ(dialogs.fileRequests.size(), 1u);
}

TEST_F(CaseFileTest, AFileOfTheOldDosProgramIsRefusedFromTheDialog) {
  common::writeLines(path("dos.dat"), Lines(235, "x"));
  // This refusal leaves the case on screen, unlike that of a damaged file, so the name must still
  // be there afterwards.
  p.Form1.Text1.setText("Kept");
  open(path("dos.dat"));
  EXPECT_TRUE(shown("This file was produced by the Brindlemark DOS program"));
  EXPECT_EQ(p.Form1.Text1.text(), "Kept");
}

TEST_F(CaseFileTest, SavingNamesTheFileAndAsksBeforeReplacingOne) {
  struct Row {
    const char* name;
    std::string chosen, savedAs;
    bool renamedMessage;
  };
  // The extensions are compared with their case: ".dat" is replaced, but ".DAT" counts as part of
  // the name and gets ".brm" behind it. The message about renaming appears whenever the name
  // changed.
  const Row rows[] = {
      {"no extension gets .brm", "case", "case.brm", true},
      {".dat becomes .brm", "old.dat", "old.brm", true},
      {"upper-case extensions are not recognised", "up.DAT", "up.DAT.brm", true},
      {".brm stays", "same.brm", "same.brm", false},
  };
  for (const Row& r : rows) {
    dialogs.messages.clear();
    save(path(r.chosen));
    EXPECT_TRUE(fs::exists(path(r.savedAs))) << r.name;
    EXPECT_EQ(shown("The file name will be saved with the extension BRM."), r.renamedMessage)
        << r.name;
  }
  EXPECT_FALSE(fs::exists(path("old.dat")));

  std::string before = common::readLines(path("same.brm"))[1];
  p.Form1.Text1.setText("Changed");
  dialogs.answers = {Answer::No};
  save(path("same.brm"));
  EXPECT_TRUE(shown("aready exists."));
  EXPECT_EQ(common::readLines(path("same.brm"))[1], before) << "No leaves the file";
  dialogs.answers = {Answer::Yes};
  save(path("same.brm"));
  EXPECT_EQ(common::readLines(path("same.brm"))[1], "Changed");
}

TEST_F(CaseFileTest, AFailedSaveSaysSoAndLeavesTheOldFile) {
  save(path("kept.brm"));
  Lines before = common::readLines(path("kept.brm"));
  dialogs.messages.clear();
  save(path("no such folder/case.brm"));
  EXPECT_TRUE(shown("has not been saved")) << dialogs.lastPrompt();
  EXPECT_TRUE(shown("the folder does not exist")) << dialogs.lastPrompt();
  EXPECT_FALSE(shown("has been saved"));
  EXPECT_EQ(common::readLines(path("kept.brm")), before);
}

TEST_F(CaseFileTest, SavingToALinkUpdatesTheFileItLeadsToAndKeepsTheLink) {
  fs::create_directory(path("2009"));
  save(path("2009/Smith.brm"));
  // A relative target is resolved from the folder of the link, so this leads to the file saved
  // just before.
  fs::create_symlink("2009/Smith.brm", path("Smith.brm"));
  fillCase();
  dialogs.messages.clear();
  dialogs.answers = {Answer::Yes};  // overwrite
  save(path("Smith.brm"));
  EXPECT_TRUE(shown("has been saved")) << dialogs.lastPrompt();
  // A save that put a new file under the chosen name would leave a plain file here and the old
  // case in 2009. Opening the target by its own path then shows that the new case went there.
  EXPECT_TRUE(fs::is_symlink(path("Smith.brm")));
  clear(p);
  open(path("2009/Smith.brm"));
  EXPECT_EQ(p.Form1.Text1.text(), "Zoë Łukasz-Müller");
}

TEST_F(CaseFileTest, ACaseFileMadeReadOnlyIsNotReplaced) {
  fillCase();
  save(path("kept.brm"));
  const Lines before = common::readLines(path("kept.brm"));
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // The folder stays writable, so a new file could still be put in this one's place. The save has
  // to go by the mode of the file itself, and must leave both its lines and its mode as they were.
  fs::permissions(path("kept.brm"), readOnly);
  p.Form1.Text1.setText("Changed");
  dialogs.messages.clear();
  dialogs.answers = {Answer::Yes};  // overwrite
  save(path("kept.brm"));
  EXPECT_TRUE(shown("has not been saved")) << dialogs.lastPrompt();
  EXPECT_TRUE(shown("access is refused")) << dialogs.lastPrompt();
  EXPECT_FALSE(shown("has been saved"));
  EXPECT_EQ(common::readLines(path("kept.brm")), before);
  EXPECT_EQ(fs::status(path("kept.brm")).permissions() & fs::perms::all, readOnly);
}

TEST_F(CaseFileTest, CaseFilesAreReadableByTheirOwnerAlone) {
  // A case holds social security numbers: whatever stood there before, only the user may
  // read the saved file, unless the user had made it stricter still.
  struct Row {
    const char* name;
    std::optional<fs::perms> before;  // nullopt: a new file
    fs::perms after;
  };
  const fs::perms owner = fs::perms::owner_read | fs::perms::owner_write;
  // The mode after the save is what the old one and 0600 have in common: 0644 and 0660 become
  // 0600, while 0200 stays 0200 and gains no right to read. A new file gets 0600.
  const Row rows[] = {
      {"a new file", std::nullopt, owner},
      {"a file every user could read", owner | fs::perms::group_read | fs::perms::others_read,
       owner},
      {"a file its group could read and write",
       owner | fs::perms::group_read | fs::perms::group_write, owner},
      {"a file already the owner's alone", owner, owner},
      {"a file the owner may only write", fs::perms::owner_write, fs::perms::owner_write},
  };
  fillCase();
  for (const Row& r : rows) {
    const std::string file = path(std::string(r.name) + ".brm");
    if (r.before) {
      // Stands there with its mode set before the save, so the save meets an existing file and
      // asks the question answered below.
      common::writeLines(file, {"TBRM09"});
      fs::permissions(file, *r.before);
    }
    dialogs.messages.clear();
    dialogs.answers = {Answer::Yes};  // overwrite
    save(file);
    EXPECT_TRUE(shown("has been saved")) << r.name << ": " << dialogs.lastPrompt();
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, r.after) << r.name;
  }

  // Through a symbolic link: the file it leads to, which the link keeps leading to.
  fs::create_directory(path("2009"));
  common::writeLines(path("2009/Linked.brm"), {"TBRM09"});
  // Mode 0744: the owner's right to execute goes as well as the reading by others, which leaves
  // 0600.
  fs::permissions(path("2009/Linked.brm"),
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  fs::create_symlink("2009/Linked.brm", path("Linked.brm"));
  dialogs.answers = {Answer::Yes};
  save(path("Linked.brm"));
  EXPECT_TRUE(fs::is_symlink(path("Linked.brm")));
  EXPECT_EQ(fs::status(path("2009/Linked.brm")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(CaseFileTest, SavingNamesTheFileAsItIs) {
  // In capitals the path would name another file.
  fs::create_directory(path("cases"));
  const std::string chosen = path("cases/Harrington"), saved = chosen + ".brm";
  save(chosen);
  ASSERT_GE(dialogs.messages.size(), 2u);
  // The first message tells of the added extension and the last one of the save. Both must carry
  // the path with its letters as chosen.
  EXPECT_EQ(dialogs.messages[0].prompt,
            "The file name will be saved with the extension BRM.\r\n\r\nYour data file has "
            "been renamed to " +
                saved);
  EXPECT_EQ(dialogs.lastPrompt(), "The file  " + saved + "  has been saved");

  dialogs.messages.clear();
  dialogs.answers = {Answer::No};
  save(saved);
  EXPECT_EQ(dialogs.lastPrompt(), "The file " + saved +
                                      " aready exists.\r\n\r\nAre you absolutely sure you "
                                      "want to overwrite it?");

  dialogs.messages.clear();
  save(path("no such folder/Harrington.brm"));
  // Compares the beginning of the message alone, since the reason for the failure follows it.
  EXPECT_EQ(dialogs.lastPrompt().rfind(
                "The file  " + path("no such folder/Harrington.brm") + "  has not been saved.", 0),
            0u)
      << dialogs.lastPrompt();
}

TEST_F(CaseFileTest, SavingRemembersTheFolderSavedTo) {
  fs::create_directories(path("first"));
  fs::create_directories(path("elsewhere"));
  ASSERT_TRUE(p.Form1.files.setFolder(path("first")));
  save(path("elsewhere/Moved.brm"));
  // dirPath has no slash at its end, so the one that path() was given is cut off for the
  // comparison. The same text is what the file for the last folder holds.
  EXPECT_EQ(p.Form1.files.dirPath, path("elsewhere/").substr(0, path("elsewhere/").size() - 1));
  EXPECT_EQ(readLastFolder(p.userp), p.Form1.files.dirPath) << "the next start opens there";
  EXPECT_EQ(p.Form1.File1.rows(), Lines{"Moved.brm"});

  // A save that fails leaves the folder where it was.
  save(path("no such folder/Lost.brm"));
  EXPECT_EQ(readLastFolder(p.userp), path("elsewhere/").substr(0, path("elsewhere/").size() - 1));
}

TEST_F(CaseFileTest, ACancelledConfirmationSavesNothing) {
  p.Form1.Check21.setValue(1);
  // The password is typed once and the confirmation cancelled. That stops the save, since nothing
  // shows that the password was typed as meant.
  dialogs.inputs = {"pw", std::nullopt};
  save(path("none.brm"));
  EXPECT_TRUE(shown("The file has not been saved"));
  EXPECT_FALSE(fs::exists(path("none.brm")));
  // Cancel at the first prompt has another meaning than at the second: the case is saved, with an
  // empty password line.
  dialogs.inputs = {std::nullopt};  // Cancel at the first prompt skips the password
  save(path("open.brm"));
  EXPECT_EQ(common::readLines(path("open.brm"))[783 - 1], "");
}

}  // namespace
}  // namespace brm
