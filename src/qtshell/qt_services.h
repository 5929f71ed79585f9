#pragma once
// The desktop's services on Qt: message and input boxes, file dialogs, clipboard, printers,
// starting programs, web pages, the single-instance lock and ending the program.

#include <QString>
#include <functional>
#include <memory>

#include "platform/services.h"

class QWidget;

namespace qtshell {

struct QtDialogs : platform::Dialogs {
  // Called before a modal box opens, so the screen shows what the handler set so far.
  std::function<void()> beforeModal;
  platform::Answer message(const platform::Message& m) override;
  std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override;
  std::optional<std::string> password(const std::string& prompt, const std::string& title) override;
  std::optional<std::string> openFile(const platform::FileRequest& r) override;
  std::optional<std::string> saveFile(const platform::FileRequest& r) override;
  std::optional<std::string> chooseFolder(const std::string& title,
                                          const std::string& initialFolder) override;
};

struct QtClipboard : platform::Clipboard {
  void setRtf(const std::string& rtf, const std::string& plain) override;
  void setText(const std::string& text) override;
  void clear() override;
};

struct QtPrinters : platform::Printers {
  std::vector<std::string> installed() override;
  std::string systemDefault() override;
};

struct QtLauncher : platform::Launcher {
  bool start(const std::string& program, const std::vector<std::string>& arguments) override;
  bool openUrl(const std::string& url) override;
  bool startCalculator() override;
  bool openTextEditor(const std::string& path) override;
};

struct QtSystem : platform::System {
  QtSystem() = default;
  QtSystem(const QtSystem&) = delete;
  QtSystem& operator=(const QtSystem&) = delete;
  ~QtSystem() override;
  std::optional<std::string> homeFolder() override;
  std::string programFolder() override;
  bool acquireSingleInstance() override;
  void endProgram() override;
  std::optional<std::string> findProgram(const std::string& name) override;
  std::optional<std::string> environment(const std::string& name) override;
  // The open lock file of this copy; the lock goes with the process.
  int lock = -1;
};

// The primary screen's size in twips, at the scale the windows are drawn with.
struct QtScreen : platform::Screen {
  int width() const override;
  int height() const override;
};

// The font dialog of the preview's rich-text control: false when the user cancels.
bool chooseFont(std::string& font, double& points);

// Qt's filter text for a filter in the program's form "Name (*.a)|*.a|All (*.*)|*.*".
QString qtFilter(const std::string& filter);

}  // namespace qtshell
