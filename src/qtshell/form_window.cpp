#include "qtshell/form_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace qtshell {

namespace {

QString colour(forms::Color c) { return QString("#%1").arg(c, 6, 16, QChar('0')); }

// The key codes the program's handlers read, from Qt's.
int keyCode(int qtKey) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return forms::key::F1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return forms::key::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return forms::key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return forms::key::Return;
    case Qt::Key_Escape:
      return forms::key::Escape;
    case Qt::Key_Space:
      return forms::key::Space;
    case Qt::Key_Delete:
      return forms::key::Delete;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Home:
      return forms::key::Home;
    case Qt::Key_End:
      return forms::key::End;
    default:
      if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
      if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
      return 0;
  }
}

int shiftBits(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? forms::key::ShiftMask : 0) |
         (m & Qt::ControlModifier ? forms::key::CtrlMask : 0) |
         (m & Qt::AltModifier ? forms::key::AltMask : 0);
}

}  // namespace

void useProgramFont(QApplication& app) {
  QFont font(fontFamily("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.25);
  app.setFont(font);
}

QString shownLines(const std::string& text) {
  QString shown = q(text);
  shown.replace("\r\n", "\n");
  shown.replace('\r', '\n');
  return shown;
}

int titleRoom(const QWidget& window, const QString& title) {
  constexpr int kFrameButtons = 120;  // pixels of the title bar's icon and buttons
  QFont bold = window.font();
  bold.setBold(true);
  int room = QFontMetrics(bold).horizontalAdvance(title) * 5 / 4 + kFrameButtons;
  if (QScreen* screen = window.screen())
    room = std::min(room, screen->availableGeometry().width() - 40);
  return room;
}

QString fontFamily(const std::string& name) {
  // Fixedsys, the fixed-pitch system font, has no metric twin: any fixed pitch at its width
  // keeps its columns.
  if (name == "Courier New" || name == "Fixedsys") return "Liberation Mono";
  if (name == "Arial" || name == "MS Sans Serif") return "Liberation Sans";
  if (name == "Times New Roman") return "Liberation Serif";
  return q(name);
}

namespace {

double scaleOf(const QScreen* screen) { return screen ? screen->logicalDotsPerInch() / 96.0 : 1.0; }

int toPixels(int twips, double scale) {
  return static_cast<int>(std::lround(twips / 15.0 * scale));
}

int toTwips(int pixels, double scale) {
  return static_cast<int>(std::lround(pixels * 15.0 / scale));
}

}  // namespace

int pixels(const QScreen* screen, int twips) { return toPixels(twips, scaleOf(screen)); }

int twips(const QScreen* screen, int pixels) { return toTwips(pixels, scaleOf(screen)); }

void PendingActivation::ask(const forms::Form& awaited) {
  if (form == &awaited) return;
  form = &awaited;
  since.start();
}

bool PendingActivation::awaitsOther(const forms::Form& other) const {
  return form && form != &other && form->visible() && form->desktop().activeForm() == form &&
         since.elapsed() < 1000;
}

FormWindow::FormWindow(forms::Form& form, std::function<void()> afterEvent,
                       PendingActivation* pending)
    : form_(form), afterEvent_(std::move(afterEvent)), pending_(pending) {
  setObjectName(q(form.name()));
  scale_ = scaleOf(screen());
  build();
  refresh();
}

int FormWindow::px(int twips) const { return toPixels(twips, scale_); }

int FormWindow::twipsOf(int pixels) const { return toTwips(pixels, scale_); }

QWidget* FormWindow::widget(const std::string& controlName) {
  forms::Control* c = form_.control(controlName);
  if (!c) return nullptr;
  if (widgets_.count(c)) return widgets_[c];
  QWidget* w = built(*c);
  refreshing_ = true;
  refreshControl(*c, w);
  refreshing_ = false;
  return w;
}

QAction* FormWindow::action(const forms::MenuItem& item) const {
  auto it = actions_.find(&item);
  return it == actions_.end() ? nullptr : it->second;
}

void FormWindow::buildMenu(QWidget* into, forms::MenuItem& item) {
  QAction* action = nullptr;
  if (item.isSeparator()) {
    action = new QAction(into);
    action->setSeparator(true);
    into->addAction(action);
  } else if (!item.items().empty()) {
    // Opening a title's menu is that title's Click.
    auto* menu = new QMenu(q(item.caption), into);
    connect(menu, &QMenu::aboutToShow, this, [this, &item] {
      if (refreshing_) return;
      form_.userMenu(item);
      done();
    });
    for (forms::MenuItem* sub : item.items()) buildMenu(menu, *sub);
    action = menu->menuAction();
    into->addAction(action);
  } else {
    action = new QAction(q(item.caption), into);
    connect(action, &QAction::triggered, this, [this, &item] {
      if (refreshing_) return;
      form_.userMenu(item);
      done();
    });
    into->addAction(action);
  }
  action->setObjectName(q(item.name()));
  actions_[&item] = action;
}

void FormWindow::build() {
  // A window the taskbar does not list is a dialog of the program's when it has a dialog's
  // frame, a tool window otherwise; both stand over the window that opened them.
  using Border = forms::Form::Border;
  const bool dialog = form_.border == Border::FixedDialog;
  Qt::WindowFlags frame = (form_.showInTaskbar ? Qt::Window
                           : dialog            ? Qt::Dialog
                                               : Qt::Tool) |
                          Qt::CustomizeWindowHint;
  if (!form_.hasTitleBar()) {
    frame |= Qt::FramelessWindowHint;
  } else {
    frame |= Qt::WindowTitleHint;
    if (form_.controlBox) frame |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form_.minButton && !dialog) frame |= Qt::WindowMinimizeButtonHint;
    if (form_.maxButton && form_.sizable()) frame |= Qt::WindowMaximizeButtonHint;
  }
  setWindowFlags(frame);
  client_ = this;
  // The pointer over the window's background is heard without a button held, as over its
  // controls.
  setMouseTracking(true);
  if (!form_.menuBar().empty()) {
    // The menu bar stands above the controls: their tops count from its lower edge.
    menuBar_ = new QMenuBar(this);
    menuBar_->installEventFilter(this);
    for (forms::MenuItem* item : form_.menuBar()) buildMenu(menuBar_, *item);
    client_ = new QWidget(this);
    client_->setMouseTracking(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(client_);
  }

  // The order of building as if every widget were built now: the frames first, then the
  // controls, each stacked over the ones before it.
  for (forms::Control* c : form_.controls())
    if (c->kind() == forms::Kind::Frame) stacks_[frameOf(*c)].push_back(c);
  for (forms::Control* c : form_.controls())
    if (c->kind() != forms::Kind::Frame) stacks_[frameOf(*c)].push_back(c);
}

forms::Control* FormWindow::frameOf(const forms::Control& c) const {
  forms::Control* frame = c.container;
  return frame && &frame->form() == &form_ && frame->kind() == forms::Kind::Frame ? frame : nullptr;
}

QWidget* FormWindow::built(forms::Control& c) {
  auto it = widgets_.find(&c);
  if (it != widgets_.end()) return it->second;
  forms::Control* frame = frameOf(c);
  QWidget* parent = frame ? built(*frame) : client_;
  std::unique_ptr<Binder> binder = bind(c, parent, *this);
  QWidget* w = binder->widget();
  w->setObjectName(q(c.name()));
  w->installEventFilter(this);
  w->setMouseTracking(true);
  widgets_[&c] = w;
  controlOf_[w] = &c;
  binders_[&c] = std::move(binder);
  // Under the first built neighbour above it, or on top.
  const std::vector<forms::Control*>& stack = stacks_[frame];
  QWidget* above = nullptr;
  for (auto k = std::find(stack.begin(), stack.end(), &c); !above && k != stack.end(); ++k)
    if (*k != &c && widgets_.count(*k)) above = widgets_[*k];
  if (above)
    w->stackUnder(above);
  else
    w->raise();
  return w;
}

void FormWindow::watch(QObject* part, forms::Control& control) {
  part->installEventFilter(this);
  controlOf_[part] = &control;
}

void FormWindow::refreshGeometry() {
  QSize size(px(form_.width), px(form_.height));
  // Where the desktop's title font is wider than the design's, the window widens.
  if (form_.hasTitleBar() && !form_.caption.empty())
    size.setWidth(std::max(size.width(), titleRoom(*this, windowTitle())));
  if (size != placedSize_) {
    placedSize_ = size;
    if (form_.sizable())
      resize(size);
    else
      setFixedSize(size);
  }
  QPoint at(px(form_.left), px(form_.top));
  if (at != placedAt_) {
    placedAt_ = at;
    // Hidden after a showing, the window forgets its frame, and the desktop would put its
    // inside where its frame belongs: it is placed by its inside, the frame's size added.
    if (isHidden() && !frame_.isNull())
      setGeometry(QRect(at + frame_, geometry().size()));
    else
      move(at);
  }
  if (form_.windowState != placedState_) {
    placedState_ = form_.windowState;
    setWindowState(placedState_ == forms::Form::Minimized   ? Qt::WindowMinimized
                   : placedState_ == forms::Form::Maximized ? Qt::WindowMaximized
                                                            : Qt::WindowNoState);
  }
}

void FormWindow::refreshMenus() {
  for (auto& [item, action] : actions_) {
    QSignalBlocker block(action);
    if (!item->isSeparator()) action->setText(q(item->caption));
    action->setCheckable(item->checked);
    action->setChecked(item->checked);
    action->setEnabled(item->enabled);
    action->setVisible(item->visible);
  }
}

void FormWindow::refresh() {
  refreshing_ = true;
  setWindowTitle(q(form_.caption));
  refreshGeometry();
  refreshMenus();
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(colour(form_.backColor)));
  setPalette(palette);
  setAutoFillBackground(true);
  // In the order of the controls in memory, as the widgets were always refreshed.
  std::vector<forms::Control*> controls = form_.controls();
  std::sort(controls.begin(), controls.end());
  for (forms::Control* c : controls) {
    Shown& shown = shown_[c];
    // A control that comes into view (a menu, the period chooser) lies over its neighbours.
    const bool comesIntoView = c->visible && !shown.visible;
    shown.visible = c->visible;
    if (comesIntoView) {
      std::vector<forms::Control*>& stack = stacks_[frameOf(*c)];
      stack.erase(std::remove(stack.begin(), stack.end(), c), stack.end());
      stack.push_back(c);
    }
    QWidget* w = nullptr;
    if (widgets_.count(c)) {
      w = widgets_[c];
      if (comesIntoView) w->raise();
    } else if (inView(*c)) {
      w = built(*c);
    } else {
      continue;
    }
    refreshControl(*c, w);
  }
  refreshing_ = false;
  // Qt's focus follows the model's, and shows where it is as after a Tab: the model moves
  // the focus for the keyboard, so Qt never sees the keys that would tell it so.
  setAttribute(Qt::WA_KeyboardFocusChange);
  forms::Control* active = form_.activeControl();
  if (active && form_.desktop().activeForm() == &form_ && isActiveWindow()) {
    auto it = widgets_.find(active);
    if (it != widgets_.end() && !it->second->hasFocus()) {
      movingFocus_ = true;
      it->second->setFocus(Qt::OtherFocusReason);
      movingFocus_ = false;
    }
  }
}

bool FormWindow::inView(const forms::Control& c) const {
  for (const forms::Control* k = &c; k; k = frameOf(*k))
    if (!k->visible) return false;
  return true;
}

void FormWindow::refreshControl(forms::Control& c, QWidget* w) {
  QSignalBlocker block(w);
  w->setGeometry(px(c.left), px(c.top), px(c.width), px(c.height));
  w->setEnabled(c.enabled);
  w->setToolTip(q(c.toolTipText));
  applyFont(c, w);
  Shown& shown = shown_[&c];
  if (!shown.colourSet || shown.fore != c.foreColor || shown.back != c.backColor) {
    applyColours(c, w);
    shown.colourSet = true;
    shown.fore = c.foreColor;
    shown.back = c.backColor;
  }
  binders_[&c]->refresh();
  w->setVisible(c.visible);
}

void FormWindow::applyFont(const forms::Control& c, QWidget* w) {
  // The layouts are the original's twips, drawn for its 8.25-point font.
  const QFont application = QApplication::font();
  auto isApplications = [&application](const forms::Control& k) {
    return !k.fontBold && k.fontSize == application.pointSizeF() &&
           fontFamily(k.fontName) == application.family();
  };
  bool inherits = isApplications(c);
  for (const forms::Control* k = frameOf(c); inherits && k; k = frameOf(*k))
    inherits = isApplications(*k);
  Shown& shown = shown_[&c];
  if (shown.fontSet && shown.explicitFont == !inherits && shown.fontName == c.fontName &&
      shown.fontBold == c.fontBold && shown.fontSize == c.fontSize)
    return;
  if (inherits) {
    if (shown.explicitFont) w->setFont(QFont());
  } else {
    QFont font = w->font();
    font.setFamily(fontFamily(c.fontName));
    font.setBold(c.fontBold);
    // Fixedsys has one size, 8 pixels a character: Liberation Mono's at 10 points.
    font.setPointSizeF(c.fontName == "Fixedsys" ? 10.0 : c.fontSize);
    w->setFont(font);
  }
  shown.fontSet = true;
  shown.explicitFont = !inherits;
  shown.fontName = c.fontName;
  shown.fontBold = c.fontBold;
  shown.fontSize = c.fontSize;
}

forms::Control* FormWindow::controlUnder(const QPoint& global) const {
  for (QWidget* w = childAt(mapFromGlobal(global)); w && w != this; w = w->parentWidget()) {
    auto it = controlOf_.find(w);
    if (it != controlOf_.end()) return it->second;
  }
  return nullptr;
}

void FormWindow::applyColours(const forms::Control& c, QWidget* w) {
  QPalette palette = QApplication::palette(w);
  QColor fore(colour(c.foreColor)), back(colour(c.backColor));
  // The text colour holds while the control is enabled: a disabled one keeps the style's grey.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(group, role, fore);
  binders_.at(&c)->paint(palette, fore, back);
  w->setPalette(palette);
}

void FormWindow::syncSelectionToModel(forms::Control& control) {
  binders_.at(&control)->syncSelection();
}

bool FormWindow::clipboardKey(forms::Control& control, QKeyEvent* event) {
  if (!forms::editsText(control)) return false;
  Edit edit;
  if (event->matches(QKeySequence::Paste))
    edit = Edit::Paste;
  else if (event->matches(QKeySequence::Cut))
    edit = Edit::Cut;
  else if (event->matches(QKeySequence::Copy))
    edit = Edit::Copy;
  else
    return false;
  // Ctrl+V and its kin are keys like any other first: KeyDown hears them.
  int code = keyCode(event->key());
  if (code >= 'A' && code <= 'Z') form_.userKey(code, shiftBits(event->modifiers()));
  clipboardEdit(edit);
  return true;
}

void FormWindow::clipboardEdit(Edit edit, bool selection) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  auto keep = [clipboard](const std::optional<std::string>& text) {
    if (text) clipboard->setText(shownLines(*text));
  };
  switch (edit) {
    case Edit::Paste:
      // A paste the box's rule refuses leaves it as it was: the beep says so.
      if (!form_.userPaste(
              clipboard->text(selection ? QClipboard::Selection : QClipboard::Clipboard)
                  .toStdString()))
        QApplication::beep();
      break;
    case Edit::Copy:
      keep(form_.userCopy());
      break;
    case Edit::Cut:
      keep(form_.userCut());
      break;
    case Edit::Delete:
      form_.userKey(forms::key::Delete);
      break;
  }
  done();
}

void FormWindow::showEditMenu(forms::Control& control, QObject* watched, QContextMenuEvent* event) {
  QWidget* editor = qobject_cast<QPlainTextEdit*>(widgets_[&control])
                        ? widgets_[&control]
                        : qobject_cast<QLineEdit*>(watched);
  if (!editor) return;
  control.setFocus();
  syncSelectionToModel(control);
  done();
  // The usual items of a box's menu, each edit through the model; the model keeps no undo.
  bool selected = false, readOnly = false;
  if (auto* lines = qobject_cast<QPlainTextEdit*>(editor)) {
    selected = lines->textCursor().hasSelection();
    readOnly = lines->isReadOnly();
  } else {
    auto* edit = static_cast<QLineEdit*>(editor);
    selected = edit->hasSelectedText();
    readOnly = edit->isReadOnly();
  }
  QMenu menu(editor);
  struct Item {
    const char* name;
    const char* text;
    QKeySequence::StandardKey keys;
    Edit edit;
    bool enabled;
  } items[] = {
      {"edit-cut", "Cu&t", QKeySequence::Cut, Edit::Cut, selected && !readOnly},
      {"edit-copy", "&Copy", QKeySequence::Copy, Edit::Copy, selected},
      {"edit-paste", "&Paste", QKeySequence::Paste, Edit::Paste,
       !readOnly && !QGuiApplication::clipboard()->text().isEmpty()},
      {"edit-delete", "Delete", QKeySequence::UnknownKey, Edit::Delete, selected && !readOnly},
  };
  for (const Item& item : items) {
    QAction* action = menu.addAction(item.text);
    action->setObjectName(item.name);
    if (item.keys != QKeySequence::UnknownKey) action->setShortcut(QKeySequence(item.keys));
    action->setEnabled(item.enabled);
    connect(action, &QAction::triggered, this, [this, e = item.edit] { clipboardEdit(e); });
  }
  menu.addSeparator();
  QAction* all = menu.addAction("Select All");
  all->setObjectName("select-all");
  connect(all, &QAction::triggered, editor, [editor] {
    if (auto* lines = qobject_cast<QPlainTextEdit*>(editor))
      lines->selectAll();
    else
      static_cast<QLineEdit*>(editor)->selectAll();
  });
  menu.exec(event->globalPos());
}

bool FormWindow::forwardKey(forms::Control* control, QKeyEvent* event) {
  int code = keyCode(event->key());
  int shift = shiftBits(event->modifiers());
  if (control) syncSelectionToModel(*control);
  if (control && clipboardKey(*control, event)) return true;
  if (code == forms::key::Tab) {
    form_.userTab(event->key() == Qt::Key_Backtab || (shift & forms::key::ShiftMask));
    done();
    return true;
  }
  QString text = event->text();
  bool typed = !text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (typed && (text[0].isPrint() || code == forms::key::Back || code == forms::key::Return ||
                code == forms::key::Escape)) {
    std::string ch = code == forms::key::Back     ? std::string(1, '\b')
                     : code == forms::key::Return ? std::string(1, '\r')
                     : code == forms::key::Escape ? std::string(1, '\x1b')
                                                  : text.toStdString();
    form_.userPress(code, shift, ch);
    done();
    return true;
  }
  if (code) form_.userKey(code, shift);
  done();
  // A list whose model handles its keys moves its selection itself.
  if (control && control->kind() == forms::Kind::ListBox && control->KeyDown) return true;
  // Keys the model leaves alone (arrows, Home, End) keep Qt's own handling; Delete and
  // shortcut keys are the model's.
  return code == forms::key::Delete || (event->modifiers() & Qt::AltModifier) ||
         (code >= forms::key::F1 && code <= forms::key::F1 + 23);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  // The menu bar that holds the keyboard, with no menu open, is part of the window: its Esc is
  // the window's too (the menu bar leaves the keyboard as well).
  if (watched == menuBar_ && event->type() == QEvent::KeyPress && !refreshing_ &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !QApplication::activePopupWidget())
    forwardKey(nullptr, static_cast<QKeyEvent*>(event));
  auto it = controlOf_.find(watched);
  if (it == controlOf_.end() || refreshing_) return QWidget::eventFilter(watched, event);
  forms::Control* c = it->second;
  switch (event->type()) {
    case QEvent::FocusIn: {
      auto* focus = static_cast<QFocusEvent*>(event);
      if (movingFocus_ || focus->reason() == Qt::ActiveWindowFocusReason ||
          focus->reason() == Qt::PopupFocusReason)
        break;
      c->setFocus();
      done();
      break;
    }
    case QEvent::KeyPress:
      return forwardKey(c, static_cast<QKeyEvent*>(event));
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(event);
      // A move Qt hands on from a control inside this one is not over this one.
      if (c->MouseMove && controlUnder(m->globalPosition().toPoint()) == c) {
        c->MouseMove(0, shiftBits(m->modifiers()), m->position().x() * 15 / scale_,
                     m->position().y() * 15 / scale_);
        done();
      }
      break;
    }
    case QEvent::ContextMenu:
      if (!forms::editsText(*c)) break;
      showEditMenu(*c, watched, static_cast<QContextMenuEvent*>(event));
      return true;
    case QEvent::Drop: {
      if (!forms::editsText(*c)) break;
      // Dropped text is pasted, as the model allows; the source keeps its text.
      auto* drop = static_cast<QDropEvent*>(event);
      if (drop->mimeData()->hasText() && c->setFocus()) {
        syncSelectionToModel(*c);
        if (!form_.userPaste(drop->mimeData()->text().toStdString())) QApplication::beep();
        done();
      }
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (m->button() != Qt::MiddleButton || !forms::editsText(*c)) break;
      // The middle button pastes the desktop's selection, as the model allows.
      if (QGuiApplication::clipboard()->supportsSelection() && c->setFocus()) {
        syncSelectionToModel(*c);
        clipboardEdit(Edit::Paste, true);
      }
      return true;
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (m->button() == Qt::MiddleButton && forms::editsText(*c)) return true;
      if (binders_.at(c)->pressRow(watched, m->position().toPoint())) {
        // A press on a row selects the row, then the list's MouseDown hears the press; the
        // model owns both, so Qt's own handling is skipped.
        if (c->MouseDown)
          c->MouseDown(m->button() == Qt::RightButton ? 2 : 1, shiftBits(m->modifiers()),
                       m->position().x() * 15 / scale_, m->position().y() * 15 / scale_);
        done();
        return true;
      }
      if (c->MouseDown) {
        c->MouseDown(m->button() == Qt::RightButton ? 2 : 1, shiftBits(m->modifiers()),
                     m->position().x() * 15 / scale_, m->position().y() * 15 / scale_);
        done();
      }
      if (binders_.at(c)->pressIsClick() && c->Click) {
        form_.userClick(*c);
        done();
        return true;  // a caption's click is not also its frame's
      }
      break;
    }
    case QEvent::MouseButtonDblClick:
      if (c->DblClick) {
        c->DblClick();
        done();
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && form_.visible()) {
    if (pending_ && pending_->form == &form_) pending_->form = nullptr;
    // The desktop's fall-back while the model's window is awaited: the refresh asks again.
    if (!pending_ || !pending_->awaitsOther(form_)) form_.desktop().activate(form_);
    done();
  } else if (event->type() == QEvent::MouseMove && form_.MouseMove) {
    auto* m = static_cast<QMouseEvent*>(event);
    // Only a move over the window's own background is the window's.
    if (controlUnder(m->globalPosition().toPoint())) return QWidget::event(event);
    QPointF at = client_->mapFrom(this, m->position());
    form_.MouseMove(0, shiftBits(m->modifiers()), at.x() * 15 / scale_, at.y() * 15 / scale_);
    done();
  }
  return QWidget::event(event);
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  QPoint frame = geometry().topLeft() - pos();
  if (isVisible() && frame.x() >= 0 && frame.y() > 0) frame_ = frame;
  // The user, or the desktop, moved the window: the model learns where it stands.
  if (refreshing_ || !form_.visible() || pos() == placedAt_) return;
  placedAt_ = pos();
  form_.userMove(twipsOf(placedAt_.x()), twipsOf(placedAt_.y()));
  done();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (refreshing_ || !form_.visible() || size() == placedSize_) return;
  placedSize_ = size();
  form_.userResize(twipsOf(placedSize_.width()), twipsOf(placedSize_.height()));
  done();
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || refreshing_ || !form_.visible()) return;
  Qt::WindowStates shown = windowState();
  int state = shown & Qt::WindowMinimized   ? forms::Form::Minimized
              : shown & Qt::WindowMaximized ? forms::Form::Maximized
                                            : forms::Form::Normal;
  if (state == placedState_) return;
  placedState_ = state;
  form_.userWindowState(state);
  done();
}

void FormWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // A window without a title bar draws its own thin border, so that it stands apart from the
  // window it lies over.
  if (form_.hasTitleBar()) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Shadow));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (!forwardKey(nullptr, event)) QWidget::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  bool closed = form_.userClose();
  if (closed) form_.hide();
  done();
  // The model decides; the shell's refresh hides the window when the form is gone.
  event->ignore();
}

}  // namespace qtshell
