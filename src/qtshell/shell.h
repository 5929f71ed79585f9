#pragma once
// The Qt shell: a real window for each headless one, kept in step after every user action.

#include <QObject>
#include <map>
#include <memory>

#include "app/program.h"
#include "qtshell/form_window.h"

namespace qtshell {

class Shell {
 public:
  explicit Shell(brm::Program& program);
  // Shows or hides each window as its form is, and mirrors every visible one.
  void refreshAll();
  FormWindow* window(const forms::Form& form);

 private:
  brm::Program& program_;
  std::map<const forms::Form*, std::unique_ptr<FormWindow>> windows_;
  PendingActivation pending_;
  bool refreshing_ = false;
};

}  // namespace qtshell
