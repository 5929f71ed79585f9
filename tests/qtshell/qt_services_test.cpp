// The desktop's services on Qt, with stand-in programs on a search path of the test's own.
#include "qtshell/qt_services.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "fakes.h"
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

}  // namespace
