#pragma once
// A real window over a headless one: one widget per control, placed from its twips, and a
// menu bar for its menus. The binder feeds the model only from the user's actions and mirrors
// the model into the widgets with signals blocked, so every handler runs once, in the model.
// The window stands where the model's left and top say (best effort: some desktops place
// windows themselves) and reports the user's moves and sizes back.

#include <QElapsedTimer>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "qtshell/binder.h"

class QAction;
class QContextMenuEvent;
class QApplication;
class QMenuBar;
class QScreen;

namespace qtshell {

// The windows were laid out for Arial: Liberation Sans has its metrics.
void useProgramFont(QApplication& app);
// A text's line breaks, CR LF or a lone CR as the model holds them, as Qt draws them ("\n").
QString shownLines(const std::string& text);
// The width in pixels a window needs for the desktop to draw its title whole in the frame
// (which cuts a title where the window is narrower, "2...k"): the title in a bold face with
// room for the frame's icon and buttons, within the screen.
int titleRoom(const QWidget& window, const QString& title);
// The font family that stands for a font name of the windows: the fonts-liberation family
// with its metrics ("Courier New" -> "Liberation Mono"); other names pass unchanged.
QString fontFamily(const std::string& name);
// Pixels for twips on `screen` (15 twips a pixel at 96 dpi), and back.
int pixels(const QScreen* screen, int twips);
int twips(const QScreen* screen, int pixels);

// The window the model made active and the shell asked the desktop for, until the desktop
// gives it the activation. Meanwhile the desktop's own choice of another of the program's
// windows (it falls back to one as a window goes) is no user's move and reaches no model.
// The wait ends after a second, should the desktop refuse. One for all a shell's windows.
struct PendingActivation {
  const forms::Form* form = nullptr;
  QElapsedTimer since;
  // The shell asks the desktop for `awaited`.
  void ask(const forms::Form& awaited);
  // Whether an activation of `other` comes while another window is awaited.
  bool awaitsOther(const forms::Form& other) const;
};

// The window of a form and its controls' binders (binder.h), one for each control. A
// control's widget is built when the control first comes into view (itself and the frames it
// sits in visible), in the place among its neighbours it would have had if every widget had
// been built with the window: most controls of a window wait behind a section that is not
// shown, and building them all would hold up the window's first showing.
class FormWindow : public QWidget, private BinderHost {
 public:
  // `afterEvent` runs after every user action fed to the model (it refreshes every window).
  FormWindow(forms::Form& form, std::function<void()> afterEvent,
             PendingActivation* pending = nullptr);

  forms::Form& form() const override { return form_; }
  // The widget of a control, built now when it has not come into view yet.
  QWidget* widget(const std::string& controlName);
  // The menu bar's entry for a menu item; null for a window without menus.
  QAction* action(const forms::MenuItem& item) const;
  QMenuBar* menuBar() const { return menuBar_; }
  // Model -> widgets: texts, values, rows, menus, visibility, geometry, colours and the focus.
  void refresh();
  // Pixels for a length in twips (15 twips a pixel at 96 dpi).
  int px(int twips) const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void build();
  // The control's widget, built (and its frames first) in its place among its neighbours.
  QWidget* built(forms::Control& control);
  // The frame of this window that a control sits in; null for the window itself.
  forms::Control* frameOf(const forms::Control& control) const;
  // The control and every frame around it visible.
  bool inView(const forms::Control& control) const;
  // Model -> the control's widget: geometry, state, font, colours, what its binder shows.
  void refreshControl(forms::Control& control, QWidget* w);
  void buildMenu(QWidget* into, forms::MenuItem& item);
  // The control's font on its widget; where it is the application's font in every frame
  // around it too, the widget keeps the font it inherits (a font of its own costs a choice
  // box its whole list at once).
  void applyFont(const forms::Control& control, QWidget* w);
  void refreshGeometry();
  void refreshMenus();
  void syncSelectionToModel(forms::Control& control);
  // The model's colours as the widget's palette, where the style draws them from.
  void applyColours(const forms::Control& control, QWidget* w);
  // The control under a point of the screen, the innermost one; null over the background.
  forms::Control* controlUnder(const QPoint& global) const;
  bool forwardKey(forms::Control* control, QKeyEvent* event);
  // The clipboard's edits of a box, from its keys, its menu, a middle click or a drop: the
  // model asks the box's key rule first.
  enum class Edit { Copy, Cut, Paste, Delete };
  bool clipboardKey(forms::Control& control, QKeyEvent* event);
  void clipboardEdit(Edit edit, bool selection = false);
  void showEditMenu(forms::Control& control, QObject* watched, QContextMenuEvent* event);
  int twipsOf(int pixels) const;
  // BinderHost
  void done() override { afterEvent_(); }
  bool refreshing() const override { return refreshing_; }
  void watch(QObject* part, forms::Control& control) override;
  double scale() const override { return scale_; }

  forms::Form& form_;
  std::function<void()> afterEvent_;
  PendingActivation* pending_;
  // The controls' parent: the window itself, or the area under the menu bar.
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::map<const forms::MenuItem*, QAction*> actions_;
  std::map<forms::Control*, QWidget*> widgets_;
  std::map<const forms::Control*, std::unique_ptr<Binder>> binders_;
  std::map<QObject*, forms::Control*> controlOf_;
  // Each control's place among the controls of its frame (or of the window), bottom first,
  // built or not: the order of building, each control that came into view moved to the top.
  std::map<const forms::Control*, std::vector<forms::Control*>> stacks_;
  // What each control showed at the last refresh, built or not, and what its widget was given.
  struct Shown {
    bool visible = true;
    bool fontSet = false, explicitFont = false;
    std::string fontName;
    bool fontBold = false;
    double fontSize = 0;
    bool colourSet = false;
    forms::Color fore = 0, back = 0;
  };
  std::map<const forms::Control*, Shown> shown_;
  // The geometry last put on the window or reported from it, in pixels.
  QPoint placedAt_{-1, -1};
  QSize placedSize_;
  int placedState_ = forms::Form::Normal;
  bool refreshing_ = false;
  // The frame's top-left to the inside's, once the desktop has framed the window.
  QPoint frame_;
  bool movingFocus_ = false;
  double scale_ = 1.0;
};

}  // namespace qtshell
