// The desktop's services on Qt, with stand-in programs on a search path of the test's own.
#include "qtshell/qt_services.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "app/program.h"
#include "desktop/word_processor_chooser.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"
#include "qt_app.h"

namespace {

namespace fs = std::filesystem;

// A search path holding only the stand-ins a test writes; PATH and BROWSER come back after.
struct SearchPath {
  brm::test::TempDir dir;
  QByteArray oldPath = qgetenv("PATH"), oldBrowser = qgetenv("BROWSER");
  bool hadBrowser = qEnvironmentVariableIsSet("BROWSER");
  SearchPath() {
    qputenv("PATH", QByteArray::fromStdString(dir.path.string()));
    qunsetenv("BROWSER");
  }
  ~SearchPath() {
    qputenv("PATH", oldPath);
    if (hadBrowser) qputenv("BROWSER", oldBrowser);
  }
  // A program that writes its arguments into `name`.args and then says `says`.
  void program(const std::string& name, const std::string& says = "", int exitCode = 0) {
    fs::path file = dir.path / name;
    std::ofstream(file) << "#!/bin/sh\necho \"$@\" > '" << file.string() << ".args'\n"
                        << (says.empty() ? "" : "echo " + says + "\n") << "exit " << exitCode
                        << "\n";
    fs::permissions(file, fs::perms::owner_all);
  }
  // What `name` was started with, waiting a little for the detached program to run.
  std::string argumentsOf(const std::string& name) {
    fs::path file = dir.path / (name + ".args");
    for (int k = 0; k < 100 && !fs::exists(file); ++k)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
  }
};

// A web page opens only where a browser can open it, and says so when none can: the
// desktop's opener without a program for web pages opens nothing.
TEST(QtLauncher, AWebPageOpensOnlyWhenABrowserCan) {
  qtApp();
  const std::string page = "https://www.brindlemark.example/support/";
  {
    SearchPath path;
    EXPECT_FALSE(qtshell::QtLauncher().openUrl(page)) << "nothing to open it with";
  }
  {
    SearchPath path;
    path.program("xdg-open", "", 3);
    path.program("xdg-mime");  // knows no program for web pages
    EXPECT_FALSE(qtshell::QtLauncher().openUrl(page)) << "an opener without a browser";
  }
  {
    SearchPath path;
    path.program("xdg-open");
    path.program("xdg-mime", "firefox.desktop");
    EXPECT_TRUE(qtshell::QtLauncher().openUrl(page));
    EXPECT_EQ(path.argumentsOf("xdg-open"), page);
  }
  {
    SearchPath path;
    path.program("x-www-browser");
    EXPECT_TRUE(qtshell::QtLauncher().openUrl(page)) << "the system's browser";
    EXPECT_EQ(path.argumentsOf("x-www-browser"), page);
  }
  {
    SearchPath path;
    path.program("mybrowser");
    qputenv("BROWSER", "missing:mybrowser");
    EXPECT_TRUE(qtshell::QtLauncher().openUrl(page)) << "the user's own choice";
    EXPECT_EQ(path.argumentsOf("mybrowser"), page);
  }
}

// Environment variables set for a test and put back after it.
struct Variables {
  std::vector<std::pair<QByteArray, std::optional<QByteArray>>> saved;
  void set(const char* name, const std::string& value) {
    saved.emplace_back(name, qEnvironmentVariableIsSet(name)
                                 ? std::optional<QByteArray>(qgetenv(name))
                                 : std::nullopt);
    qputenv(name, QByteArray::fromStdString(value));
  }
  ~Variables() {
    for (auto it = saved.rbegin(); it != saved.rend(); ++it)
      it->second ? qputenv(it->first.constData(), *it->second) : qunsetenv(it->first.constData());
  }
};

// A desktop of the test's own (its entries in a temporary XDG_DATA_DIRS, a stand-in word
// processor on the search path), seen through the real services: the chooser lists the
// entry and the preview's hand-off starts the program with the document as one argument.
TEST(QtWordProcessor, TheDesktopsWordProcessorIsListedAndTakesTheDocument) {
  qtApp();
  SearchPath path;
  brm::test::TempDir desktop;
  Variables variables;
  variables.set("XDG_DATA_HOME", (desktop.path / "user").string());
  variables.set("XDG_DATA_DIRS", (desktop.path / "share").string());
  variables.set("XDG_CONFIG_HOME", (desktop.path / "config").string());
  variables.set("XDG_CONFIG_DIRS", (desktop.path / "etc").string());
  fs::path writer = path.dir.path / "fakewriter";
  // Each argument in brackets, written whole before the file appears.
  std::ofstream(writer) << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > '"
                        << writer.string() << ".part'\n/bin/mv '" << writer.string() << ".part' '"
                        << writer.string() << ".args'\n";
  fs::permissions(writer, fs::perms::owner_all);
  fs::create_directories(desktop.path / "share/applications");
  std::ofstream(desktop.path / "share/applications/fakewriter.desktop")
      << "[Desktop Entry]\nType=Application\nName=Fake Writer\nExec=fakewriter --open %U\n"
      << "MimeType=application/vnd.oasis.opendocument.text;application/rtf;\n";

  brm::test::FakeDialogs dialogs;
  brm::test::FakeClipboard clipboard;
  brm::test::FakePrinters printers;
  brm::test::FakeScreen screen;
  brm::test::FakeRichText richText;
  qtshell::QtLauncher launcher;
  qtshell::QtSystem system;
  brm::Program program(
      platform::Services{dialogs, clipboard, printers, launcher, system, screen, &richText});
  brm::test::TempDir home;
  program.userp = (home.path / "My Documents").string() + "/";
  fs::create_directories(program.userp);
  program.Form1.show();

  auto& chooser = program.WordProcessorChooser;
  chooser.open(program.Form1);
  ASSERT_EQ(chooser.List1.rows(), std::vector<std::string>{"Fake Writer"});
  chooser.userPick(chooser.List1, 0);
  chooser.Command1.press();
  EXPECT_FALSE(chooser.loaded());

  std::ofstream(program.userp + "~form1.rtf") << "{\\rtf1 one}";
  ASSERT_EQ(program.Form8.previewfile("~form1.rtf"), brm::Form8::Shown::Yes);
  program.Form8.userKey(forms::key::F9, forms::key::CtrlMask | forms::key::AltMask);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastPrompt();
  fs::path arguments = writer.string() + ".args";
  // The stand-in runs by itself: wait for it, as long as a busy machine may take.
  for (int k = 0; k < 1000 && !fs::exists(arguments); ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::ifstream in(arguments);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "[--open][" + program.userp + "~form1.rtf]");
}

// One copy at a time: while one holds the lock a second cannot take it, and once the first
// is gone the next can.
TEST(QtSystem, OneCopyAtATime) {
  qtApp();
  brm::test::TempDir runtime;
  fs::permissions(runtime.path, fs::perms::owner_all, fs::perm_options::replace);
  Variables variables;
  variables.set("XDG_RUNTIME_DIR", runtime.path.string());
  auto first = std::make_unique<qtshell::QtSystem>();
  qtshell::QtSystem second;
  EXPECT_TRUE(first->acquireSingleInstance());
  EXPECT_FALSE(second.acquireSingleInstance());
  first.reset();
  EXPECT_TRUE(second.acquireSingleInstance());
}

}  // namespace
