#pragma once
// A real window over a headless one: one widget per control, placed from its twips. The
// binder feeds the model only from the user's actions and mirrors the model into the widgets
// with signals blocked, so every handler runs once, in the model.

#include <QWidget>
#include <functional>
#include <map>

#include "forms/forms.h"

class QApplication;

namespace qtshell {

// The windows were laid out for Arial: Liberation Sans has its metrics.
void useProgramFont(QApplication& app);

class FormWindow : public QWidget {
 public:
  // `afterEvent` runs after every user action fed to the model (it refreshes every window).
  FormWindow(forms::Form& form, std::function<void()> afterEvent);

  forms::Form& form() const { return form_; }
  QWidget* widget(const std::string& controlName) const;
  // Model -> widgets: texts, values, rows, visibility, geometry, colours and the focus.
  void refresh();
  // Pixels for a length in twips (15 twips a pixel at 96 dpi).
  int px(int twips) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void build();
  void syncSelectionToModel(forms::Control& control);
  bool forwardKey(forms::Control* control, QKeyEvent* event);
  void done() { afterEvent_(); }

  forms::Form& form_;
  std::function<void()> afterEvent_;
  std::map<forms::Control*, QWidget*> widgets_;
  std::map<QObject*, forms::Control*> controlOf_;
  bool refreshing_ = false;
  bool movingFocus_ = false;
  double scale_ = 1.0;
};

}  // namespace qtshell
