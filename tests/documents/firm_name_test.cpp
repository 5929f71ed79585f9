// The user's law firm name from the start-up to every document: the setting file, the firm
// line remembered in brmmem.txt, the configuration window's box, and what the cover page,
// both worksheets, the affidavit, the About window and the Law Firm page show.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/config_window.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "app/startup.h"
#include "caseinfo/case_info_window.h"
#include "common/text_file.h"
#include "fakes.h"
#include "help/about_window.h"
#include "input/main_screen.h"

namespace brm::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The firm names the rows use; a document's attorney block names one of them or none.
const char* const kFirms[] = {"Old Firm LLC", "Hart & Lee", "Hart, Lee & Moss"};

// What follows "Prepared by " in a document, up to the end of its line or paragraph.
std::string preparedBy(const std::string& rtf) {
  const std::string mark = "Prepared by ";
  const std::size_t at = rtf.find(mark);
  if (at == std::string::npos) return "(no Prepared by line)";
  const std::size_t from = at + mark.size();
  return rtf.substr(from, rtf.find_first_of("\\\r", from) - from);
}

// The firm the signature block prints on its own line: "\tab <firm>\par".
std::string attorneyFirm(const std::string& rtf) {
  for (const char* firm : kFirms)
    if (rtf.find(std::string("\\tab ") + firm + "\\par") != std::string::npos) return firm;
  return "";
}

struct Shown {
  std::string form1Attorney, form1Prepared, form2Attorney, form2Prepared, coverAttorney,
      coverPrepared, affidavitPrepared, about, lawFirmPage, rememberedAfterForm1,
      rememberedAfterRemember, setting;
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << "form 1: " << s.form1Attorney << " / " << s.form1Prepared
             << "; form 2: " << s.form2Attorney << " / " << s.form2Prepared
             << "; cover: " << s.coverAttorney << " / " << s.coverPrepared
             << "; affidavit: " << s.affidavitPrepared << "; about: " << s.about
             << "; law firm page: " << s.lawFirmPage
             << "; brmmem after form 1: " << s.rememberedAfterForm1
             << ", after Remember This: " << s.rememberedAfterRemember
             << "; setting file: " << s.setting;
}

struct FirmRun : ProgramFixture {
  Form1& m = program.Form1;
  Form5& r = program.Form5;

  // brmmem.txt with `firm` on its third line, or no file.
  void rememberFirm(const std::optional<std::string>& firm) {
    if (!firm) return;
    common::writeLines(program.userp + kRememberedFile,
                       {"Polk", "Ann Lee", *firm, "100 Court Ave", "Des Moines", "IA", "50309",
                        "515-555-0100", "20", "Des Moines", "50309", "515-555-0199", "AT0001", ""});
  }
  std::string rememberedFirm() { return common::readLines(program.userp + kRememberedFile).at(2); }
  std::string document(int menuRow) {
    m.List4.setListIndex(menuRow);
    return r.fhh.str();
  }
  // Types `text` over the configuration window's firm box and closes the window.
  void typeFirm(const std::string& text) {
    Form17& c = program.Form17;
    m.userKey(forms::key::F2, forms::key::AltMask);
    ASSERT_TRUE(c.visible());
    ASSERT_TRUE(c.Text2.setFocus());
    c.Text2.selStart = 0;
    c.Text2.selLength = static_cast<int>(c.Text2.text().size());
    c.userType(text.empty() ? "\b" : text);
    c.userClick(c.Command1);
  }
};

TEST(FirmName, FromTheStartUpToEveryDocument) {
  struct Row {
    const char* name;
    std::optional<std::string> settingFile;  // nullopt: none yet
    std::optional<std::string> remembered;   // brmmem.txt's firm line; nullopt: no file
    std::optional<std::string> typed;        // typed in the configuration window
    Shown shown;
  };
  const std::string none = std::string("Law Firm Name:\r\n") + kWhereTheFirmIsEntered;
  const Row rows[] = {
      {"an empty setting prints no firm and keeps the remembered one",
       "",
       "Old Firm LLC",
       std::nullopt,
       {"Old Firm LLC", "", "Old Firm LLC", "", "", "", "", none, "", "Old Firm LLC",
        "Old Firm LLC", ""}},
      {"a set firm name is printed everywhere and stands over an older remembered line",
       "Hart & Lee",
       "Old Firm LLC",
       std::nullopt,
       {"Hart & Lee", "Hart & Lee", "Hart & Lee", "Hart & Lee", "Hart & Lee", "Hart & Lee",
        "Hart & Lee", "Law Firm Name:\r\nHart & Lee", "Hart & Lee", "Old Firm LLC", "Hart & Lee",
        "Hart & Lee"}},
      {"a name changed in the configuration window takes effect at once",
       "Hart & Lee",
       "Hart & Lee",
       "Hart, Lee & Moss",
       {"Hart, Lee & Moss", "Hart, Lee & Moss", "Hart, Lee & Moss", "Hart, Lee & Moss",
        "Hart, Lee & Moss", "Hart, Lee & Moss", "Hart, Lee & Moss",
        "Law Firm Name:\r\nHart, Lee & Moss", "Hart, Lee & Moss", "Hart & Lee", "Hart, Lee & Moss",
        "Hart, Lee & Moss"}},
      {"a name emptied in the configuration window leaves the remembered firm",
       "Hart & Lee",
       "Hart & Lee",
       "",
       {"Hart & Lee", "", "Hart & Lee", "", "", "", "", none, "", "Hart & Lee", "Hart & Lee", ""}},
      {"the first start takes the remembered firm over",
       std::nullopt,
       "Old Firm LLC",
       std::nullopt,
       {"Old Firm LLC", "Old Firm LLC", "Old Firm LLC", "Old Firm LLC", "Old Firm LLC",
        "Old Firm LLC", "Old Firm LLC", "Law Firm Name:\r\nOld Firm LLC", "Old Firm LLC",
        "Old Firm LLC", "Old Firm LLC", "Old Firm LLC"}},
      {"a user's very first start has no firm yet",
       std::nullopt,
       std::nullopt,
       std::nullopt,
       {"", "", "", "", "", "", "", none, "", "  ", "", ""}},
  };
  for (const Row& row : rows) {
    FirmRun f;
    f.writeProgramFile("brmnoc.txt", scheduleFixture(50, 20000));
    f.rememberFirm(row.remembered);
    if (row.settingFile) common::writeLines(f.program.userp + kFirmNameFile, {*row.settingFile});
    ASSERT_TRUE(startup(f.program, "")) << row.name;
    f.m.show();
    f.m.userClick(f.m.Command21);  // About stays open while the name changes
    f.m.show();
    if (row.typed) f.typeFirm(*row.typed);
    f.m.Text1.setText("John Doe");
    f.m.Text2.setText("Mary Doe");
    f.m.Text3.setText("52000.00");
    f.m.Text4.setText("31000.00");
    f.m.Combo13.setText("2");
    f.r.represent = "Petitioner";

    Shown s;
    const std::string form1 = f.document(0);
    s.form1Attorney = attorneyFirm(form1);
    s.form1Prepared = preparedBy(form1);
    s.rememberedAfterForm1 = f.rememberedFirm();
    const std::string form2 = f.document(1);
    s.form2Attorney = attorneyFirm(form2);
    s.form2Prepared = preparedBy(form2);
    const std::string cover = f.document(2);
    s.coverAttorney = attorneyFirm(cover);
    s.coverPrepared = preparedBy(cover);
    s.affidavitPrepared = preparedBy(f.document(3));
    s.about = f.program.Form12.Label2.caption();

    Form4& info = f.program.Form4;
    f.m.show();
    f.m.userClick(f.m.Command24);
    info.userPick(info.List1, 6);
    s.lawFirmPage = info.Text1(1).text();
    info.Text1(1).setFocus();
    info.List1.setFocus();  // the locked box is left
    info.userClick(info.Command1(4));
    s.rememberedAfterRemember = f.rememberedFirm();
    s.setting = common::readLines(f.program.userp + kFirmNameFile).at(0);
    EXPECT_EQ(s, row.shown) << row.name;
    EXPECT_TRUE(f.program.Form12.loaded()) << row.name;
  }
}

// A name with the code page's own letters comes back from the setting file as typed.
TEST(FirmName, TheSettingFileKeepsTheNameAsTyped) {
  FirmRun f;
  f.writeProgramFile("brmnoc.txt", scheduleFixture(50, 20000));
  ASSERT_TRUE(startup(f.program, ""));
  f.m.show();
  f.typeFirm("Müller & Søn, P.C.");
  EXPECT_EQ(readFirmName(f.program.userp), "Müller & Søn, P.C.");
  FirmRun next;
  fs::copy_file(f.program.userp + kFirmNameFile, next.program.userp + kFirmNameFile);
  readFirmSetting(next.program);
  EXPECT_EQ(next.m.firmname.str(), "Müller & Søn, P.C.");
}

}  // namespace
}  // namespace brm::test
