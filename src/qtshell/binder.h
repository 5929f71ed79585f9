#pragma once
// A control's binder: the widget of one control kind (a line edit for a text box, a combo for
// a choice box, ...), fed to the model from the user's actions only and set from the model
// with signals blocked. The window that holds the binders does what every kind shares: the
// geometry, the font, the colours of text, visibility, the focus and the events the model
// hears of every control.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <memory>
#include <string>

#include "forms/forms.h"

class QLineEdit;
class QObject;
class QPoint;
class QWidget;

namespace qtshell {

// What a binder needs of its window.
class BinderHost {
 public:
  virtual forms::Form& form() const = 0;
  // True while the window mirrors the model: a widget's signal then is no user's action.
  virtual bool refreshing() const = 0;
  // After a user action fed to the model: every window follows the model.
  virtual void done() = 0;
  // The events of `part` (a viewport, a combo's line edit) are the control's.
  virtual void watch(QObject* part, forms::Control& control) = 0;
  // Pixels for a length in twips; the screen's scale (its logical dots per inch over 96).
  virtual int px(int twips) const = 0;
  virtual double scale() const = 0;

 protected:
  ~BinderHost() = default;
};

class Binder {
 public:
  virtual ~Binder() = default;
  QWidget* widget() const { return widget_; }
  // Model -> widget: what the kind shows of its control (text, value, rows, caption).
  virtual void refresh() = 0;
  // The kind's own colour roles, from the control's fore and back colours (the window has
  // set the text roles).
  virtual void paint(QPalette& palette, const QColor& fore, const QColor& back) {
    (void)palette, (void)fore, (void)back;
  }
  // Widget -> model: the caret and selection of a box the user types into.
  virtual void syncSelection() {}
  // Whether a press on the widget is the control's Click: so for a caption, which has no
  // click signal of its own.
  virtual bool pressIsClick() const { return false; }
  // A press on a list's rows (`watched`, not the list's frame) at `at`: picks the row under
  // it in the model and returns true; the window then gives MouseDown and leaves Qt's own
  // handling out. False for any other press.
  virtual bool pressRow(QObject* watched, const QPoint& at) {
    (void)watched, (void)at;
    return false;
  }

 protected:
  explicit Binder(BinderHost& host) : host_(host) {}
  BinderHost& host_;
  QWidget* widget_ = nullptr;
};

// The binder of a control's kind, its widget made inside `parent`.
std::unique_ptr<Binder> bind(forms::Control& control, QWidget* parent, BinderHost& host);

// One binder per kind (text_binder.cpp, choice_binder.cpp, list_binder.cpp, button_binder.cpp,
// label_binder.cpp, page_binder.cpp).
std::unique_ptr<Binder> bindTextBox(forms::TextBox& box, QWidget* parent, BinderHost& host);
std::unique_ptr<Binder> bindComboBox(forms::ComboBox& box, QWidget* parent, BinderHost& host);
std::unique_ptr<Binder> bindListBox(forms::ListBox& list, QWidget* parent, BinderHost& host);
std::unique_ptr<Binder> bindCheckBox(forms::CheckBox& box, QWidget* parent, BinderHost& host);
std::unique_ptr<Binder> bindOptionButton(forms::OptionButton& option, QWidget* parent,
                                         BinderHost& host);
std::unique_ptr<Binder> bindCommandButton(forms::CommandButton& button, QWidget* parent,
                                          BinderHost& host);
std::unique_ptr<Binder> bindLabel(forms::Label& label, QWidget* parent, BinderHost& host);
std::unique_ptr<Binder> bindFrame(forms::Frame& frame, QWidget* parent, BinderHost& host);
std::unique_ptr<Binder> bindPageArea(forms::PageArea& area, QWidget* parent, BinderHost& host);

// Shared by the binders (and the shell's services).
QString q(const std::string& s);
Qt::Alignment horizontal(int alignment);
// A caption broken into lines that fit `width` pixels in the widget's font: check boxes,
// option buttons and buttons do not wrap by themselves. Measured again only when the caption,
// the width or the font has changed since the last time.
class WrappedCaption {
 public:
  const QString& of(const QWidget* w, const QString& text, int width);

 private:
  QString text_, shown_;
  int width_ = -1;
  QFont font_;
};
// A line edit's caret and selection as the model holds them.
void editSelection(const QLineEdit& edit, int& selStart, int& selLength);

}  // namespace qtshell
