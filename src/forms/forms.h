#pragma once
// The headless window model: windows and controls with the classic event semantics.
//
// Setting a value in code runs that control's handler at once, nested, before the setter
// returns: a check box's or option button's value fires Click, a list's or choice box's
// index fires Click when it changes, pressing a button runs Click, a label's caption fires
// Change, a text box's text fires Change when the text really changes. Setting the text of
// a choice box fires nothing; no value set in code fires GotFocus or LostFocus.
// Moving the focus runs LostFocus of the old control, then GotFocus of the new one; a
// hidden or disabled control refuses the focus and the caller sees it.
// The user's actions (typing, keys, clicks, picks, menu choices, moving and sizing the
// window) enter through the Form's user* calls.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class RichTextControl;
}

namespace forms {

class Form;
class Desktop;

enum class Kind {
  TextBox,
  Label,
  CheckBox,
  OptionButton,
  ComboBox,
  ListBox,
  CommandButton,
  Frame,
  PageArea
};

// Key codes and shift bits as the program's handlers read them.
namespace key {
constexpr int Back = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, End = 35, Home = 36;
constexpr int Delete = 46;
constexpr int F1 = 112, F2 = 113, F9 = 120, F10 = 121;
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;
}  // namespace key

using Color = std::uint32_t;  // 0xRRGGBB
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;

class Control {
 public:
  Control(Form& owner, std::string name, Kind kind);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  Form& form() const { return form_; }

  // Visible and enabled here and in every containing frame and the window.
  bool canFocus() const;
  bool effectivelyVisible() const;
  // Moves the focus here; false (and nothing runs) when the control cannot take it.
  bool setFocus();
  bool hasFocus() const;

  // Plain properties: setting them runs nothing.
  bool visible = true;
  bool enabled = true;
  bool tabStop = true;
  int tabIndex = 0;
  int left = 0, top = 0, width = 1215, height = 285;  // twips
  Color backColor = kWhite;
  Color foreColor = kBlack;
  bool fontBold = false;
  double fontSize = 8.25;
  // The windows' own font names ("Courier New" for fixed columns); the shell maps them to
  // metric-compatible fonts.
  std::string fontName = "Arial";
  std::string toolTipText;
  Control* container = nullptr;  // the frame it sits in, if any

  std::function<void()> Click, DblClick, Change, GotFocus, LostFocus;
  std::function<void(int& keyAscii)> KeyPress;
  std::function<void(int&keyCode, int shift)> KeyDown, KeyUp;
  std::function<void(int button, int shift, float x, float y)> MouseMove, MouseDown, MouseUp;

 protected:
  static void fire(const std::function<void()>& handler) {
    if (handler) handler();
  }

 private:
  Form& form_;
  std::string name_;
  Kind kind_;
};

// Places a control, in twips (inside its frame, when it has one).
inline void place(Control& c, int left, int top, int width, int height = 285) {
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
}

class TextBox : public Control {
 public:
  TextBox(Form& owner, std::string name) : Control(owner, std::move(name), Kind::TextBox) {}
  const std::string& text() const { return text_; }
  // Cut to maxLength characters, as typing is; fires Change when the text really changes.
  // With maxLength 3: "12345" -> "123".
  void setText(std::string text);
  // The selection, in characters of the text (a line break "\r\n" counts two).
  int selStart = 0;
  int selLength = 0;
  int maxLength = 0;  // 0: no limit
  bool locked = false;
  // Several lines: Enter types a line break, held in the text as "\r\n". A design property:
  // the shell makes its widget by it when the window first shows.
  bool multiLine = false;
  enum ScrollBars { NoScrollBars = 0, Horizontal = 1, Vertical = 2, BothScrollBars = 3 };
  int scrollBars = NoScrollBars;
  char passwordChar = 0;
  int alignment = 0;  // 0 left, 1 right, 2 centre
  // Judges a paste in place of KeyPress: the pasted text (a one-line box's share of it) ->
  // the text to put in place of the selection, or nullopt to refuse the paste, the box left
  // as it was. Unset, KeyPress judges the paste by its control character.
  std::function<std::optional<std::string>(const std::string& pasted)> PasteRule;

 private:
  std::string text_;
};

class Label : public Control {
 public:
  Label(Form& owner, std::string name) : Control(owner, std::move(name), Kind::Label) {
    tabStop = false;
    backColor = 0xF0F0F0;
  }
  const std::string& caption() const { return caption_; }
  // Fires Change when the caption really changes.
  void setCaption(std::string caption);
  int alignment = 0;
  bool autoSize = false;

 private:
  std::string caption_;
};

class CommandButton : public Control {
 public:
  CommandButton(Form& owner, std::string name, std::string caption = "")
      : Control(owner, std::move(name), Kind::CommandButton), caption(std::move(caption)) {}
  // Pressing in code runs Click.
  void press() { fire(Click); }
  std::string caption;
  // The window's Cancel button: Esc anywhere in the window presses it while it can be
  // pressed, and the focused control never sees the key.
  bool cancel = false;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& owner, std::string name, std::string caption = "")
      : Control(owner, std::move(name), Kind::CheckBox), caption(std::move(caption)) {}
  int value() const { return value_; }
  // Fires Click when the value changes (0 unticked, 1 ticked, 2 greyed).
  void setValue(int value);
  // The value the window is designed with, as it stands before any code runs: no Click.
  void setDesignValue(int value) { value_ = value; }
  std::string caption;

 private:
  int value_ = 0;
};

class OptionButton : public Control {
 public:
  OptionButton(Form& owner, std::string name, std::string caption = "")
      : Control(owner, std::move(name), Kind::OptionButton), caption(std::move(caption)) {}
  bool value() const { return value_; }
  // Choosing one clears the other option buttons of the same container; Click fires for the
  // one that becomes chosen.
  void setValue(bool value);
  std::string caption;

 private:
  bool value_ = false;
};

// The rows and selection shared by choice boxes and list boxes.
class ListControl : public Control {
 public:
  using Control::Control;
  const std::vector<std::string>& rows() const { return rows_; }
  int listCount() const { return static_cast<int>(rows_.size()); }
  // An absent row reads as "".
  std::string list(int index) const;
  void setList(int index, std::string text);
  // Appends, or with `sorted` inserts in order of the text, letter case ignored, after the
  // rows that compare equal to it.
  void addItem(std::string text);
  void addItem(std::string text, int index);
  // Adds the texts in order as addItem would, one by one, in O(n log n) for a sorted list
  // (a case file fills a list of 32,767 rows at once).
  void addItems(std::vector<std::string> texts);
  bool sorted = false;
  void removeItem(int index);
  // Empties the rows; the index becomes -1 without Click.
  void clear();
  int listIndex() const { return index_; }
  // Fires Click when the index changes; -1 selects nothing.
  virtual void setListIndex(int index);

 protected:
  std::vector<std::string> rows_;
  int index_ = -1;
};

class ComboBox : public ListControl {
 public:
  enum Style { DropdownCombo = 0, SimpleCombo = 1, DropdownList = 2 };
  ComboBox(Form& owner, std::string name, Style style = DropdownCombo)
      : ListControl(owner, std::move(name), Kind::ComboBox), style(style) {}
  const std::string& text() const { return text_; }
  // Fires nothing; the index follows a row with the same text, or -1.
  void setText(std::string text);
  void setListIndex(int index) override;
  Style style;
  bool locked = false;
  int selStart = 0;
  int selLength = 0;

 private:
  std::string text_;
};

// Whether the user edits the control's text: a text box, or a choice box that can be typed
// into (not a pick-only one). Only these take the clipboard's edits.
bool editsText(const Control& control);

class ListBox : public ListControl {
 public:
  ListBox(Form& owner, std::string name) : ListControl(owner, std::move(name), Kind::ListBox) {}
  std::string text() const { return list(index_); }
};

class Frame : public Control {
 public:
  Frame(Form& owner, std::string name, std::string caption = "")
      : Control(owner, std::move(name), Kind::Frame), caption(std::move(caption)) {
    tabStop = false;
    backColor = 0xF0F0F0;
  }
  std::string caption;
};

// A picture-like area that shows the pages of a rich-text document one under the other, at
// the document's zoom; the shell paints them and lets the user scroll. It takes the focus
// (its keys scroll) but no typed characters.
class PageArea : public Control {
 public:
  PageArea(Form& owner, std::string name) : Control(owner, std::move(name), Kind::PageArea) {
    backColor = 0x808080;
  }
  // What it shows; nothing while null. Not owned.
  platform::RichTextControl* document = nullptr;
  // Brings the document's start into view, its first page at the top; otherwise the view
  // stays where the user scrolled it.
  void showStart() { ++startAsked_; }
  // Grows with each showStart: the shell takes its view to the start when it has changed.
  int startAsked() const { return startAsked_; }

 private:
  int startAsked_ = 0;
};

// One entry of a window's menus: a title on the menu bar or an item of the menu under its
// parent. A caption may mark its access key with "&" ("&Print"; "&&" is a plain "&"); the
// caption "-" makes a separator. Items are members of their window, declared in menu order.
class MenuItem {
 public:
  // A title on the window's menu bar.
  MenuItem(Form& owner, std::string name, std::string caption);
  // An item of the menu under `parent`.
  MenuItem(MenuItem& parent, std::string name, std::string caption);
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& name() const { return name_; }
  Form& form() const { return form_; }
  MenuItem* parent() const { return parent_; }
  // The items of its menu, in order; empty for an item that runs a command.
  const std::vector<MenuItem*>& items() const { return items_; }
  bool isSeparator() const { return caption == "-"; }
  // Visible and enabled here and in every menu above it.
  bool available() const;

  // Plain properties: setting them runs nothing.
  std::string caption;
  bool checked = false;  // shows a tick
  bool enabled = true;
  bool visible = true;
  // Runs when the item is chosen; for a title with items, when its menu opens.
  std::function<void()> Click;

 private:
  Form& form_;
  MenuItem* parent_ = nullptr;
  std::string name_;
  std::vector<MenuItem*> items_;
};

// A window: its controls, menus, caption, geometry, life cycle and the focus.
class Form {
 public:
  Form(Desktop& desktop, std::string name, std::string caption = "");
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  const std::string& name() const { return name_; }
  Desktop& desktop() const { return desktop_; }
  const std::vector<Control*>& controls() const { return controls_; }
  // The control of that name, or nullptr: for the shell's binder and for code that asks
  // whether a window holds a control.
  Control* control(const std::string& name) const;
  // The control of that name where the name must exist: a miss is a programming error, an
  // assertion in debug builds and std::logic_error otherwise, never a silent no-op.
  Control& named(const std::string& name) const;
  // Presses the command button of that name; a name that is no button of the window is a
  // programming error as for named().
  void press(const std::string& buttonName) const;
  // The titles of its menu bar, left to right; empty for a window without menus.
  const std::vector<MenuItem*>& menuBar() const { return menuBar_; }

  std::string caption;
  // The window's place on the screen and its size, menu bar included (the desktop's title
  // bar and borders are not), in twips. Plain properties: setting them runs nothing.
  int left = 0, top = 0, width = 6000, height = 4000;
  enum WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
  int windowState = Normal;
  Color backColor = 0xF0F0F0;
  bool keyPreview = false;
  // How the desktop frames the window, design properties read when it first shows: its
  // border, and the title bar's minimise and maximise boxes (a window without a sizable border
  // offers no maximise, a fixed dialog neither). Only a sizable border may be dragged.
  enum class Border { FixedSingle, Sizable, FixedDialog };
  Border border = Border::Sizable;
  bool sizable() const { return border == Border::Sizable; }
  bool minButton = true;
  bool maxButton = true;
  // The title bar's close box and window menu. A window with neither these nor minimise and
  // maximise boxes, and no caption, has no title bar at all.
  bool controlBox = true;
  // Whether the desktop's taskbar lists the window; one it does not list is a dialog or a tool
  // window of the program's.
  bool showInTaskbar = true;
  // Esc anywhere in the window closes it as its close box does: for a window that has no
  // button to leave by (a window with one names it its Cancel button).
  bool escapeCloses = false;
  bool hasTitleBar() const { return controlBox || minButton || maxButton || !caption.empty(); }

  // Moves and sizes the window in code; a new size runs Resize once the window is loaded.
  void move(int left, int top, int width, int height);

  bool loaded() const { return loaded_; }
  bool visible() const { return visible_; }
  // Runs Load the first time (and again after Unload).
  void load();
  // Loads when needed, shows and activates the window. The first showing after each load
  // runs Resize before Activate.
  void show();
  void hide();
  // Runs QueryUnload, then Unload; either may cancel. Returns whether the window unloaded.
  // `mode` is 0 when the user closed the window, 1 when code unloads it.
  bool unload(int mode = 1);

  Control* activeControl() const { return active_; }

  // The user's actions. Typing a character: key preview first, then the focused control's
  // KeyPress, which may drop (0) or replace it; a text box then takes it.
  void userType(const std::string& characters);
  void userKey(int keyCode, int shift = 0);
  // One key stroke: KeyDown, then the characters it types, which go to the control that had
  // the focus when the key went down.
  void userPress(int keyCode, int shift, const std::string& typed);
  // The clipboard's edits of the focused box (its keys, its menu, a middle click, a drop).
  // Each first goes through key preview and the box's KeyPress as the control character of
  // its key (3 copy, 22 paste, 24 cut): a key rule that drops it refuses the edit, so a box
  // takes no text by paste that its rule would refuse. A box with a PasteRule has a paste
  // judged by that rule after key preview, in place of its KeyPress. A one-line box takes a
  // paste up to its first line break, and no more than its maxLength holds; Change fires
  // once. False, or nullopt, when the edit is refused; a copy or cut returns the selected
  // text.
  bool userPaste(const std::string& text);
  std::optional<std::string> userCopy();
  std::optional<std::string> userCut();
  // A click (check box toggles, option button chooses, button presses).
  void userClick(Control& control);
  // A mouse pick of a row in a choice or list box.
  void userPick(ListControl& control, int index);
  // Tab or Shift+Tab: the next control in tab order that can take the focus.
  bool userTab(bool backwards = false);
  // The user asks to close the window (its close box).
  bool userClose() { return unload(0); }
  // A menu item chosen (or a menu title opened); nothing when it is not available. The
  // focus stays where it is.
  void userMenu(MenuItem& item);
  // The user (or the desktop) moved the window, sized it or changed its state; a new size
  // or state runs Resize.
  void userMove(int left, int top);
  void userResize(int width, int height);
  void userWindowState(int state);

  std::function<void()> Load, Activate, Deactivate, Resize;
  std::function<void(int& cancel)> Unload;
  std::function<void(int& cancel, int mode)> QueryUnload;
  std::function<void(int& keyAscii)> KeyPress;
  std::function<void(int&keyCode, int shift)> KeyDown, KeyUp;
  std::function<void(int button, int shift, float x, float y)> MouseMove, MouseDown, MouseUp;

 private:
  friend class Control;
  friend class MenuItem;
  friend class Desktop;
  void add(Control* control) { controls_.push_back(control); }
  void typeChar(Control* target, int keyAscii);
  // Runs key preview and (with `askControl`) the control's KeyPress on a character; whether
  // it survived and the control still has the focus.
  bool admits(Control* target, int keyAscii, bool askControl = true);
  // The new text of an edited box and its caret; Change fires when the text changed.
  void putEdit(Control* target, std::string text, int selStart);
  bool moveFocus(Control& target);
  // Esc as the window's way out: its Cancel button pressed, or the window closed as by its
  // close box. False when the window has neither and the key goes on to its handlers.
  bool escape();

  Desktop& desktop_;
  std::string name_;
  std::vector<Control*> controls_;
  std::vector<MenuItem*> menuBar_;
  Control* active_ = nullptr;
  bool inFocusMove_ = false;
  bool loaded_ = false;
  bool visible_ = false;
  bool shownSinceLoad_ = false;
};

// The program's windows as the user sees them: which one is active.
class Desktop {
 public:
  Form* activeForm() const { return active_; }
  // Deactivates the active window and activates `form`; nothing when it is already active.
  void activate(Form& form);
  // The window is gone or hidden: it is no longer the active one (no events).
  void forget(Form& form);
  // Every window, in creation order.
  const std::vector<Form*>& forms() const { return forms_; }

 private:
  friend class Form;
  std::vector<Form*> forms_;
  Form* active_ = nullptr;
};

}  // namespace forms
