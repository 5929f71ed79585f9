#pragma once
// Scripted stand-ins for the desktop's services: they return queued answers and keep every
// request, so a test can check what the program asked.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "common/utf8.h"
#include "platform/services.h"

namespace brm::test {

struct FakeDialogs : platform::Dialogs {
  std::deque<platform::Answer> answers;           // message boxes; OK when empty
  std::deque<std::optional<std::string>> inputs;  // input and password boxes; Cancel when empty
  std::deque<std::optional<std::string>> files;   // file dialogs; Cancel when empty
  std::vector<platform::Message> messages;
  // A test's own step at each message box, before it is answered; it may throw, as a
  // failure inside the box's caller.
  std::function<void(const platform::Message&)> onMessage;
  std::vector<std::string> inputPrompts, inputTitles, inputDefaults;  // of each input box
  std::vector<platform::FileRequest> fileRequests;

  platform::Answer message(const platform::Message& m) override;
  std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override;
  std::optional<std::string> password(const std::string& prompt, const std::string& title) override;
  std::optional<std::string> openFile(const platform::FileRequest& r) override;
  std::optional<std::string> saveFile(const platform::FileRequest& r) override;
  std::optional<std::string> chooseFolder(const std::string& title,
                                          const std::string& initialFolder) override;

  // The prompt of the last message box, "" when none was shown.
  std::string lastPrompt() const { return messages.empty() ? "" : messages.back().prompt; }
};

struct FakeClipboard : platform::Clipboard {
  std::string rtf, text;
  int clears = 0;
  void setRtf(const std::string& r, const std::string& plain) override { rtf = r, text = plain; }
  void setText(const std::string& t) override { rtf.clear(), text = t; }
  void clear() override { rtf.clear(), text.clear(), ++clears; }
};

struct FakePrinters : platform::Printers {
  std::vector<std::string> names{"Office Laser", "PDF"};
  std::string fallback = "Office Laser";
  std::vector<std::string> installed() override { return names; }
  std::string systemDefault() override { return fallback; }
};

struct FakeLauncher : platform::Launcher {
  struct Start {
    std::string program;
    std::vector<std::string> arguments;
  };
  std::vector<Start> starts;
  std::vector<std::string> urls, edited;
  int calculators = 0;
  bool succeed = true;
  bool start(const std::string& program, const std::vector<std::string>& arguments) override {
    starts.push_back({program, arguments});
    return succeed;
  }
  bool openUrl(const std::string& url) override {
    urls.push_back(url);
    return succeed;
  }
  bool startCalculator() override {
    ++calculators;
    return succeed;
  }
  bool openTextEditor(const std::string& path) override {
    edited.push_back(path);
    return succeed;
  }
};

struct FakeSystem : platform::System {
  std::optional<std::string> home;
  std::string programDir;
  bool firstCopy = true;
  int ends = 0;
  std::vector<std::string> calls;  // "single instance", "end", in order
  std::optional<std::string> homeFolder() override { return home; }
  std::string programFolder() override { return programDir; }
  bool acquireSingleInstance() override {
    calls.push_back("single instance");
    return firstCopy;
  }
  void endProgram() override {
    calls.push_back("end");
    ++ends;
  }
  std::map<std::string, std::string> programs;  // name -> path of the programs "on PATH"
  std::optional<std::string> findProgram(const std::string& name) override {
    auto it = programs.find(name);
    if (it == programs.end()) return std::nullopt;
    return it->second;
  }
  // The environment: only the variables a test sets.
  std::map<std::string, std::string> variables;
  std::optional<std::string> environment(const std::string& name) override {
    auto it = variables.find(name);
    if (it == variables.end()) return std::nullopt;
    return it->second;
  }
};

// A screen of 1280 x 1024 pixels.
struct FakeScreen : platform::Screen {
  int widthTwips = 19200, heightTwips = 15360;
  int width() const override { return widthTwips; }
  int height() const override { return heightTwips; }
};

// A rich-text control that only checks that a file is RTF and counts "\page" words as pages.
// It keeps the selection and records what is applied to it, copied and printed.
struct FakeRichText : platform::RichTextControl {
  std::string loaded;  // path of the last file loaded
  std::string content;
  int zoomPercent = 100;
  std::string font = "Times New Roman";
  int clears = 0;
  int selStart = 0, selLength = 0;
  // Each font name or size applied, with the length of the selection it went to:
  // "font Arial on 12", "size 10 on 0".
  std::vector<std::string> applied;
  std::optional<std::string> dialogChoice;  // the font the dialog returns; none: cancelled
  int copiedLength = -1;                    // the selection last copied
  bool copyWorks = true;
  struct Job {
    std::string printer;
    std::vector<int> pages;
    bool finished = false;
  };
  std::vector<Job> jobs;
  bool printerWorks = true;
  int failPage = 0;  // a page that cannot be printed
  int widthTwips = 0, heightTwips = 0;
  // The paths the content was saved to, in order; saving fails while saveWorks is false.
  mutable std::vector<std::string> saves;
  bool saveWorks = true;

  void clear() override {
    ++clears;
    loaded.clear();
    content.clear();
    selStart = selLength = 0;
  }
  platform::RichTextResult loadRtf(const std::string& path) override;
  platform::RichTextResult saveRtf(const std::string& path) const override;
  std::string text() const override { return content; }
  std::string fontName() const override { return font; }
  bool setFontName(const std::string& name) override {
    if (name.empty()) return false;
    font = name;
    applied.push_back("font " + name + " on " + std::to_string(selLength));
    return true;
  }
  bool setFontSize(double points) override {
    if (points < 1) return false;
    applied.push_back("size " + std::to_string(static_cast<int>(points)) + " on " +
                      std::to_string(selLength));
    return true;
  }
  bool fontDialog() override { return dialogChoice && setFontName(*dialogChoice); }
  int zoom() const override { return zoomPercent; }
  bool setZoom(int percent) override {
    if (percent < 10 || percent > 400) return false;
    zoomPercent = percent;
    return true;
  }
  void setSelection(int start, int length) override { selStart = start, selLength = length; }
  void selectAll() override { setSelection(0, static_cast<int>(common::fromUtf8(content).size())); }
  int selectionStart() const override { return selStart; }
  int selectionLength() const override { return selLength; }
  bool copy() override {
    copiedLength = selLength;
    return copyWorks && selLength > 0;
  }
  int pageCount() const override;
  std::unique_ptr<platform::RichTextPrintJob> startPrintJob(
      const std::string& printerName, platform::RichTextResult& error) override;
  bool resize(int w, int h) override {
    if (w < 0 || h < 0) return false;
    widthTwips = w, heightTwips = h;
    return true;
  }
  int width() const override { return widthTwips; }
  int height() const override { return heightTwips; }
};

// A guideline schedule: one line every `step` dollars of combined net monthly income up to
// `top`; the support for 1 to 5 children is 15, 20, 24, 27 and 30 percent of the line's
// income (the line for 4500 of scheduleFixture(500, 6000) gives 675, 900, 1080, 1215, 1350).
inline std::string scheduleFixture(int step = 1000, int top = 30000) {
  std::string text;
  for (int income = step; income <= top; income += step) {
    text += std::to_string(income);
    for (int percent : {15, 20, 24, 27, 30}) text += "," + std::to_string(income * percent / 100);
    text += "\r\n";
  }
  return text;
}

// A temporary folder removed with the fixture.
struct TempDir {
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  std::filesystem::path path;
  // The folder as the program writes folders: with a trailing "/".
  std::string str() const { return path.string() + "/"; }
};

// Counts the waits for the disk of every write while it lives (the files are still synced).
struct DiskWaits {
  DiskWaits();
  ~DiskWaits();
  DiskWaits(const DiskWaits&) = delete;
  int count() const;
  void reset();

 private:
  int (*before_)(int);
};

// A fresh program with fakes, a program folder and a user data folder of its own.
struct ProgramFixture {
  ProgramFixture();
  FakeDialogs dialogs;
  FakeClipboard clipboard;
  FakePrinters printers;
  FakeLauncher launcher;
  FakeSystem system;
  FakeScreen screen;
  FakeRichText richText;
  TempDir programDir, homeDir;
  Program program;
  // Writes a file into the program folder.
  void writeProgramFile(const std::string& name, const std::string& content);
  // The main screen as the start-up leaves it, for tests of its handlers: a one-line schedule
  // and the navigator's rows.
  void prepareMainScreen();
  // The visitation band's rows as the start-up fills them, the first one chosen.
  void fillVisitationBands();
  // Every notice the main screen can show, all at once: income beyond the guidelines, health
  // insurance beyond a reasonable cost, split custody owed by a parent whose name is as long
  // as the box takes, and an opened case's file. Needs a guideline schedule in place.
  void showEveryNotice();
};

}  // namespace brm::test
