/*
 * Implements the scripted services behind the program's tests and the fixture that wires them to a
 * fresh program. Dialog calls record their request, then take the next queued reply or a fixed
 * default. The rich-text fake keeps the file's bytes as its content and logs saves and print jobs.
 * DiskWaits swaps a global function pointer for a counting one while it lives, and the fixture
 * points the program's folders at temporary ones.
 */
#include "fakes.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "app/results_window.h"
#include "common/text_file.h"
#include "engine/steps.h"
#include "input/main_screen.h"

namespace brm::test {

// The message is recorded and the hook runs before the queue is looked at, so a hook can still
// queue the answer to its own box. If it throws, the message stays recorded and no answer is used
// up. With an empty queue, boxes with Yes and No get Yes and the others OK.
platform::Answer FakeDialogs::message(const platform::Message& m) {
  messages.push_back(m);
  if (onMessage) onMessage(m);
  if (answers.empty()) {
    return m.buttons == platform::Buttons::YesNo || m.buttons == platform::Buttons::YesNoCancel
               ? platform::Answer::Yes
               : platform::Answer::OK;
  }
  platform::Answer a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<std::string> FakeDialogs::input(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText) {
  inputPrompts.push_back(prompt);
  inputTitles.push_back(title);
  inputDefaults.push_back(defaultText);
  // An empty queue acts as Cancel; a queued nullopt does the same at a chosen point in a longer
  // script.
  if (inputs.empty()) return std::nullopt;
  auto a = inputs.front();
  inputs.pop_front();
  return a;
}

std::optional<std::string> FakeDialogs::password(const std::string& prompt,
                                                 const std::string& title) {
  // Password boxes share the queue and records of input boxes, so a test queues replies for both
  // in the order they are asked.
  return input(prompt, title, "");
}

std::optional<std::string> FakeDialogs::openFile(const platform::FileRequest& r) {
  fileRequests.push_back(r);
  if (files.empty()) return std::nullopt;
  auto a = files.front();
  files.pop_front();
  return a;
}

std::optional<std::string> FakeDialogs::saveFile(const platform::FileRequest& r) {
  // Opening, saving and choosing a folder draw on one queue of files, again in the order asked.
  return openFile(r);
}

std::optional<std::string> FakeDialogs::chooseFolder(const std::string& title,
                                                     const std::string& initialFolder) {
  platform::FileRequest request;
  request.title = title;
  request.initialFolder = initialFolder;
  fileRequests.push_back(request);
  if (files.empty()) return std::nullopt;
  auto a = files.front();
  files.pop_front();
  return a;
}

platform::RichTextResult FakeRichText::loadRtf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {false, "cannot open " + path};
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // rfind from position 0 can match only at the start, so this is a prefix test. A refused file
  // leaves the previous path and content in place.
  if (bytes.rfind("{\\rtf", 0) != 0) return {false, path + " is not RTF"};
  loaded = path;
  content = bytes;
  return {};
}

platform::RichTextResult FakeRichText::saveRtf(const std::string& path) const {
  // Recorded before the failure check, so attempts that fail are listed too.
  saves.push_back(path);
  if (!saveWorks) return {false, "cannot write " + path};
  std::ofstream(path, std::ios::binary) << content;
  return {};
}

int FakeRichText::pageCount() const {
  // Breaks separate pages, so two "\page" words give 3 and an empty content gives 1.
  int pages = 1;
  for (size_t at = content.find("\\page"); at != std::string::npos;
       at = content.find("\\page", at + 1))
    ++pages;
  return pages;
}

std::unique_ptr<platform::RichTextPrintJob> FakeRichText::startPrintJob(
    const std::string& printerName, platform::RichTextResult& error) {
  if (!printerWorks) {
    error = {false, "the printer refused the job"};
    return nullptr;
  }
  struct PrintJob : platform::RichTextPrintJob {
    FakeRichText& control;
    // An index rather than a pointer, since a later job may make the vector move its entries. The
    // job also refers to the control, which must outlive it.
    std::size_t job;
    PrintJob(FakeRichText& c, std::size_t j) : control(c), job(j) {}
    platform::RichTextResult printPage(int page) override {
      // The failing page is not recorded, so pages lists just those that succeeded. The default
      // failPage of 0 lets pages numbered from 1 through.
      if (page == control.failPage) return {false, "the page cannot be printed"};
      control.jobs[job].pages.push_back(page);
      return {};
    }
    platform::RichTextResult finish() override {
      control.jobs[job].finished = true;
      return {};
    }
  };
  // Added only once the printer has accepted, so a refused job leaves no entry; the new job's
  // index is then size() - 1.
  jobs.push_back({printerName, {}, false});
  error = {};
  return std::make_unique<PrintJob>(*this, jobs.size() - 1);
}

namespace {
// Lives outside the class because syncFile is a plain function pointer, so the lambda put there
// cannot capture an object. All DiskWaits objects thus share one count, and creating one resets
// it.
int diskWaits = 0;
}

DiskWaits::DiskWaits() : before_(common::syncFile) {
  diskWaits = 0;
  common::syncFile = [](int fd) {
    ++diskWaits;
    return ::fsync(fd);
  };
}

// Puts back the function found at construction, so nested objects must end in reverse order.
DiskWaits::~DiskWaits() { common::syncFile = before_; }

int DiskWaits::count() const { return diskWaits; }

void DiskWaits::reset() { diskWaits = 0; }

TempDir::TempDir() {
  // One random number for the process and a count of its folders, in digits of one width:
  // two folders of one process differ only in their count, so a fuzz target that runs one
  // input many times lists and sorts its folders the same way every time.
  static const unsigned process = std::random_device()();
  static unsigned count = 0;
  char name[40];
  // create_directory returns false when the folder already exists, and the next count is then
  // tried. The name is at most 30 characters, which fits the buffer with its end mark.
  do {
    std::snprintf(name, sizeof name, "brm-test-%010u-%010u", process, ++count);
    path = std::filesystem::temp_directory_path() / name;
  } while (!std::filesystem::create_directory(path));
}

TempDir::~TempDir() {
  // With an error code remove_all reports failures there instead of throwing, which a destructor
  // must not do.
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

// The services hold the fixture's own fakes, declared before program and so built earlier and
// destroyed later. The folders are filled in afterwards, in the body.
ProgramFixture::ProgramFixture()
    : program(
          platform::Services{dialogs, clipboard, printers, launcher, system, screen, &richText}) {
  system.programDir = programDir.str();
  system.home = homeDir.str();
  // A desktop of the test's own, whatever the machine has installed: its entries and
  // settings lie below the home folder.
  system.variables = {{"XDG_DATA_DIRS", (homeDir.path / "share").string()},
                      {"XDG_CONFIG_DIRS", (homeDir.path / "etc-xdg").string()}};
  std::filesystem::create_directories(homeDir.path / "2009BRMConfig");
  program.ap = programDir.str();
  program.userp = (homeDir.path / "2009BRMConfig").string() + "/";
}

void ProgramFixture::prepareMainScreen() {
  // One schedule line: an income, then the support for one to five children.
  writeProgramFile("brmnoc.txt", "100000,500,700,900,1000,1100\r\n");
  for (const std::string& row : Form1::navigatorRows()) program.Form1.List1.addItem(row);
}

void ProgramFixture::fillVisitationBands() {
  for (const std::string& band : Form1::visitationBands()) program.Form1.Combo14.addItem(band);
  program.Form1.Combo14.setText(Form1::visitationBands().front());
}

void ProgramFixture::showEveryNotice() {
  Form1& f = program.Form1;
  // The inputs are set before calc() runs on them; the split figures follow, and split() then
  // works on the case.
  f.Text1.setText("Alexandrina Montgomery-Whitfie");  // 30 characters, the limit
  f.Text3.setText("900000.00");
  f.Text13.setText("60000.00");
  f.Combo13.setText("2");
  program.Form5.calc();
  f.split = 1;
  f.splitx = 1;
  f.splity = 1;
  split(program.caseView);
  f.Label13.setCaption("Open file: /home/lawyer/Cases/2009/Montgomery-Whitfield v. Jones.brm");
}

void ProgramFixture::writeProgramFile(const std::string& name, const std::string& content) {
  // The file is closed at the end of the statement, so the program can read it at once; binary
  // mode keeps the line ends as given.
  std::ofstream(programDir.path / name, std::ios::binary) << content;
}

}  // namespace brm::test
