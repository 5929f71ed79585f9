/*
 * Empties, saves and opens the case held in the program's windows. Opening first reads and parses
 * the file into an image without touching the windows, then clears the old case, checks the
 * password and puts the image in place in stages, with a final recalculation. Saving runs the
 * other way: it settles the name, the overwriting and the password before the windows are turned
 * into lines and written. Both commands share the main screen's file panel and its folder, and
 * clearing serves starting over as well as opening.
 */
#include "casefile/case_commands.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <new>

#include "affidavit/affidavit_window.h"
#include "analysis/children_table.h"
#include "analysis/split_custody.h"
#include "app/program.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "casefile/case_file.h"
#include "casefile/case_lines.h"
#include "casefile/password.h"
#include "common/error.h"
#include "common/text_file.h"
#include "common/trim.h"
#include "engine/steps.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;

namespace {

constexpr const char* kFilter = "Brindlemark Files (*.brm)|*.brm|All Files (*.*)|*.*";

// The length test comes first because the subtraction is unsigned and would wrap round for a text
// shorter than the tail. Case counts: "A.BRM" does not end in ".brm".
bool endsWith(const std::string& text, const char* tail) {
  std::string t(tail);
  return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
}

// The three loading flags hold off recalculation while a file is put in place; they are
// back at 0 on every way out of an opening.
struct LoadingFlags {
  Form1& f;
  explicit LoadingFlags(Form1& form) : f(form) {}
  // Runs on a plain return and on an exception alike, so an early exit in openCase needs no
  // resetting of its own.
  ~LoadingFlags() {
    f.oold = 0;
    f.f7old = 0;
    f.silentload = 0;
  }
};

}  // namespace

// Puts the windows back to an empty case. The order matters: fields are blanked first, remembered
// details are read next, and the band rules and the calculation come last so that they work on the
// final values. It can throw, and both callers catch that.
void clear(Program& p) {
  Form1& f = p.Form1;
  Form5& r = p.Form5;
  splitCleared(p);
  // Main screen inputs, choice boxes and flag boxes (their own defaults), the dependents.
  f.setInputDefaults();
  for (common::Variant* v :
       {&r.firmfax, &r.pemp1name, &r.pemp2name, &r.remp1name, &r.remp2name, &r.docket, &r.exhibit,
        &r.county, &r.deviations, &r.firmname, &r.firmstreet, &r.firmcity, &r.firmstate, &r.firmzip,
        &r.firmphone, &r.lawyerpin})
    *v = "";
  f.Check17.setValue(0);
  r.Check3.setValue(0);
  // These hold the number 0 when empty, unlike the text fields above, which hold "".
  for (common::Variant* v :
       {&r.pincsource1check, &r.pincsource2check, &r.rincsource1check, &r.rincsource2check})
    *v = 0;
  r.petitioner = "C";
  r.represent = "Petitioner";
  f.Label95.setCaption("");
  f.List2.clear();
  p.Form1.Label13.setCaption("");

  Form2& a = p.Form2;
  a.firstValues();
  a.List2.clear();
  a.List3.clear();
  a.List4.clear();
  // The template flags are numbered from 1 to 12, not from 0.
  for (int n = 1; n <= 12; ++n) a.templateFlag(n) = "";
  a.lists.clearaffidavitlists();

  f.List1.setListIndex(0);
  a.List1.setListIndex(0);

  f.split = 0;
  f.splitowe = "";
  f.splitowe1 = 0;
  f.Command20.caption = "Split";

  for (forms::TextBox* b : {&p.Form7.Text1, &p.Form7.Text2, &p.Form7.Text3, &p.Form7.Text4,
                            &p.Form7.Text5, &p.Form7.Text6, &p.Form7.Text7, &p.Form7.Text8})
    b->setText("");

  for (common::Variant* v : {&r.pstreet,     &r.pcity,
                             &r.pstate,      &r.pzip,
                             &r.pssn,        &r.rstreet,
                             &r.rcity,       &r.rstate,
                             &r.rzip,        &r.rssn,
                             &r.pcountyrez,  &r.rcountyrez,
                             &r.pstreetm,    &r.pcitym,
                             &r.pstatem,     &r.pzipm,
                             &r.phomephone,  &r.pworkphone,
                             &r.pemp1phone,  &r.pdln,
                             &r.rstreetm,    &r.rcitym,
                             &r.rstatem,     &r.rzipm,
                             &r.rhomephone,  &r.rworkphone,
                             &r.rdln,        &r.remp1phone,
                             &r.tcsamt,      &r.pcsamt,
                             &r.pemp1street, &r.remp1street,
                             &r.pname,       &r.rname,
                             &r.notes,       &r.pdob,
                             &r.rdob,        &r.pmdate,
                             &r.rmdate,      &r.pemp1city,
                             &r.remp1city,   &r.pemp1state,
                             &r.remp1state,  &r.pemp1zip,
                             &r.remp1zip,    &r.pemp1gyi,
                             &r.remp1gyi,    &r.pemp2street,
                             &r.remp2street, &r.pemp2city,
                             &r.remp2city,   &r.pemp2state,
                             &r.remp2state,  &r.pemp2zip,
                             &r.remp2zip,    &r.pemp2phone,
                             &r.remp2phone,  &r.pemp2gyi,
                             &r.remp2gyi,    &r.incimpp,
                             &r.incimpr,     &r.estincp,
                             &r.estincr,     &r.requestedsupportamt,
                             &r.form2date,   &r.form2dependents,
                             &r.copyto1,     &r.copyto2})
    *v = "";
  r.pincsource3check = 0;
  r.rincsource3check = 0;

  Form11& o = p.Form11;
  for (forms::TextBox* b :
       {&o.Text1,  &o.Text2,  &o.Text3,  &o.Text4,  &o.Text5,  &o.Text6,  &o.Text7,  &o.Text8,
        &o.Text9,  &o.Text10, &o.Text31, &o.Text32, &o.Text37, &o.Text38, &o.Text39, &o.Text40,
        &o.Text41, &o.Text42, &o.Text43, &o.Text44, &o.Text73, &o.Text74})
    b->setText("");

  // Has to follow the blanking loops: whatever it puts into those fields would otherwise be wiped
  // again.
  readRemembered(p);

  a.lists.clearaffidavitlists();
  for (int k = 0; k < 7; ++k) {
    p.Form16.List1[k].clear();
    p.Form16.List2[k].clear();
  }
  f.visitationBandRules();
  r.calc();
}

// Asks before erasing. An answer other than Yes, or a chooser still waiting on the main screen,
// leaves the case as it is.
void startOver(Program& p) {
  Form1& f = p.Form1;
  if (f.chooserWaits()) return;
  auto answer = platform::msgBox(
      p.svc.dialogs, "All information will be erased!\r\n\r\nDo you want to continue ?",
      Buttons::YesNo, "CLEARING ALL INFORMATION!", 1, platform::Icon::Critical);
  if (answer != Answer::Yes) return;
  try {
    clear(p);
  } catch (const std::exception&) {
    return;
  }
  // Set after clear, which empties Label95 itself; set earlier, the amount would be lost.
  f.Label8.setCaption("");
  f.Label95.setCaption("$10.00");
  f.Command17.enabled = true;
  f.Command20.enabled = true;
}

namespace {

// The file dialogs of case files start in the panel's folder on its highlighted file.
platform::FileRequest caseFileRequest(const CaseFileBrowser& b, const std::string& title) {
  platform::FileRequest request;
  request.title = title;
  request.filter = kFilter;
  request.filterIndex = 1;
  request.initialFolder = b.dirPath;
  request.fileName = b.selectedFile();
  return request;
}

}  // namespace

// Each return before the write leaves the disk as it was, though f2save may already hold the newly
// chosen name.
void saveCase(Program& p) {
  CaseFileBrowser& b = p.Form1.files;
  platform::FileRequest request = caseFileRequest(b, "Save File");
  request.createPrompt = true;
  auto chosen = p.svc.dialogs.saveFile(request);
  if (!chosen) return;
  // Cuts the path at its first NUL. Without one, find gives npos and substr keeps the whole text.
  // A name that is blank after trimming counts as a cancelled dialog.
  b.f2save = common::trimmed(chosen->substr(0, chosen->find('\0')));
  if (b.f2save.empty()) return;

  // "smith.dat" has 9 characters, so the 4 from position 5 are replaced, giving "smith.brm". A
  // name with another ending keeps it: "smith.txt" becomes "smith.txt.brm".
  if (!endsWith(b.f2save, ".brm")) {
    if (endsWith(b.f2save, ".dat"))
      b.f2save.replace(b.f2save.size() - 4, 4, ".brm");
    else
      b.f2save += ".brm";
    p.msgbox(
        "The file name will be saved with the extension BRM.\r\n\r\nYour data file has been "
        "renamed to " +
        b.f2save);
  }

  // Tested here, after the renaming, because the dialog saw the name as chosen: picking
  // "smith.dat" may now lead to an existing "smith.brm".
  b.temp = b.f2save;
  std::error_code ec;
  if (fs::exists(b.temp, ec)) {
    auto answer = p.msgbox("The file " + b.f2save +
                               " aready exists.\r\n\r\nAre you absolutely sure you want to "
                               "overwrite it?",
                           Buttons::YesNo, "Overwrite file?", 1);
    if (answer != Answer::Yes) return;
  }

  // Emptied first so that a password from an earlier save is not carried into this file. With
  // Check21 unticked the loop is skipped and the file gets an empty password line.
  b.password = "";
  while (p.Form1.Check21.value() == 1) {
    auto first = p.svc.dialogs.password(
        "Enter a password for this file or press CANCEL to skip the password",
        platform::kProgramTitle);
    // Cancel (or nothing typed) skips the password, as the prompt says.
    if (!first || first->empty()) break;
    // Cancelling here differs from cancelling the first prompt: the user has begun to set a
    // password, so the save is given up rather than made without one.
    auto again = p.svc.dialogs.password("Enter the password again...", platform::kProgramTitle);
    if (!again || again->empty()) {
      p.msgbox("The file has not been saved");
      return;
    }
    if (*again == *first) {
      b.password = *first;
      break;
    }
    p.msgbox("You typed two different passwords. Please try again.");
  }

  // Protecting the password and building the lines happen inside the try and before writeLines
  // starts, so a failure in either is reported like a failed write and the file is not touched.
  try {
    std::string passwordLine = b.password.empty() ? "" : casefile::protectPassword(b.password);
    // The case holds social security numbers: the file is the user's alone.
    common::writeLines(b.f2save, casefile::writeCase(p, passwordLine),
                       common::Durability::WaitForDisk, true);
  } catch (const std::exception& e) {
    // The old file is untouched: the new one replaces it only once wholly written.
    p.msgbox("The file  " + b.f2save + "  has not been saved.\r\n\r\n" + e.what() +
                 "\r\n\r\nAny file of that name is unchanged.",
             Buttons::OK, "File Not Saved");
    return;
  }
  p.Form1.f7old = 0;
  // The folder saved to is the one the panel shows and the next start opens in.
  if (!b.setFolder(fs::path(b.f2save).parent_path().string())) b.refreshFiles();
  p.msgbox("The file  " + b.f2save + "  has been saved", Buttons::OK, "File Saved Successfully");
  b.refreshFiles();
}

// Only informs. Its caller returns straight afterwards, before anything is cleared, so the case on
// screen stays.
void oldfile(Program& p) {
  p.msgbox(
      "This file was produced by the Brindlemark DOS program and is no longer supported."
      "\r\n\r\nYou can, however, open this file and save it in 2001 or previous year "
      "versions of the Brindlemark.");
}

namespace {

// The failure message of an opening: where, the error number, what failed, and what became
// of the case on screen.
void openingMessage(Program& p, int number, const std::string& what, const char* theCase) {
  // Takes the path from f2open, which must therefore be set before a failure is reported. The last
  // argument tells the user what became of the case, and the two wrappers below keep that sentence
  // true.
  p.msgbox(p.userp + "--" + p.Form1.f2open + "\r\n\r\n" + std::to_string(number) + "\r\n\r\n" +
           what + "\r\n\r\n" + theCase);
}

// For use once clear has been run, since its message says so. A missing file brings a second box
// with the path.
void openingFailed(Program& p, int number, const std::string& what) {
  openingMessage(p, number, what, "The case has been cleared.");
  if (number == common::kFileNotFound) p.msgbox(p.Form1.f2open + "  -  NOT FOUND");
}

// A file refused unread leaves the case on screen as it was.
void openingRefused(Program& p, int number, const std::string& what) {
  // For use before clear has been called.
  openingMessage(p, number, what, "The case on screen is unchanged.");
}

}  // namespace

void openCase(Program& p) {
  Form1& f = p.Form1;
  CaseFileBrowser& b = p.Form1.files;
  bool fromDialog = false;
  // The command-line path is taken once: commandline becomes 1 here, so the next opening shows the
  // dialog although commandLineText still holds the path.
  if (b.commandline.num() != 1 && !b.commandLineText.empty()) {
    f.f2open = b.commandLineText;
    b.commandline = 1;
  } else {
    platform::FileRequest request = caseFileRequest(b, "Open Client File");
    request.fileMustExist = true;
    auto chosen = p.svc.dialogs.openFile(request);
    // Leaving here or at the blank path below keeps the earlier f2open.
    if (!chosen) return;
    std::string path = common::trimmed(chosen->substr(0, chosen->find('\0')));
    if (path.empty()) return;
    f.f2open = path;
    fromDialog = true;
  }

  // The whole file is read and checked before anything of it reaches the windows. What
  // cannot be a case file (no regular file, larger than any case, more than the memory
  // holds) is refused unread, and the case on screen stays.
  casefile::ReadResult result;
  // Zero means the file was read. A failure is kept here instead of shown at once, because its
  // message must come after the clearing it speaks of.
  int readError = 0;
  std::string readWhat;
  try {
    // A file that does not begin as a case file is read no further, unless the dialog's
    // old-format test needs the number of its lines.
    const std::string head = common::readFileBytes(f.f2open, casefile::kMaxCaseFileBytes, 4);
    // A file shorter than the header gives a shorter head and so fails the comparison too.
    const bool caseFile = head == casefile::kHeaderTest;
    if (caseFile || fromDialog) {
      const std::string bytes = common::readFileBytes(f.f2open, casefile::kMaxCaseFileBytes);
      // The line count is tested even when the header matches, and before parsing. A file named on
      // the command line skips this test.
      if (fromDialog && common::countLines(bytes) == casefile::kDosFileLines) {
        oldfile(p);
        return;
      }
      if (caseFile) result = casefile::readCase(p, common::splitLines(bytes));
    }
    // Set after readCase, whose returned value replaces the whole of result and would overwrite
    // it.
    result.notCaseFile = !caseFile;
  } catch (const common::Error& e) {
    // These two numbers are the refusals that spare the case on screen. Other read errors are
    // remembered, and the case is cleared before they are shown.
    if (e.number() == common::kBadFileMode || e.number() == common::kOutOfMemory) {
      openingRefused(p, e.number(), e.what());
      return;
    }
    readError = e.number();
    readWhat = e.number() == common::kFileNotFound ? "The file does not exist."
                                                   : "The file cannot be read.";
  } catch (const std::bad_alloc&) {
    openingRefused(p, common::kOutOfMemory, "The file is too large to open: the memory ran out.");
    return;
  }

  // Declared outside the try, so the flags are also lowered when the catch block returns.
  LoadingFlags flags(f);
  try {
    // From here on the old case is gone, so a wrong password or an unreadable file leaves an empty
    // one.
    clear(p);
    if (readError) {
      openingFailed(p, readError, readWhat);
      return;
    }
    // Tested before the image, which is empty for such a file as well; the other way round, the
    // user would get the numbered error message instead.
    if (result.notCaseFile) {
      p.msgbox("The file " + f.f2open +
               " is not a Brindlemark case file.\r\n\r\nThe case has been cleared.");
      return;
    }
    if (!result.image) {
      openingFailed(p, result.errorNumber, result.message);
      return;
    }
    const casefile::CaseImage& image = *result.image;
    if (casefile::hasPassword(image.passwordLine)) {
      auto answer = p.svc.dialogs.password(
          "This file is password protected. \r\n\r\nPlease enter the password...",
          platform::kProgramTitle);
      // A cancelled prompt gives no answer and counts as a wrong password; testing that first
      // keeps the dereference valid.
      if (!answer || !casefile::passwordMatches(image.passwordLine, *answer)) {
        p.msgbox("The password you entered was not correct!");
        return;
      }
    }

    f.silentload = 1;
    casefile::putFixedLines(p, image, 2, casefile::kFirstCheckLine - 1);
    f.oold = -3;
    casefile::putFixedLines(p, image, casefile::kFirstCheckLine, casefile::kFirstCreditsLine - 1);
    f.f7old = 1;
    casefile::putFixedLines(p, image, casefile::kFirstCreditsLine, casefile::kFixedLines);
    f.silentload = 0;
    casefile::putStream(p, image);
  } catch (const std::exception& e) {
    // Whatever stopped the filling, no half-read case stays on screen.
    f.oold = 0, f.f7old = 0, f.silentload = 0;
    // This second clear may throw as well; that is swallowed so that the first failure is the one
    // reported.
    try {
      clear(p);
    } catch (const std::exception&) {
    }
    openingFailed(p, 0, e.what());
    return;
  }

  // Lowered by hand because the guard acts only when the function ends, and the calculations below
  // need the flags down already.
  f.oold = 0;
  f.f7old = 0;
  // The band was put back as text, which runs none of its rules.
  f.visitationBandRules();
  // Follows clear, which blanks this caption, so the path shows only for a case that was fully put
  // in place.
  f.Label13.setCaption("Open file: " + f.f2open);
  f.silentload = 0;
  f.List1.setListIndex(1);
  // Runs once the inputs and the band rules have settled; while the flags were up, recalculation
  // was held off.
  p.Form5.calc();
  calcsharedaskidschange(p.caseView);
  p.Form5.calc();
  calcshared(p.caseView);
  calcsharedaskidschange(p.caseView);
  f.Frame13.visible = false;
  f.Frame1.visible = true;
  // The counterpart of splitCleared, which clear called before the file's values were put in.
  splitReopened(p);
  f.ident();
}

}  // namespace brm
