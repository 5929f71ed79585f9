// Writes the seed corpora of the fuzz targets with the program's own writers and its shipped
// data: fuzz_make_seeds <source folder>. Run it again when a file format changes, and commit
// fuzz/corpus/.

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "affidavit/affidavit_window.h"
#include "analysis/split_window.h"
#include "app/program.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "casefile/case_commands.h"
#include "casefile/case_file.h"
#include "casefile/case_lines.h"
#include "casefile/password.h"
#include "caseinfo/lawyer_list.h"
#include "common/rtf_builder.h"
#include "common/settings_file.h"
#include "common/text_file.h"
#include "fuzz_support.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"
#include "preview/preview_settings.h"
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Set once in main before the first seed is written; seed() resolves every target folder against
// it.
fs::path corpus;

// Binary mode keeps CR LF pairs and high bytes as they are. A file that cannot be opened reads as
// "".
std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A seed of the same name is overwritten, but nothing is deleted: after a rename the old file
// stays in the corpus.
void seed(const char* target, const std::string& name, const std::string& bytes) {
  fs::create_directories(corpus / target);
  brm::fuzz::writeFile((corpus / target / name).string(), bytes);
}

// Takes the detour through a file so that the seed holds exactly the bytes common::writeLines
// produces, line ends and encoding included.
void seedLines(const char* target, const std::string& name, const Lines& lines) {
  brm::test::TempDir temp;
  common::writeLines(temp.str() + name, lines);
  seed(target, name, read(temp.str() + name));
}

// A case with something in every kind of place the file holds.
void fillCase(brm::Program& p) {
  p.Form1.Text1.setText("Zoë Müller");
  // The Ł lies outside Windows-1252, while the accented letters of the first name lie inside it,
  // so the case holds both kinds of text.
  p.Form1.Text2.setText("Ana Núñez Łukasz");
  p.Form1.Text3.setText("45000.00");
  p.Form1.Text4.setText("30000.00");
  p.Form1.Text11.setText("120.00");
  p.Form1.Combo13.setText("2");
  p.Form1.Check4.setValue(1);
  p.Form11.Text31.setText("1500.00");
  p.Form11.Check1.setValue(1);
  p.Form7.Text1.setText("Energy credit");
  p.Form7.Text2.setText("250.00");
  p.Form7.Combo1.setText("2");
  p.Form5.notes = "First line\r\nSecond line\r\n\r\nLast";
  p.Form5.pname = "Zoë";
  p.Form5.county = "Polk";
  p.Form2.Text20.setText("12.50");
  p.Form2.Label3.setCaption("VEHICLES");
  // The rows are padded by hand so that the amounts line up on the right. The item readers work by
  // column, so keep the spacing when changing a text.
  p.Form2.List2.addItem("Truck                                 5000.00     1000.00");
  p.Form2.List2.addItem("Car                                   3000.00        0.00");
  // Each group sets its caption and rows first and calls its store method last.
  p.Form2.storeassets();
  p.Form2.Label15.setCaption("Household Expenses");
  p.Form2.List3.addItem("Rent                          800.00");
  p.Form2.storeexpenses();
  p.Form2.Label16.setCaption("Installments");
  p.Form2.List4.addItem("Bank loan                        150.00      3000.00");
  p.Form2.storeinstallments();
  p.Form1.List2.addItem("Child one   01/02/2003");
  p.Form1.List2.addItem("Child two   04/05/2006");
}

// All the case seeds come from one program whose state builds up from step to step, so moving a
// step changes the seeds after it.
void caseSeeds() {
  brm::test::ProgramFixture f;
  f.writeProgramFile("brmnoc.txt", brm::test::scheduleFixture());
  brm::Program& p = f.program;
  brm::clear(p);
  seedLines("casefile", "cleared.brm", brm::casefile::writeCase(p, ""));
  fillCase(p);
  // Runs before the save so that the result lines in the file belong to the filled case; it needs
  // the schedule written above.
  p.Form5.calc();
  Lines full = brm::casefile::writeCase(p, "");
  seedLines("casefile", "full.brm", full);
  // The target leaves a protected password unanswered, so this seed exercises the check of that
  // line rather than the opened case.
  seedLines("casefile", "protected.brm",
            brm::casefile::writeCase(p, brm::casefile::protectPassword("s3cret")));
  Lines plain = full;
  // kPasswordLine counts from 1, the vector from 0. The target types a plain password as it
  // stands, so the trailing blank has to survive the reading.
  plain[brm::casefile::kPasswordLine - 1] = "Old Pass ";
  seedLines("casefile", "plain-password.brm", plain);
  // Notes as older versions wrote them: with their line breaks as they stand, in a case
  // whose texts the code page holds (older versions wrote no other).
  p.Form1.Text2.setText("Ana Núñez");
  Lines older = brm::casefile::writeCase(p, "");
  older[382 - 1] = "First line";
  older.insert(older.begin() + 382, {"Second line", "", "Last"});
  seedLines("casefile", "older-notes.brm", older);
  // Saved while the split custody window is open: opening takes split custody up again.
  p.Form1.Command20.press();
  // List rows count from 0, so this chooses the second one.
  p.Form19.Combo2.setListIndex(1);
  seedLines("casefile", "split.brm", brm::casefile::writeCase(p, ""));
}

void rtfSeeds(const fs::path& source) {
  seed("rtf", "confidentialform.rtf", read(source / "data" / "confidentialform.rtf"));
  common::RtfBuilder doc;
  doc.header({}).crlf();
  // The stops are listed out of ascending order, 8800 before 4000.
  doc.pard({common::TabStop::right(8800), common::TabStop::centre(4000)})
      .plain()
      .b()
      .text("TOTAL:")
      .b0()
      .tab()
      .text("$1,234.56")
      .par()
      .crlf();
  // Braces and backslashes are RTF syntax, so this text depends on being escaped. The page break
  // below leaves the last paragraph on a page of its own.
  doc.pard()
      .qc()
      .plain(24)
      .ul()
      .text("Zoë Müller {x} \\ Łukasz")
      .ulnone()
      .lineBreak()
      .text("€")
      .par()
      .gap()
      .page()
      .crlf();
  doc.pard().plainOnly().i().text("last page").par().end().crlf();
  seed("rtf", "built.rtf", common::rtfFileBytes(doc.str()));
  common::RtfHeader coloured;
  coloured.colours = {0xFF0000, 0x0000FF};
  coloured.oneLine = true;
  common::RtfBuilder colours;
  colours.header(coloured).pard().plain().cf(1).text("red ").cf(2).text("blue").par().end();
  seed("rtf", "colours.rtf", common::rtfFileBytes(colours.str()));
  const std::string fragments =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}\n"
      "\\margl1800\\margr1800\\pard\\tx720\\tqr\\tx5000 a\\tab b\\tab\\f1\\fs20 c\\par\n"
      "\\pard\\qc \\u8364?\\'e9\\~x\\_y{\\*\\unknown skipped}\\line z\\par}";
  seed("rtf", "fragments.rtf", fragments);
  richtext::ReadResult read = richtext::readRtf(fragments);
  // The same fragments after one pass through reader and writer, so the corpus also holds the
  // writer's own form of them.
  seed("rtf", "written.rtf", richtext::writeRtf(read.document));
}

// The target copies each seed into all its settings files at once, so a seed's name only tells
// which format it has.
void settingsSeeds() {
  brm::test::ProgramFixture f;
  brm::Program& p = f.program;
  const std::string& userp = p.userp;
  for (auto* field : brm::rememberedFields(p.Form5)) *field = "Polk";
  // Set after the loop so that it keeps a value of its own even if the loop has filled it.
  p.Form5.lawyername = "Ann Lawyer";
  brm::remember(p);
  seed("settings", "brmmem.txt", read(userp + brm::kRememberedFile));
  common::writeSettingsNumber(userp + "one.txt", 1);
  seed("settings", "number-one.txt", read(userp + "one.txt"));
  common::writeSettingsNumber(userp + "colour.txt", 14745599);
  seed("settings", "colour-number.txt", read(userp + "colour.txt"));
  // Reuses the scratch file, which is possible because the number form has already been read into
  // its seed. &H is the hexadecimal prefix of Visual Basic.
  common::writeSettingsLines(userp + "colour.txt", {"&H00F0F0FF"});
  seed("settings", "colour-text.txt", read(userp + "colour.txt"));
  // A folder of the run itself: the folder list shows the same folders at every run.
  brm::writeLastFolder(userp, ".");
  seed("settings", "brm2009f.ini", read(userp + brm::kLastFolderFile));
  brm::writeViewFont(userp, {"Arial", 120});
  seed("settings", "brmtxfont.txt", read(userp + brm::kViewFontFile));
  brm::writePlacement(userp, {120, 240, 12000, 9000});
  seed("settings", "brm-viewsize.txt", read(userp + brm::kViewSizeFile));
  brm::writeLawyerPins(userp, {{"Ann Lawyer", "1234"}, {"Bob Counsel", "98-76"}});
  seed("settings", "brm-lawyerpins.txt", read(userp + brm::kLawyerPinsFile));
  // This list and the sites are literals, so their CR LF line ends are spelled out. The names are
  // not in alphabetical order, and a blank line ends the list.
  seed("settings", "brm-lawyers.txt", "Bob Counsel\r\nAnn Lawyer\r\n\r\n");
  seed("settings", "brmsites.txt", "https://www.example.org\r\nhttps://2009.example.org\r\n");
}

// The target gives one input to all four readers, so each of these files also meets the three it
// was not made for.
void shippedSeeds(const fs::path& source) {
  for (const char* name : {"brmsrtx.txt", "brmhelp.txt", "affhelp.txt", "confidentialform.rtf"})
    seed("shipped", name, read(source / "data" / name));
}

void scheduleSeeds(const fs::path& source) {
  seed("schedule", "brmnoc.txt", read(source / "data" / "brmnoc.txt"));
  // A generated schedule with its own arguments, where the case seeds use the defaults.
  seed("schedule", "small.txt", brm::test::scheduleFixture(2000, 12000));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <source folder>\n", argv[0]);
    return 2;
  }
  // Must precede the application object, which picks its platform plugin when constructed;
  // offscreen lets the run do without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const fs::path source = argv[1];
  corpus = source / "fuzz" / "corpus";
  caseSeeds();
  rtfSeeds(source);
  settingsSeeds();
  shippedSeeds(source);
  scheduleSeeds(source);
  std::printf("seeds written to %s\n", corpus.c_str());
  return 0;
}
