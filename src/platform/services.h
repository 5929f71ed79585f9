#pragma once
// The services of the desktop the program uses. The Qt shell implements them; tests use
// scripted fakes (tests/support).

#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/rich_text_control.h"

namespace platform {

inline constexpr const char* kProgramTitle = "2009 Brindlemark";

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { OK, Cancel, Yes, No };

struct Message {
  std::string prompt;  // line breaks as CR or CR LF
  Buttons buttons = Buttons::OK;
  std::string title;      // never empty when it reaches the service
  int defaultButton = 0;  // 0 first, 1 second, 2 third
  Icon icon = Icon::None;
};

struct FileRequest {
  std::string title;
  std::string filter;  // "Case files (*.brm)|*.brm|All files (*.*)|*.*"
  int filterIndex = 1;
  std::string initialFolder;
  std::string fileName;
  bool overwritePrompt = false;
  bool createPrompt = false;
  bool fileMustExist = false;
};

struct Dialogs {
  virtual ~Dialogs() = default;
  virtual Answer message(const Message& message) = 0;
  // nullopt when the user cancels.
  virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText) = 0;
  // Like input, but what is typed is masked.
  virtual std::optional<std::string> password(const std::string& prompt,
                                              const std::string& title) = 0;
  virtual std::optional<std::string> openFile(const FileRequest& request) = 0;
  virtual std::optional<std::string> saveFile(const FileRequest& request) = 0;
  // A folder chooser; nullopt when the user cancels.
  virtual std::optional<std::string> chooseFolder(const std::string& title,
                                                  const std::string& initialFolder) = 0;
};

struct Printers {
  virtual ~Printers() = default;
  virtual std::vector<std::string> installed() = 0;
  // The system's default printer, "" when there is none.
  virtual std::string systemDefault() = 0;
};

struct Launcher {
  virtual ~Launcher() = default;
  // Starts a program with an argument vector, never through a shell, without waiting.
  // False when it cannot be started.
  virtual bool start(const std::string& program, const std::vector<std::string>& arguments) = 0;
  // Opens a web page in the user's browser; false when no browser starts.
  virtual bool openUrl(const std::string& url) = 0;
  // The desktop's calculator: a configured command, else the first usual one found.
  virtual bool startCalculator() = 0;
  // Opens a text file in the desktop's text editor.
  virtual bool openTextEditor(const std::string& path) = 0;
};

struct System {
  virtual ~System() = default;
  // The user's home folder; nullopt when there is none.
  virtual std::optional<std::string> homeFolder() = 0;
  // The folder of the executable, with a trailing "/".
  virtual std::string programFolder() = 0;
  // True for the first running copy of the program.
  virtual bool acquireSingleInstance() = 0;
  // Ends the program at once; the caller returns right after.
  virtual void endProgram() = 0;
  // The full path of a program found on PATH; nullopt when there is none.
  virtual std::optional<std::string> findProgram(const std::string& name) = 0;
  // The value of an environment variable; nullopt when it is not set.
  virtual std::optional<std::string> environment(const std::string& name) = 0;
};

// The screen the windows stand on, as the windows measure it: twips, 15 to a pixel at the
// desktop's usual density (1280 x 1024 pixels: 19200 x 15360).
struct Screen {
  virtual ~Screen() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
};

// The services together, as the program holds them.
struct Services {
  Dialogs& dialogs;
  Clipboard& clipboard;
  Printers& printers;
  Launcher& launcher;
  System& system;
  Screen& screen;
  // The preview window's rich-text control.
  RichTextControl* richText = nullptr;
};

// A message box as the program's procedures ask for it; an empty title becomes the
// program's title.
Answer msgBox(Dialogs& dialogs, const std::string& prompt, Buttons buttons = Buttons::OK,
              const std::string& title = "", int defaultButton = 0, Icon icon = Icon::None);
// An input box; Cancel reads as "".
std::string inputBox(Dialogs& dialogs, const std::string& prompt, const std::string& title = "",
                     const std::string& defaultText = "");

}  // namespace platform
