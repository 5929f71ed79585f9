/*
 * Pins down how the window toolkit behaves: which handlers run, in what order, and what happens to
 * text, focus and windows. The tests act in two ways, through setters as program code does and
 * through the user... methods, which imitate keys, clicks, menus and the clipboard. Handlers run
 * inside the call that causes them, so most tests let them write to a log and compare it with the
 * expected sequence. Handlers that take a key or a cancel value by reference can change the
 * outcome, for instance by setting the key to 0.
 */
#include "forms/forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A window whose handlers write what ran into a log.
struct Logged : forms::Form {
  // The controls are members with initializers, so they exist and are registered with the window
  // before this body runs, although they are declared further down. controls() therefore already
  // lists them.
  explicit Logged(forms::Desktop& d) : forms::Form(d, "Logged") {
    for (forms::Control* c : controls()) {
      // The handlers keep their own copy of the name, because this variable ends with each turn of
      // the loop.
      std::string n = c->name();
      c->Click = [this, n] { log.push_back(n + ".Click"); };
      c->Change = [this, n] { log.push_back(n + ".Change"); };
      c->GotFocus = [this, n] { log.push_back(n + ".GotFocus"); };
      c->LostFocus = [this, n] { log.push_back(n + ".LostFocus"); };
    }
  }
  forms::TextBox Text1{*this, "Text1"};
  forms::TextBox Text2{*this, "Text2"};
  forms::Label Label1{*this, "Label1"};
  forms::CheckBox Check1{*this, "Check1"};
  forms::OptionButton Option1{*this, "Option1"};
  forms::OptionButton Option2{*this, "Option2"};
  forms::ComboBox Combo1{*this, "Combo1"};
  forms::ListBox List1{*this, "List1"};
  forms::CommandButton Command1{*this, "Command1"};
  std::vector<std::string> log;
};

struct FormsTest : ::testing::Test {
  forms::Desktop desktop;
  // Must come after desktop, which it refers to: members are built in the order of their
  // declaration.
  Logged f{desktop};
  void SetUp() override {
    f.Combo1.addItem("a");
    f.Combo1.addItem("b");
    f.List1.addItem("x");
    f.List1.addItem("y");
    // Showing the window gives Text1 the focus and logs that; the log is cleared afterwards so
    // that each test starts with an empty one.
    f.show();
    f.log.clear();
  }
};

// The rows build on each other in one window: "same text" and "same check value" fire nothing only
// because the row before set that value. A check box, option button or list reports a value set in
// code as Click, a text box or label as Change, and the text of a combo box reports nothing.
TEST_F(FormsTest, ValuesSetInCodeFireTheirHandlerOnlyOnARealChange) {
  struct Row {
    const char* name;
    std::function<void(Logged&)> act;
    std::vector<std::string> expected;
  };
  std::vector<Row> rows = {
      {"text change fires Change", [](Logged& f) { f.Text1.setText("12"); }, {"Text1.Change"}},
      {"same text fires nothing", [](Logged& f) { f.Text1.setText("12"); }, {}},
      {"caption fires Change", [](Logged& f) { f.Label1.setCaption("$5.00"); }, {"Label1.Change"}},
      {"check value fires Click", [](Logged& f) { f.Check1.setValue(1); }, {"Check1.Click"}},
      {"same check value fires nothing", [](Logged& f) { f.Check1.setValue(1); }, {}},
      {"option fires Click", [](Logged& f) { f.Option2.setValue(true); }, {"Option2.Click"}},
      {"combo index fires Click", [](Logged& f) { f.Combo1.setListIndex(1); }, {"Combo1.Click"}},
      {"combo text fires nothing", [](Logged& f) { f.Combo1.setText("b"); }, {}},
      {"list index fires Click", [](Logged& f) { f.List1.setListIndex(0); }, {"List1.Click"}},
      {"pressing a button runs Click", [](Logged& f) { f.Command1.press(); }, {"Command1.Click"}},
  };
  for (const auto& row : rows) {
    f.log.clear();
    row.act(f);
    EXPECT_EQ(f.log, row.expected) << row.name;
  }
  EXPECT_EQ(f.Combo1.listIndex(), 1) << "a text naming a row selects it silently";
}

// A handler that sets another control runs that control's handler at once, before its own next
// statement; nothing is queued until the first one ends. Handlers must therefore expect to be
// entered in the middle of another one.
TEST_F(FormsTest, HandlersNestInsideTheSetterThatFiresThem) {
  f.Check1.Click = [this] {
    f.log.push_back("Check1.Click begins");
    f.Text1.setText("nested");
    f.log.push_back("Check1.Click ends");
  };
  f.Check1.setValue(1);
  EXPECT_EQ(f.log,
            (std::vector<std::string>{"Check1.Click begins", "Text1.Change", "Check1.Click ends"}));
}

// addItem ignores the order of the calls and of letter case here: "adair" goes before "Linn",
// although a plain comparison of characters would put capitals first.
TEST_F(FormsTest, SortedListsInsertInOrderOfTheText) {
  forms::ListBox& list = f.List1;
  list.clear();
  list.sorted = true;
  for (const char* row : {"Polk - Des Moines 4%", "adair - Orient 2%", "Linn - Marion 5%"})
    list.addItem(row);
  EXPECT_EQ(list.rows(), (std::vector<std::string>{"adair - Orient 2%", "Linn - Marion 5%",
                                                   "Polk - Des Moines 4%"}));
}

// addItems must give the same result as calling addItem for each row, including the order of equal
// rows. With case ignored, "ab", "AB" and "Ab" are equal and stay in the order they came, and "b
// old" goes behind the "B old" already there.
TEST_F(FormsTest, ASortedListFilledAtOnceHoldsWhatRowByRowWouldGive) {
  using Rows = std::vector<std::string>;
  struct Row {
    const char* name;
    Rows before, added, expected;
  } rows[] = {
      {"letter case is ignored", {}, {"b", "A", "c"}, {"A", "b", "c"}},
      {"equal rows keep the order they came in",
       {},
       {"ab", "AB", "Ab", "a"},
       {"a", "ab", "AB", "Ab"}},
      {"new rows go after equal old ones",
       {"B old", "d"},
       {"b old", "a", "e"},
       {"a", "B old", "b old", "d", "e"}},
      {"characters beyond ASCII sort after it",
       {},
       {"Zoë", "zoe", "Zoz", "zo"},
       {"zo", "zoe", "Zoz", "Zoë"}},
  };
  for (const Row& r : rows) {
    forms::ListBox& oneByOne = f.List1;
    oneByOne.clear();
    oneByOne.sorted = true;
    for (const std::string& text : r.before) oneByOne.addItem(text);
    forms::Desktop desktop;
    forms::Form window(desktop, "Window");
    forms::ListBox atOnce(window, "atOnce");
    atOnce.sorted = true;
    // Both lists get their first rows in the same way, so a difference can only come from how the
    // added rows go in.
    for (const std::string& text : r.before) atOnce.addItem(text);
    for (const std::string& text : r.added) oneByOne.addItem(text);
    atOnce.addItems(r.added);
    EXPECT_EQ(oneByOne.rows(), r.expected) << r.name;
    EXPECT_EQ(atOnce.rows(), r.expected) << r.name;
  }
}

// Choosing Option2 clears Option1 without any code in a handler; both sit directly on the window
// and so form one group.
TEST_F(FormsTest, OptionButtonsOfOneContainerExcludeEachOther) {
  f.Option1.setValue(true);
  f.Option2.setValue(true);
  EXPECT_FALSE(f.Option1.value());
  EXPECT_TRUE(f.Option2.value());
}

// The control that loses the focus is told first, so its handler has finished before the next
// control hears that it was entered.
TEST_F(FormsTest, FocusMovesRunLostFocusThenGotFocus) {
  ASSERT_TRUE(f.Text1.setFocus());
  f.log.clear();
  ASSERT_TRUE(f.Text2.setFocus());
  EXPECT_EQ(f.log, (std::vector<std::string>{"Text1.LostFocus", "Text2.GotFocus"}));
}

// A refused setFocus returns false, runs no handler and leaves the focus in Text1, so a caller
// that depends on the move must look at the result. Text2 is made visible again before it is
// disabled, to test each cause alone.
TEST_F(FormsTest, HiddenOrDisabledControlsRefuseTheFocus) {
  f.Text1.setFocus();
  f.log.clear();
  f.Text2.visible = false;
  EXPECT_FALSE(f.Text2.setFocus());
  f.Text2.visible = true;
  f.Text2.enabled = false;
  EXPECT_FALSE(f.Text2.setFocus());
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(f.activeControl(), &f.Text1);
}

// The move made inside the handler wins: the focus ends in List1, and Text2, the original target,
// never gets a GotFocus. Text1 loses the focus only once, so the handler does not call itself
// again.
TEST_F(FormsTest, ALostFocusHandlerMayMoveTheFocusOn) {
  f.Text1.setFocus();
  f.Text1.LostFocus = [this] {
    f.log.push_back("Text1.LostFocus");
    f.List1.setFocus();
  };
  f.log.clear();
  f.Text2.setFocus();
  EXPECT_EQ(f.log, (std::vector<std::string>{"Text1.LostFocus", "List1.GotFocus"}));
  EXPECT_EQ(f.activeControl(), &f.List1);
}

// The key comes by reference, so 0 drops it and another code replaces it. From "1x2,5" the x goes
// and the comma becomes a point, which leaves "12.5".
TEST_F(FormsTest, KeyPressCanDropOrReplaceACharacter) {
  f.Text1.KeyPress = [](int& k) {
    if (k == 'x') k = 0;
    if (k == ',') k = '.';
  };
  f.Text1.setFocus();
  f.userType("1x2,5");
  EXPECT_EQ(f.Text1.text(), "12.5");
  f.userType("\b");
  EXPECT_EQ(f.Text1.text(), "12.");
}

// With keyPreview on, the window gets a key before the focused control. For 'a' both handlers run;
// for 'q' the window sets the key to 0, so the box is not asked and its text stays "a". userKey
// sends a key without a character, so F9 reaches KeyDown only.
TEST_F(FormsTest, KeyPreviewSeesKeysFirst) {
  std::vector<std::string> order;
  f.keyPreview = true;
  f.KeyPress = [&](int& k) {
    order.push_back("form");
    if (k == 'q') k = 0;
  };
  f.Text1.KeyPress = [&](int&) { order.push_back("box"); };
  f.KeyDown = [&](int& code, int) { order.push_back("form down " + std::to_string(code)); };
  f.Text1.setFocus();
  f.userType("aq");
  f.userKey(forms::key::F9);
  EXPECT_EQ(order, (std::vector<std::string>{"form", "box", "form", "form down 120"}));
  EXPECT_EQ(f.Text1.text(), "a");
}

// The KeyDown handler moves the focus to Text2 between the two halves of the stroke. The character
// 13 must still go to Text1; otherwise an Enter that moves on to the next box would also act in
// that box.
TEST_F(FormsTest, AKeyStrokesCharacterGoesWhereTheKeyWentDown) {
  std::vector<std::string> order;
  f.Text1.KeyDown = [&](int& code, int) {
    if (code == forms::key::Return) f.Text2.setFocus();
  };
  f.Text1.KeyPress = [&](int& k) { order.push_back("Text1 " + std::to_string(k)); };
  f.Text2.KeyPress = [&](int& k) { order.push_back("Text2 " + std::to_string(k)); };
  f.Text1.setFocus();
  f.userPress(forms::key::Return, 0, "\r");
  EXPECT_EQ(order, std::vector<std::string>{"Text1 13"});
  EXPECT_EQ(f.activeControl(), &f.Text2);
}

// Esc presses the window's Cancel button wherever the focus stands, and no control sees the
// key; a Cancel button that cannot be pressed leaves Esc to the handlers.
TEST_F(FormsTest, EscPressesTheCancelButtonWhileItCanBePressed) {
  std::vector<std::string> keys;
  f.keyPreview = true;
  f.KeyDown = [&](int& code, int) { keys.push_back("form down " + std::to_string(code)); };
  f.KeyPress = [&](int& k) { keys.push_back("form " + std::to_string(k)); };
  f.Text1.KeyPress = [&](int& k) { keys.push_back("box " + std::to_string(k)); };
  f.Command1.cancel = true;
  f.Text1.setFocus();
  f.log.clear();
  // The three calls are a whole stroke, the character alone and the key alone. Each must press the
  // button once, which makes three clicks, and a whole stroke must not count as two.
  f.userPress(forms::key::Escape, 0, "\x1b");
  f.userType("\x1b");
  f.userKey(forms::key::Escape);
  EXPECT_EQ(f.log, (std::vector<std::string>(3, "Command1.Click")));
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(f.activeControl(), &f.Text1) << "the press leaves the focus where it was";

  // Loops over pointers to the two members, so the button is first hidden and then disabled, each
  // put back before the next turn. Esc then takes the usual way: the window's KeyDown, its
  // KeyPress because of keyPreview, and then the box.
  for (auto unavailable : {&forms::Control::visible, &forms::Control::enabled}) {
    f.Command1.*unavailable = false;
    f.log.clear();
    keys.clear();
    f.userPress(forms::key::Escape, 0, "\x1b");
    EXPECT_EQ(f.log, std::vector<std::string>{});
    EXPECT_EQ(keys, (std::vector<std::string>{"form down 27", "form 27", "box 27"}));
    f.Command1.*unavailable = true;
  }
}

// A window without a button to leave by closes at Esc as by its close box: its QueryUnload
// hears the user's close and may refuse it.
TEST(FormLifeCycle, EscClosesAWindowThatClosesOnEscapeAsItsCloseBoxDoes) {
  forms::Desktop desktop;
  forms::Form w(desktop, "W");
  forms::TextBox box(w, "Text1");
  std::vector<int> modes;
  int refuse = 1;
  // Setting cancel to anything but 0 keeps the window open. The mode tells who is closing it: 0 is
  // the user, here through Esc.
  w.QueryUnload = [&](int& cancel, int mode) {
    modes.push_back(mode);
    cancel = refuse;
  };
  w.show();
  w.userPress(forms::key::Escape, 0, "\x1b");
  EXPECT_TRUE(modes.empty()) << "an ordinary window leaves Esc to its controls";
  w.escapeCloses = true;
  w.userPress(forms::key::Escape, 0, "\x1b");
  EXPECT_TRUE(w.loaded());
  refuse = 0;
  w.userPress(forms::key::Escape, 0, "\x1b");
  EXPECT_FALSE(w.loaded());
  // Two questions for three strokes: the first came before escapeCloses was set, the second was
  // refused and the third let through.
  EXPECT_EQ(modes, (std::vector<int>{0, 0}));
}

// With the caret at 1 in "12.5" the 2 goes, which leaves "1.5". A selection is removed instead of
// the next character, and at the end of the text there is nothing to remove.
TEST_F(FormsTest, DeleteRemovesWhatFollowsTheCaretOrTheSelection) {
  struct Row {
    const char* name;
    int selStart, selLength;
    const char* expected;
  } rows[] = {{"the character after the caret", 1, 0, "1.5"},
              {"the selection", 0, 2, ".5"},
              {"nothing at the end", 4, 0, "12.5"}};
  for (const auto& r : rows) {
    f.Text1.setText("12.5");
    f.Text1.setFocus();
    // Set after setText, because the positions refer to the new text.
    f.Text1.selStart = r.selStart;
    f.Text1.selLength = r.selLength;
    f.log.clear();
    f.userKey(forms::key::Delete);
    EXPECT_EQ(f.Text1.text(), r.expected) << r.name;
  }
  f.Text1.locked = true;
  f.userKey(forms::key::Delete);
  EXPECT_EQ(f.Text1.text(), "12.5") << "a locked box keeps its text";
}

// The box stops at "123" and ignores the rest without an error. It is full when 9 is typed, but
// the selected text is replaced, so the limit must be held against the length without the
// selection.
TEST_F(FormsTest, TypingKeepsMaxLengthAndReplacesTheSelection) {
  f.Text1.maxLength = 3;
  f.Text1.setFocus();
  f.userType("12345");
  EXPECT_EQ(f.Text1.text(), "123");
  f.Text1.selStart = 0;
  f.Text1.selLength = 3;
  f.userType("9");
  EXPECT_EQ(f.Text1.text(), "9");
}

// Load runs only when a window is not loaded, so the second a.show() gives Activate alone, while b
// loads again after its unload. The window that was active hears Deactivate before the other hears
// Activate. B has no Deactivate when it unloads, as A is the active window then.
TEST(FormLifeCycle, LoadShowHideUnloadActivateAndQueryUnload) {
  forms::Desktop desktop;
  forms::Form a(desktop, "A"), b(desktop, "B");
  std::vector<std::string> log;
  for (forms::Form* w : {&a, &b}) {
    std::string n = w->name();
    w->Load = [&log, n] { log.push_back(n + ".Load"); };
    w->Activate = [&log, n] { log.push_back(n + ".Activate"); };
    w->Deactivate = [&log, n] { log.push_back(n + ".Deactivate"); };
    w->Unload = [&log, n](int&) { log.push_back(n + ".Unload"); };
  }
  // The user's close asks with mode 0 and is refused, so Unload does not run and b stays loaded.
  // unload() called in code asks too, with mode 1, and goes through once refuse is 0.
  int refuse = 1;
  b.QueryUnload = [&](int& cancel, int mode) {
    log.push_back("B.QueryUnload " + std::to_string(mode));
    cancel = refuse;
  };
  a.show();
  b.show();
  a.show();
  EXPECT_FALSE(b.userClose());
  EXPECT_TRUE(b.loaded());
  refuse = 0;
  EXPECT_TRUE(b.unload());
  EXPECT_FALSE(b.loaded());
  b.show();
  EXPECT_EQ(log, (std::vector<std::string>{"A.Load", "A.Activate", "B.Load", "A.Deactivate",
                                           "B.Activate", "B.Deactivate", "A.Activate",
                                           "B.QueryUnload 0", "B.QueryUnload 1", "B.Unload",
                                           "B.Load", "A.Deactivate", "B.Activate"}));
  a.hide();
  EXPECT_FALSE(a.visible());
}

// A user's click first moves the focus and then changes the value, so the LostFocus handler of the
// box left behind runs before Click. Code that checks a box in LostFocus can rely on that order.
TEST_F(FormsTest, UserActionsMoveTheFocusAndRunTheHandlers) {
  f.userClick(f.Check1);
  EXPECT_EQ(f.Check1.value(), 1);
  f.userPick(f.Combo1, 0);
  EXPECT_EQ(f.log,
            (std::vector<std::string>{"Text1.LostFocus", "Check1.GotFocus", "Check1.Click",
                                      "Check1.LostFocus", "Combo1.GotFocus", "Combo1.Click"}))
      << "showing the window gave its first control the focus";
  EXPECT_EQ(f.Combo1.text(), "a");
}

// The rows share the window and their order counts: the first ticks Check1, and the last returns
// to it and must find it still ticked.
TEST_F(FormsTest, SpaceAndEnterWorkTheFocusedControlThroughItsClick) {
  struct Row {
    const char* name;
    forms::Control& control;
    int keyCode;
    const char* typed;
    const char* click;  // the Click that runs, nullptr when none
  } rows[] = {
      {"Space ticks a check box", f.Check1, forms::key::Space, " ", "Check1.Click"},
      {"Space chooses an option button", f.Option2, forms::key::Space, " ", "Option2.Click"},
      {"Space presses a button", f.Command1, forms::key::Space, " ", "Command1.Click"},
      {"Enter presses a button", f.Command1, forms::key::Return, "\r", "Command1.Click"},
      {"Enter leaves a check box as it is", f.Check1, forms::key::Return, "\r", nullptr},
  };
  for (const Row& r : rows) {
    // Done before the log is cleared, so that only what the key causes is compared.
    r.control.setFocus();
    f.log.clear();
    f.userPress(r.keyCode, 0, r.typed);
    std::vector<std::string> expected;
    if (r.click) expected.push_back(r.click);
    EXPECT_EQ(f.log, expected) << r.name;
  }
  EXPECT_EQ(f.Check1.value(), 1) << "one Space ticked it";
  // Check1 still has the focus from the last row, so this Space clears the tick.
  f.userPress(forms::key::Space, 0, " ");
  EXPECT_EQ(f.Check1.value(), 0) << "the next clears it";

  // A KeyPress that drops the key, or a KeyDown that moves the focus, keeps the control still.
  f.Check1.KeyPress = [](int& k) { k = 0; };
  f.Check1.setFocus();
  f.userPress(forms::key::Space, 0, " ");
  EXPECT_EQ(f.Check1.value(), 0);
  f.keyPreview = true;
  // The focus leaves the button on KeyDown, before the character of Enter arrives. The button no
  // longer has the focus then and must not be pressed.
  f.KeyDown = [this](int& code, int) {
    if (code == forms::key::Return) f.List1.setFocus();
  };
  f.Command1.setFocus();
  f.log.clear();
  f.userPress(forms::key::Return, 0, "\r");
  EXPECT_EQ(f.log, (std::vector<std::string>{"Command1.LostFocus", "List1.GotFocus"}));
}

// A paste, cut or copy asks KeyPress once with its control character, and a 0 in return refuses
// the whole action. The pasted characters are not asked about one by one. The box then cuts the
// text itself, at the first line break if it holds one line and at its limit: 8 characters present
// and a limit of 11 leave room for "901" out of "90123".
TEST_F(FormsTest, ClipboardEditsAskTheKeyRuleWithTheirControlCharacter) {
  // The rule of an amount box: digits and Backspace only, so the characters of copy (3),
  // paste (22) and cut (24) are refused with every other control character.
  auto digitsOnly = [](int& k) {
    if (k != forms::key::Back && (k < '0' || k > '9')) k = 0;
  };
  std::vector<int> asked;
  auto logsKeys = [&asked](int& k) { asked.push_back(k); };
  struct Row {
    const char* name;
    bool refuses;
    const char* before;
    int selStart, selLength;
    const char* pasted;
    const char* after;
  } rows[] = {
      {"a free box takes the paste whole", false, "Pat ", 4, 0, "Doe, Jr", "Pat Doe, Jr"},
      {"over its selection", false, "Pat Roe", 4, 3, "Doe", "Pat Doe"},
      {"up to the first line break", false, "", 0, 0, "Doe\r\nSecond line", "Doe"},
      {"no more than its limit holds", false, "12345678", 8, 0, "90123", "12345678901"},
      {"an amount box refuses it", true, "5", 1, 0, "12,345.67", "5"},
      {"even when it is only digits", true, "5", 1, 0, "12", "5"},
  };
  for (const Row& r : rows) {
    f.Text1.KeyPress = r.refuses ? std::function<void(int&)>(digitsOnly) : logsKeys;
    // The limit comes first, because text set in code is cut to it as well.
    f.Text1.maxLength = 11;
    f.Text1.setText(r.before);
    f.Text1.setFocus();
    f.Text1.selStart = r.selStart;
    f.Text1.selLength = r.selLength;
    f.log.clear();
    asked.clear();
    bool pasted = f.userPaste(r.pasted);
    EXPECT_EQ(f.Text1.text(), r.after) << r.name;
    EXPECT_EQ(pasted, !r.refuses) << r.name;
    // However many characters are pasted, Change runs once, so a handler sees the finished text
    // and no half-pasted state.
    EXPECT_EQ(f.log.size(), r.refuses || std::string(r.before) == r.after ? 0u : 1u)
        << r.name << ": one Change for the whole paste";
    if (!r.refuses) {
      EXPECT_EQ(asked, std::vector<int>{22}) << r.name;
    }
  }

  f.Text1.KeyPress = digitsOnly;
  f.Text1.setText("1234");
  f.Text1.selStart = 1;
  f.Text1.selLength = 2;
  EXPECT_EQ(f.userCut(), std::nullopt) << "the rule refuses the cut";
  EXPECT_EQ(f.userCopy(), std::nullopt) << "and the copy";
  EXPECT_EQ(f.Text1.text(), "1234");
  f.Text1.KeyPress = nullptr;
  // Characters 1 and 2 of "1234", counted from 0, are "23". The copy must come before the cut,
  // which removes the selection and leaves the caret where it began.
  EXPECT_EQ(f.userCopy(), std::optional<std::string>("23"));
  EXPECT_EQ(f.userCut(), std::optional<std::string>("23"));
  EXPECT_EQ(f.Text1.text(), "14");
  EXPECT_EQ(f.Text1.selStart, 1);
  f.Text1.multiLine = true;
  f.Text1.selStart = 2;
  // A lone line feed, a lone carriage return and the pair each become one CR LF. The result is 10
  // characters long and so fits the limit of 11, which is still in force.
  EXPECT_TRUE(f.userPaste("\na\rb\r\n"));
  EXPECT_EQ(f.Text1.text(), "14\r\na\r\nb\r\n") << "a box of several lines keeps them";
  f.Text1.locked = true;
  EXPECT_FALSE(f.userPaste("9")) << "a locked box takes no paste";
  EXPECT_EQ(f.Text1.text(), "14\r\na\r\nb\r\n");
}

// A line break is two characters in the text but one step for the user. Enter at 1 in "ab" puts in
// both and moves the caret to 3; Backspace from 3 takes both away and returns it to 1. If only one
// fits, as with 4 of 5 characters used, neither goes in, so no half line break can be left behind.
TEST_F(FormsTest, AMultiLineBoxHoldsLineBreaksAsCrLf) {
  struct Row {
    const char* name;
    bool multiLine;
    const char* before;
    int selStart;
    int maxLength;
    std::string typed;
    const char* after;
    int caret;
  } rows[] = {
      {"Enter types a line break", true, "ab", 1, 0, "\r", "a\r\nb", 3},
      {"a one-line box takes no Enter", false, "ab", 1, 0, "\r", "ab", 1},
      {"Backspace removes the whole line break", true, "a\r\nb", 3, 0, "\b", "ab", 1},
      {"a line break counts two towards the limit", true, "abcd", 4, 5, "\r", "abcd", 4},
      {"and fits where two are left", true, "abc", 3, 5, "\r", "abc\r\n", 5},
  };
  for (const Row& r : rows) {
    f.Text1.multiLine = r.multiLine;
    f.Text1.maxLength = r.maxLength;
    f.Text1.setText(r.before);
    f.Text1.setFocus();
    f.Text1.selStart = r.selStart;
    f.userType(r.typed);
    EXPECT_EQ(f.Text1.text(), r.after) << r.name;
    EXPECT_EQ(f.Text1.selStart, r.caret) << r.name;
  }
  // The last row left a limit of 5 on the box; 0 means no limit.
  f.Text1.maxLength = 0;
  f.Text1.setText("a\r\nb");
  f.Text1.selStart = 1;
  f.userKey(forms::key::Delete);
  EXPECT_EQ(f.Text1.text(), "ab") << "Delete removes the whole line break";
}

// The new text is cut before it is compared with the old, so a longer value that ends up the same
// fires no Change. The last text has 11 characters and loses one; a limit in bytes would cut it
// sooner, since its umlauts take two bytes each in UTF-8.
TEST_F(FormsTest, TextSetInCodeIsCutToMaxLength) {
  f.Text1.maxLength = 10;
  f.Text1.setText("66.6666666666667");
  EXPECT_EQ(f.Text1.text(), "66.6666666");
  EXPECT_EQ(f.log, std::vector<std::string>{"Text1.Change"});
  f.Text1.setText("66.66666666");
  EXPECT_EQ(f.log.size(), 1u) << "the same text once cut: no Change";
  f.Text1.setText("äöü-äöü-äöü");
  EXPECT_EQ(f.Text1.text(), "äöü-äöü-äö") << "the limit counts characters, not bytes";
}

// A window with a menu bar: a title with its items, a separator and a ticked item, and a
// title that is a command of its own.
struct MenuWindow : forms::Form {
  explicit MenuWindow(forms::Desktop& d) : forms::Form(d, "MenuWindow") {
    for (forms::MenuItem* m : {&options, &font, &line, &clear, &print})
      m->Click = [this, m] { log.push_back(m->name()); };
    // Logged to show that working the menu does not take the focus out of the box.
    Text1.LostFocus = [this] { log.push_back("Text1.LostFocus"); };
    clear.checked = true;
  }
  forms::TextBox Text1{*this, "Text1"};
  forms::MenuItem print{*this, "print", "  &Print  "};
  // Must be declared before its items, which are built with a reference to it. The order of
  // declaration is also the order on the menu bar and in the menu.
  forms::MenuItem options{*this, "options", "  Options  "};
  forms::MenuItem font{options, "font", "Font For Viewing"};
  forms::MenuItem line{options, "line", "-"};
  forms::MenuItem clear{options, "clear", "Empty and &Clear the Clipboard"};
  std::vector<std::string> log;
};

// A title runs its own Click even when it has items, as "options" does. An item needs more than
// its own state: it must be visible, and the title above it must be enabled.
TEST(MenuBar, ItemsRunTheirClickWhileTheyAndTheirMenuAreAvailable) {
  forms::Desktop desktop;
  MenuWindow w(desktop);
  w.show();
  ASSERT_EQ(w.menuBar(), (std::vector<forms::MenuItem*>{&w.print, &w.options}));
  EXPECT_EQ(w.options.items(), (std::vector<forms::MenuItem*>{&w.font, &w.line, &w.clear}));
  EXPECT_TRUE(w.line.isSeparator());
  w.userMenu(w.print);
  w.userMenu(w.options);
  w.userMenu(w.font);
  w.userMenu(w.line);
  EXPECT_EQ(w.log, (std::vector<std::string>{"print", "options", "font"}))
      << "a separator runs nothing; the focus stays in its box";
  EXPECT_EQ(w.activeControl(), &w.Text1);

  w.log.clear();
  w.clear.visible = false;
  w.userMenu(w.clear);
  // Made visible again first, so that the next call is stopped by the disabled title alone.
  w.clear.visible = true;
  w.options.enabled = false;
  w.userMenu(w.clear);
  w.userMenu(w.options);
  EXPECT_TRUE(w.log.empty()) << "a hidden item, or one under a disabled title, runs nothing";
  // Choosing an item does not change its tick, so a handler that wants to switch it must set
  // checked itself.
  EXPECT_TRUE(w.clear.checked) << "the tick is the window's to set";
}

// Resize runs before Activate on the first showing after a load, and later only when it has a
// reason: hiding and showing again, or moving at the same size, gives none. Minimizing does run it
// although width and height still read 11000x8000, so a handler that lays out controls must look
// at windowState too.
TEST(WindowGeometry, ResizeRunsOnTheFirstShowingAndOnEveryNewSize) {
  forms::Desktop desktop;
  forms::Form w(desktop, "W");
  std::vector<std::string> log;
  w.Resize = [&] {
    log.push_back("Resize " + std::to_string(w.width) + "x" + std::to_string(w.height));
  };
  w.Activate = [&] { log.push_back("Activate"); };
  w.move(0, 0, 12000, 9000);  // not loaded yet: no Resize
  w.show();
  w.hide();
  w.show();
  w.move(100, 200, 12000, 9000);  // placed, same size
  w.userMove(300, 400);
  w.userResize(11000, 8000);
  w.userWindowState(forms::Form::Minimized);
  // Sets a new size while the window is minimized: Resize runs with the new numbers, but the
  // window stays minimized.
  w.move(0, 0, 12000, 9000);
  EXPECT_EQ(log, (std::vector<std::string>{"Resize 12000x9000", "Activate", "Activate",
                                           "Resize 11000x8000", "Resize 11000x8000",
                                           "Resize 12000x9000"}));
  EXPECT_EQ(w.windowState, forms::Form::Minimized);
  w.unload();
  w.show();
  EXPECT_EQ(log.back(), "Activate");
  // Activate is the last entry, so the Resize of the new first showing stands just before it.
  EXPECT_EQ(log[log.size() - 2], "Resize 12000x9000") << "each load has its first showing";
}

// As the window's only control it gets the focus on showing. Typed keys reach its KeyPress, where
// a window can use them as commands, but there is no text for them to change, and document stays
// null until something is assigned.
TEST(PageArea, TakesTheFocusButNoTypedCharacters) {
  forms::Desktop desktop;
  forms::Form w(desktop, "Preview");
  forms::PageArea pages(w, "Pages");
  std::vector<int> keys;
  pages.KeyPress = [&](int& k) { keys.push_back(k); };
  w.show();
  EXPECT_EQ(w.activeControl(), &pages);
  w.userType("ab");
  EXPECT_EQ(keys, (std::vector<int>{'a', 'b'}));
  EXPECT_EQ(pages.document, nullptr);
}

}  // namespace

// Code that names a control relies on it: a name the window lacks must fail loudly, never
// press nothing.
TEST(FormsDeathTest, APressByNameOfAControlTheWindowLacksFails) {
  forms::Desktop desktop;
  Logged f{desktop};
  // Works on a window that was never shown, and runs the same Click as a press by the user.
  f.press("Command1");
  EXPECT_EQ(f.log, std::vector<std::string>{"Command1.Click"});
  // Compares addresses: named must return the window's own control and not a copy.
  EXPECT_EQ(&f.named("Text2"), &f.Text2);
#ifndef NDEBUG
  // A debug build ends the program with a message naming the window and the control. GoogleTest
  // runs such a statement in a child process, so the test itself goes on.
  EXPECT_DEATH(f.press("Command9"), "Window Logged has no control Command9");
  EXPECT_DEATH(f.press("Text1"), "Control Text1 of window Logged is not a button");
  EXPECT_DEATH(f.named("Text9"), "has no control Text9");
#else
  // A build with NDEBUG throws std::logic_error instead, so a caller there can still catch the
  // mistake.
  EXPECT_THROW(f.press("Command9"), std::logic_error);
  EXPECT_THROW(f.press("Text1"), std::logic_error);
  EXPECT_THROW(f.named("Text9"), std::logic_error);
#endif
}
