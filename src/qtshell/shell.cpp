/*
 * Drives the windows from the forms' state: one is made when a refresh first finds its form
 * visible, then kept while hidden and reused.
 */
#include "qtshell/shell.h"

#include <QApplication>

#include "input/main_screen.h"

namespace qtshell {

Shell::Shell(brm::Program& program) : program_(program) {}

FormWindow* Shell::window(const forms::Form& form) {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

void Shell::refreshAll() {
  // A call made during the loop, as through a window's callback, returns at once; forms already
  // passed wait for the next refresh.
  if (refreshing_) return;
  refreshing_ = true;
  for (forms::Form* form : program_.desktop.forms()) {
    FormWindow* w = window(*form);
    // A window made now already shows its form.
    bool current = false;
    if (form->visible() && !w) {
      auto made = std::make_unique<FormWindow>(
          *form, [this] { refreshAll(); }, &pending_);
      w = made.get();
      windows_[form] = std::move(made);
      current = true;
    }
    if (!w) continue;
    if (form->visible()) {
      if (!current) w->refresh();
      if (!w->isVisible()) w->show();
      if (program_.desktop.activeForm() == form && !w->isActiveWindow()) {
        w->activateWindow();
        pending_.ask(*form);
      }
    } else if (w->isVisible()) {
      w->hide();
    }
  }
  refreshing_ = false;
  // Unloading Form1 ends the event loop, even with other forms still visible.
  if (!program_.Form1.loaded()) QApplication::quit();
}

}  // namespace qtshell
