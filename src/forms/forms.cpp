/*
 * Models windows, controls, menus and a desktop in memory, with events as optional callbacks that
 * run inside the call that causes them. Program code sets values through the setters, while the
 * user... methods replay keys, clicks, pastes and tabbing against the control held in the form's
 * active_. A typed character passes the form's KeyPress (with keyPreview on), then the control's,
 * then edit, and lands through setText, which announces a text box's change. Handlers take the key
 * by reference and drop it by setting it to 0; they may also move the focus, so callers check
 * active_ again afterwards. Carets and selections count characters, whereas the strings are UTF-8
 * bytes, so positions go through utf8Offset before a string is cut.
 */
#include "forms/forms.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "common/utf8.h"

namespace forms {

namespace {

using common::utf8Length;
using common::utf8Offset;

std::string utf8(int code) {
  std::string out;
  common::appendUtf8(out, static_cast<char32_t>(code));
  return out;
}

// The Delete key as an edit: what follows the caret, or the selection, goes.
constexpr int kDeleteChar = 127;

// The position is a byte offset, not a character index. Carriage return and line feed are single
// bytes in UTF-8 and never part of a longer character, so looking at bytes is enough.
bool lineBreakAt(const std::string& text, size_t byte) {
  return byte + 1 < text.size() && text[byte] == '\r' && text[byte + 1] == '\n';
}

// Puts a typed character (or a backspace or delete) into an editable text at its selection.
// With `lineBreaks` Enter types "\r\n", which Backspace and Delete remove as one.
void edit(std::string& text, int& selStart, int& selLength, int maxLength, int keyAscii,
          bool lineBreaks = false) {
  // Program code can set the selection to any numbers, so it is brought inside the text before
  // offsets are taken from it.
  int length = utf8Length(text);
  selStart = std::clamp(selStart, 0, length);
  selLength = std::clamp(selLength, 0, length - selStart);
  size_t from = utf8Offset(text, selStart);
  size_t to = utf8Offset(text, selStart + selLength);
  if (keyAscii == key::Back) {
    if (selLength == 0) {
      if (selStart == 0) return;
      // A line break goes as a whole: in "a\r\nb" with the caret at 3, the two bytes before it are
      // a break, so n is 2 and "ab" remains with the caret at 1. With selStart at 2 or more, from
      // - 2 cannot fall below 0.
      int n = selStart >= 2 && lineBreakAt(text, from - 2) ? 2 : 1;
      from = utf8Offset(text, selStart - n);
      selStart -= n;
    }
    text.erase(from, to - from);
  } else if (keyAscii == kDeleteChar) {
    if (selLength == 0) {
      if (selStart == length) return;
      to = utf8Offset(text, selStart + (lineBreakAt(text, from) ? 2 : 1));
    }
    text.erase(from, to - from);
  } else {
    // Control characters other than an admitted Enter type nothing, and the return below then
    // leaves the selection as it was.
    std::string typed = keyAscii == key::Return && lineBreaks ? "\r\n"
                        : keyAscii < 32                       ? ""
                                                              : utf8(keyAscii);
    if (typed.empty()) return;
    int n = utf8Length(typed);
    // The selected characters make room for the new ones: with maxLength 5, a full text and 2
    // characters selected, 5 - 2 + 1 = 4 fits. A line break needs room for two. A maxLength of 0
    // sets no limit.
    if (maxLength > 0 && length - selLength + n > maxLength) return;
    text.replace(from, to - from, typed);
    selStart += n;
  }
  selLength = 0;
}

}  // namespace

// ---- Control

Control::Control(Form& owner, std::string name, Kind kind)
    : form_(owner), name_(std::move(name)), kind_(kind) {
  owner.add(this);
}

// A control inside hidden containers counts as hidden even when its own flag is set, so the whole
// container chain is walked before the form is asked.
bool Control::effectivelyVisible() const {
  for (const Control* c = this; c; c = c->container)
    if (!c->visible) return false;
  return form_.visible();
}

// Unlike effectivelyVisible this also needs every container enabled, and it refuses labels and
// frames outright.
bool Control::canFocus() const {
  if (kind_ == Kind::Label || kind_ == Kind::Frame) return false;
  for (const Control* c = this; c; c = c->container)
    if (!c->visible || !c->enabled) return false;
  return form_.visible();
}

bool Control::setFocus() { return form_.moveFocus(*this); }

// Each form remembers its own active control while another form is in front, so the desktop's
// active form has to match too.
bool Control::hasFocus() const {
  return form_.activeControl() == this && form_.desktop().activeForm() == &form_;
}

// The text is cut to maxLength on a character boundary before the comparison, so a text that
// differs only beyond the limit fires no Change. The caret is brought within the new text before
// Change runs, so the handler sees a valid selection. A handler that sets the text again re-enters
// here, and setting an equal text ends that chain.
void TextBox::setText(std::string text) {
  if (maxLength > 0 && utf8Length(text) > maxLength) text.resize(utf8Offset(text, maxLength));
  if (text == text_) return;
  text_ = std::move(text);
  selStart = std::min(selStart, utf8Length(text_));
  selLength = 0;
  fire(Change);
}

void Label::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  fire(Change);
}

// Click fires for a change made by the program as well as by the user; setting the same value
// again is silent.
void CheckBox::setValue(int value) {
  if (value == value_) return;
  value_ = value;
  fire(Click);
}

// Options sharing the same container form one group. The others are cleared through value_
// directly, so just the newly chosen option fires Click; setting an option to false fires nothing.
void OptionButton::setValue(bool value) {
  if (value == value_) return;
  value_ = value;
  if (value) {
    for (Control* c : form().controls()) {
      if (c != this && c->kind() == Kind::OptionButton && c->container == container)
        static_cast<OptionButton*>(c)->value_ = false;
    }
    fire(Click);
  }
}

// An index outside the rows gives an empty string, so callers may pass a listIndex of -1.
std::string ListControl::list(int index) const {
  return index >= 0 && index < listCount() ? rows_[index] : "";
}

void ListControl::setList(int index, std::string text) {
  if (index >= 0 && index < listCount()) rows_[index] = std::move(text);
}

namespace {

// The order of a sorted list: byte by byte, the ASCII letters in either case alike.
bool beforeIgnoringCase(const std::string& a, const std::string& b) {
  // The bytes are compared unsigned, so those of non-ASCII characters sort after all ASCII ones.
  auto folded = [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
  };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return folded(x) < folded(y); });
}

}  // namespace

// In a sorted list a new row goes after the rows equal to it, which keeps equal rows in the order
// they were added. The binary search relies on the rows already being in order.
void ListControl::addItem(std::string text) {
  if (!sorted) {
    rows_.push_back(std::move(text));
    return;
  }
  auto at = std::upper_bound(rows_.begin(), rows_.end(), text, beforeIgnoringCase);
  addItem(std::move(text), static_cast<int>(at - rows_.begin()));
}

// Adds many rows with the same result as calling addItem for each, but sorts once instead of
// searching and shifting for each row.
void ListControl::addItems(std::vector<std::string> texts) {
  const auto first = static_cast<std::ptrdiff_t>(rows_.size());
  if (!sorted) {
    rows_.insert(rows_.end(), std::make_move_iterator(texts.begin()),
                 std::make_move_iterator(texts.end()));
    return;
  }
  // Sorting the new rows stably and merging them after equal old ones places each where
  // addItem would; that holds while the rows stand in order and no row is selected.
  if (index_ >= 0 || !std::is_sorted(rows_.begin(), rows_.end(), beforeIgnoringCase)) {
    for (std::string& text : texts) addItem(std::move(text));
    return;
  }
  rows_.insert(rows_.end(), std::make_move_iterator(texts.begin()),
               std::make_move_iterator(texts.end()));
  // first is a count, not an iterator, because the insertion above may move the rows to new
  // storage.
  std::stable_sort(rows_.begin() + first, rows_.end(), beforeIgnoringCase);
  std::inplace_merge(rows_.begin(), rows_.begin() + first, rows_.end(), beforeIgnoringCase);
}

// The selection stays with its row, not its number: with row 2 selected, inserting at 2 makes it
// row 3. No Click fires, since the selected row is the same.
void ListControl::addItem(std::string text, int index) {
  index = std::clamp(index, 0, listCount());
  rows_.insert(rows_.begin() + index, std::move(text));
  if (index_ >= index) ++index_;
}

// Removing the selected row leaves nothing selected, and a selection further down moves up by one.
// Neither fires Click.
void ListControl::removeItem(int index) {
  if (index < 0 || index >= listCount()) return;
  rows_.erase(rows_.begin() + index);
  if (index_ == index)
    index_ = -1;
  else if (index_ > index)
    --index_;
}

void ListControl::clear() {
  rows_.clear();
  index_ = -1;
}

// An index outside the rows means no selection. Click fires on every change of the index,
// including a change to -1.
void ListControl::setListIndex(int index) {
  if (index < -1 || index >= listCount()) index = -1;
  if (index == index_) return;
  index_ = index;
  fire(Click);
}

// The selection follows the text: the first row equal to it, case included, or -1. Neither Change
// nor Click fires here; typeChar and putEdit fire Change themselves for the user's edits.
void ComboBox::setText(std::string text) {
  text_ = std::move(text);
  index_ = -1;
  for (int k = 0; k < listCount(); ++k)
    if (rows_[k] == text_) {
      index_ = k;
      break;
    }
}

void ComboBox::setListIndex(int index) {
  if (index < -1 || index >= listCount()) index = -1;
  // The text is set before the base class fires Click, so a handler reads the new row's text.
  // Deselecting with -1 leaves the text as it stands.
  if (index >= 0) text_ = rows_[index];
  ListControl::setListIndex(index);
}

bool editsText(const Control& c) {
  return c.kind() == Kind::TextBox ||
         (c.kind() == Kind::ComboBox &&
          static_cast<const ComboBox&>(c).style != ComboBox::DropdownList);
}

// ---- MenuItem

MenuItem::MenuItem(Form& owner, std::string name, std::string caption)
    : caption(std::move(caption)), form_(owner), name_(std::move(name)) {
  owner.menuBar_.push_back(this);
}

MenuItem::MenuItem(MenuItem& parent, std::string name, std::string caption)
    : caption(std::move(caption)), form_(parent.form_), parent_(&parent), name_(std::move(name)) {
  parent.items_.push_back(this);
}

// An item can be chosen while it and all the menus above it are visible and enabled; a separator
// never can.
bool MenuItem::available() const {
  for (const MenuItem* m = this; m; m = m->parent_)
    if (!m->visible || !m->enabled) return false;
  return !isSeparator();
}

// ---- Form

Form::Form(Desktop& desktop, std::string name, std::string caption)
    : caption(std::move(caption)), desktop_(desktop), name_(std::move(name)) {
  desktop_.forms_.push_back(this);
}

// The desktop holds plain pointers to its forms, so a form takes itself out of the list and out of
// the active place before it goes.
Form::~Form() {
  auto& all = desktop_.forms_;
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  desktop_.forget(*this);
}

Control* Form::control(const std::string& name) const {
  for (Control* c : controls_)
    if (c->name() == name) return c;
  return nullptr;
}

namespace {

// A wrong name is a programming error: a debug build prints it and stops, while a build with
// NDEBUG throws for the caller to handle.
[[noreturn]] void wrongName(const std::string& what) {
#ifndef NDEBUG
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
#else
  throw std::logic_error(what);
#endif
}

}  // namespace

Control& Form::named(const std::string& name) const {
  if (Control* c = control(name)) return *c;
  wrongName("Window " + name_ + " has no control " + name);
}

void Form::press(const std::string& buttonName) const {
  Control& c = named(buttonName);
  if (c.kind() != Kind::CommandButton)
    wrongName("Control " + buttonName + " of window " + name_ + " is not a button");
  static_cast<CommandButton&>(c).press();
}

void Form::load() {
  if (loaded_) return;
  // Set before the Load handler runs, so a handler that calls load or show on its own form does
  // not start loading again.
  loaded_ = true;
  shownSinceLoad_ = false;
  if (Load) Load();
}

void Form::show() {
  load();
  // The Load handler may have unloaded the form again; it then stays hidden.
  if (!loaded_) return;
  visible_ = true;
  // Resize runs once per load, before the form is activated, so a handler can lay the controls out
  // before Activate or GotFocus runs.
  if (!shownSinceLoad_) {
    shownSinceLoad_ = true;
    if (Resize) Resize();
  }
  desktop_.activate(*this);
  // A window that nothing gave the focus gives it to its first control in tab order.
  if (!active_ && desktop_.activeForm() == this) userTab();
}

// The form stays loaded and keeps its active control, so a later show runs neither Load nor the
// first Resize again.
void Form::hide() {
  visible_ = false;
  desktop_.forget(*this);
}

// QueryUnload and then Unload can each refuse by setting cancel, and the form then stays as it was
// and false is returned. A form that is not loaded counts as unloaded already. Afterwards the next
// load runs the Load handler again.
bool Form::unload(int mode) {
  if (!loaded_) return true;
  int cancel = 0;
  if (QueryUnload) QueryUnload(cancel, mode);
  if (cancel) return false;
  if (Unload) Unload(cancel);
  if (cancel) return false;
  loaded_ = false;
  visible_ = false;
  active_ = nullptr;
  desktop_.forget(*this);
  return true;
}

// A change of position alone fires no Resize, and a form that is not loaded just stores its new
// size.
void Form::move(int newLeft, int newTop, int newWidth, int newHeight) {
  left = newLeft;
  top = newTop;
  bool resized = newWidth != width || newHeight != height;
  width = newWidth;
  height = newHeight;
  if (resized && loaded_ && Resize) Resize();
}

void Form::userMenu(MenuItem& item) {
  if (&item.form() != this || !item.available()) return;
  if (item.Click) item.Click();
}

void Form::userMove(int newLeft, int newTop) {
  left = newLeft;
  top = newTop;
}

void Form::userResize(int newWidth, int newHeight) { move(left, top, newWidth, newHeight); }

void Form::userWindowState(int state) {
  if (state == windowState) return;
  windowState = state;
  if (loaded_ && Resize) Resize();
}

// Moves the focus in the order LostFocus, then GotFocus, activating the form first if needed.
// False means the target could not take the focus; true does not promise that it holds it, because
// a handler may have sent it elsewhere.
bool Form::moveFocus(Control& target) {
  if (!target.canFocus()) return false;
  if (desktop_.activeForm() != this) desktop_.activate(*this);
  if (active_ == &target) return true;
  if (inFocusMove_) {
    // A LostFocus handler moves the focus on: nobody holds it now, so only GotFocus runs.
    active_ = &target;
    if (target.GotFocus) target.GotFocus();
    return true;
  }
  Control* old = active_;
  if (old && old->LostFocus) {
    // Nobody holds the focus while LostFocus runs. That is how the check afterwards can tell that
    // the handler moved it, and inFocusMove_ keeps such a nested move from running LostFocus a
    // second time.
    active_ = nullptr;
    inFocusMove_ = true;
    old->LostFocus();
    inFocusMove_ = false;
    if (active_) return true;  // the handler already moved the focus elsewhere
    // The handler may have disabled or hidden the target; the old control then keeps the focus,
    // without a GotFocus.
    if (!target.canFocus()) {
      active_ = old;
      return false;
    }
  }
  active_ = &target;
  if (target.GotFocus) target.GotFocus();
  return true;
}

// Presses the first cancel button that could take the focus, without moving the focus to it;
// failing that, closes the form if escapeCloses allows it. False lets Escape go on as an ordinary
// key.
bool Form::escape() {
  for (Control* c : controls_) {
    if (c->kind() != Kind::CommandButton || !static_cast<CommandButton*>(c)->cancel) continue;
    if (!c->canFocus()) continue;
    static_cast<CommandButton*>(c)->press();
    return true;
  }
  if (!escapeCloses) return false;
  userClose();
  return true;
}

// active_ is read anew for each character, so when a handler moves the focus, the rest of the text
// goes to the new control.
void Form::userType(const std::string& characters) {
  for (char32_t code : common::fromUtf8(characters)) typeChar(active_, static_cast<int>(code));
}

void Form::userPress(int keyCode, int shift, const std::string& typed) {
  if (keyCode == key::Escape && escape()) return;
  // The character of a key stroke goes to the control that had the focus when the key went
  // down, even when KeyDown moved the focus on.
  Control* target = active_;
  userKey(keyCode, shift);
  for (char32_t code : common::fromUtf8(typed)) typeChar(target, static_cast<int>(code));
}

void Form::typeChar(Control* target, int keyAscii) {
  if (keyAscii == key::Escape && escape()) return;
  if (keyPreview && KeyPress) KeyPress(keyAscii);
  if (keyAscii == 0 || !target) return;
  if (target->KeyPress) target->KeyPress(keyAscii);
  // A character is lost when a KeyPress handler moves the focus: neither the old control nor the
  // new one receives it.
  if (keyAscii == 0 || active_ != target) return;
  // Space works a focused check box, option button or button, and Enter a button, as the
  // desktop's own controls do: through the control's Click.
  Kind kind = target->kind();
  bool clickable =
      kind == Kind::CheckBox || kind == Kind::OptionButton || kind == Kind::CommandButton;
  if ((keyAscii == key::Space && clickable) ||
      (keyAscii == key::Return && kind == Kind::CommandButton)) {
    userClick(*target);
    return;
  }
  if (target->kind() == Kind::TextBox) {
    auto* box = static_cast<TextBox*>(target);
    if (box->locked || (keyAscii == key::Return && !box->multiLine)) return;
    std::string text = box->text();
    int start = box->selStart, length = box->selLength;
    // The edit works on copies, and the caret goes back after setText, which would leave it at its
    // old place: typing "c" at the end of "ab" needs 3, not 2. A Change handler therefore still
    // sees the caret from before the edit.
    edit(text, start, length, box->maxLength, keyAscii, box->multiLine);
    box->setText(text);
    box->selStart = start;
    box->selLength = 0;
  } else if (target->kind() == Kind::ComboBox) {
    auto* combo = static_cast<ComboBox*>(target);
    if (combo->locked) return;
    if (combo->style == ComboBox::DropdownList) {
      // A letter picks the next row that starts with it.
      std::string letter = utf8(keyAscii);
      int n = combo->listCount();
      for (int step = 1; step <= n; ++step) {
        // The search starts after the selected row and wraps round: with 3 rows and row 1 selected
        // it tries 2, 0, 1. With nothing selected, (-1 + 1 + 3) % 3 starts it at row 0.
        int k = (combo->listIndex() + step + n) % n;
        const std::string& row = combo->list(k);
        if (!row.empty() && std::tolower(row[0]) == std::tolower(letter[0])) {
          combo->setListIndex(k);
          break;
        }
      }
      return;
    }
    std::string text = combo->text();
    int start = combo->selStart, length = combo->selLength;
    edit(text, start, length, 0, keyAscii);
    // Compared before setText replaces the old text; a combo box does not announce the change
    // itself.
    bool changed = text != combo->text();
    combo->setText(text);
    combo->selStart = start;
    combo->selLength = 0;
    if (changed && combo->Change) combo->Change();
  }
}

// The form's KeyDown sees the key first and can drop it by setting it to 0. KeyDown handlers run
// before the Delete key edits, so they too can cancel it or move the focus away.
void Form::userKey(int keyCode, int shift) {
  if (keyCode == key::Escape && escape()) return;
  if (keyPreview && KeyDown) KeyDown(keyCode, shift);
  if (keyCode == 0) return;
  Control* target = active_;
  if (target && target->KeyDown) target->KeyDown(keyCode, shift);
  // Delete edits the text box that kept the focus, as its own key.
  if (keyCode != key::Delete || !target || active_ != target) return;
  if (target->kind() == Kind::TextBox) {
    auto* box = static_cast<TextBox*>(target);
    if (box->locked) return;
    std::string text = box->text();
    int start = box->selStart, length = box->selLength;
    // A deletion never lengthens the text, so no maximum is passed.
    edit(text, start, length, 0, kDeleteChar);
    box->setText(text);
    box->selStart = start;
    box->selLength = 0;
  }
}

namespace {

// Copy, paste and cut as the keys Ctrl+C, Ctrl+V and Ctrl+X type them.
constexpr int kCopyChar = 3, kPasteChar = 22, kCutChar = 24;

// The text and selection of an editable box, or nullptr for another control.
struct EditView {
  // The text is a copy, while selStart and selLength point into the live control. After handlers
  // have run, the view must be taken again or its text may no longer match.
  std::string text;
  int* selStart;
  int* selLength;
  int maxLength;
  bool multiLine;
  bool locked;
};

std::optional<EditView> editView(Control* c) {
  if (!c || !editsText(*c)) return std::nullopt;
  if (c->kind() == Kind::TextBox) {
    auto* box = static_cast<TextBox*>(c);
    return EditView{box->text(),    &box->selStart, &box->selLength,
                    box->maxLength, box->multiLine, box->locked};
  }
  auto* combo = static_cast<ComboBox*>(c);
  return EditView{combo->text(), &combo->selStart, &combo->selLength, 0, false, combo->locked};
}

// The selected part of an edit's text.
std::string selected(const EditView& e) {
  int length = utf8Length(e.text);
  int start = std::clamp(*e.selStart, 0, length);
  int count = std::clamp(*e.selLength, 0, length - start);
  size_t from = utf8Offset(e.text, start);
  return e.text.substr(from, utf8Offset(e.text, start + count) - from);
}

// Line breaks as a box of several lines holds them ("\r\n"), or a one-line box's share of a
// text: what comes before its first line break.
std::string pastedLines(const std::string& text, bool multiLine) {
  // Without a line break find_first_of gives npos, and substr then returns the whole text.
  if (!multiLine) return text.substr(0, text.find_first_of("\r\n"));
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\r\n";
      // Skips the line feed of a "\r\n" pair, so "a\nb\r\nc" becomes "a\r\nb\r\nc" and not three
      // breaks.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

// Offers a clipboard key to the same KeyPress handlers as a typed one; the action goes ahead if
// none dropped it and the focus stayed on the target. With askControl false the control's own
// handler is skipped.
bool Form::admits(Control* target, int keyAscii, bool askControl) {
  if (!target) return false;
  if (keyPreview && KeyPress) KeyPress(keyAscii);
  if (keyAscii == 0) return false;
  if (askControl && target->KeyPress) target->KeyPress(keyAscii);
  return keyAscii != 0 && active_ == target;
}

// Stores the result of a cut or paste. The caret is set after the text because setText may move
// it, and a combo box needs its Change fired here.
void Form::putEdit(Control* target, std::string text, int selStart) {
  if (target->kind() == Kind::TextBox) {
    auto* box = static_cast<TextBox*>(target);
    box->setText(std::move(text));
    box->selStart = selStart;
    box->selLength = 0;
    return;
  }
  auto* combo = static_cast<ComboBox*>(target);
  bool changed = text != combo->text();
  combo->setText(std::move(text));
  combo->selStart = selStart;
  combo->selLength = 0;
  if (changed && combo->Change) combo->Change();
}

bool Form::userPaste(const std::string& text) {
  Control* target = active_;
  auto view = editView(target);
  auto* box = target && target->kind() == Kind::TextBox ? static_cast<TextBox*>(target) : nullptr;
  // A box with a PasteRule is not asked through its KeyPress: amountKey, for one, drops every
  // control character and would refuse the paste before the rule could judge its text.
  const bool ruled = box && box->PasteRule;
  if (!view || view->locked || !admits(target, kPasteChar, !ruled)) return false;
  view = editView(target);  // the rule may have changed the box
  if (!view) return false;
  std::string piece = pastedLines(text, view->multiLine);
  if (ruled) {
    std::optional<std::string> taken = box->PasteRule(piece);
    if (!taken) return false;
    piece = std::move(*taken);
  }
  int length = utf8Length(view->text);
  int start = std::clamp(*view->selStart, 0, length);
  int count = std::clamp(*view->selLength, 0, length - start);
  // The replaced selection frees its space: with maxLength 10, 8 characters and 3 of them
  // selected, room is 10 - (8 - 3) = 5. A longer piece is cut to that, and max guards against a
  // text already over the limit.
  int room = view->maxLength > 0 ? view->maxLength - (length - count) : utf8Length(piece);
  if (room < utf8Length(piece)) piece.resize(utf8Offset(piece, std::max(room, 0)));
  std::string after = view->text;
  size_t from = utf8Offset(after, start);
  after.replace(from, utf8Offset(after, start + count) - from, piece);
  putEdit(target, std::move(after), start + utf8Length(piece));
  return true;
}

// Copying works on a locked box too, unlike cutting and pasting. Nothing selected gives nullopt,
// so the caller can leave its clipboard alone.
std::optional<std::string> Form::userCopy() {
  Control* target = active_;
  auto view = editView(target);
  if (!view || !admits(target, kCopyChar)) return std::nullopt;
  view = editView(target);
  if (!view) return std::nullopt;
  std::string part = selected(*view);
  if (part.empty()) return std::nullopt;
  return part;
}

std::optional<std::string> Form::userCut() {
  Control* target = active_;
  auto view = editView(target);
  if (!view || view->locked || !admits(target, kCutChar)) return std::nullopt;
  view = editView(target);
  if (!view) return std::nullopt;
  std::string part = selected(*view);
  if (part.empty()) return std::nullopt;
  int length = utf8Length(view->text);
  int start = std::clamp(*view->selStart, 0, length);
  std::string after = view->text;
  size_t from = utf8Offset(after, start);
  // from and part.size() both count bytes, so the erased range is exactly the text returned.
  after.erase(from, part.size());
  putEdit(target, std::move(after), start);
  return part;
}

// Labels and frames cannot take the focus but still get their Click; any other control must be
// able to take the focus. The focus moves first, so the old control's LostFocus runs before the
// Click.
void Form::userClick(Control& control) {
  if (!control.canFocus() && control.kind() != Kind::Label && control.kind() != Kind::Frame) return;
  switch (control.kind()) {
    case Kind::CheckBox: {
      moveFocus(control);
      auto& box = static_cast<CheckBox&>(control);
      // 1 becomes 0 and any other value becomes 1; setValue fires the Click.
      box.setValue(box.value() == 1 ? 0 : 1);
      break;
    }
    case Kind::OptionButton: {
      moveFocus(control);
      auto& option = static_cast<OptionButton&>(control);
      // setValue is silent for an option already chosen, so its Click is fired directly.
      if (option.value()) {
        if (option.Click) option.Click();
      } else {
        option.setValue(true);
      }
      break;
    }
    case Kind::CommandButton:
      moveFocus(control);
      static_cast<CommandButton&>(control).press();
      break;
    default:
      if (control.canFocus()) moveFocus(control);
      if (control.Click) control.Click();
      break;
  }
}

// Picking the row already selected moves the focus but fires no Click.
void Form::userPick(ListControl& control, int index) {
  if (!control.canFocus()) return;
  moveFocus(control);
  control.setListIndex(index);
}

bool Form::userTab(bool backwards) {
  std::vector<Control*> order;
  for (Control* c : controls_)
    if (c->tabStop && c->canFocus()) order.push_back(c);
  if (order.empty()) return false;
  // Controls with the same tabIndex keep their order in controls_.
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->tabIndex < b->tabIndex; });
  auto it = std::find(order.begin(), order.end(), active_);
  int n = static_cast<int>(order.size());
  // When the active control is not in the order, -1 makes a forward tab land on the first control,
  // and 0 makes a backward one land on the last: with 3 controls, (0 - 1) % 3 + 3 gives 2.
  int at = it == order.end() ? (backwards ? 0 : -1) : static_cast<int>(it - order.begin());
  int next = ((at + (backwards ? -1 : 1)) % n + n) % n;
  return moveFocus(*order[next]);
}

// ---- Desktop

void Desktop::activate(Form& form) {
  // active_ changes before Deactivate runs, so that handler already sees the new form as active.
  // If it activates yet another form, this one's Activate is skipped.
  if (active_ == &form) return;
  Form* old = active_;
  active_ = &form;
  if (old && old->Deactivate) old->Deactivate();
  if (active_ == &form && form.Activate) form.Activate();
}

// No Deactivate runs and no other form takes over; the desktop has no active form until one is
// activated.
void Desktop::forget(Form& form) {
  if (active_ == &form) active_ = nullptr;
}

}  // namespace forms
