/*
 * Places controls from tables and feeds amount keys and pastes to a text box, then reads the
 * results back from the controls. Layout, tab order and colour conversion are checked on a window
 * that is not shown. The amount rules run first through amountKey alone, then through a box wired
 * by admitAmounts. Typed and pasted input goes to the window's focused control, so show and
 * setFocus come before it.
 */
#include "forms/layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "forms/amount_keys.h"

namespace {

struct Window : forms::Form {
  explicit Window(forms::Desktop& d) : forms::Form(d, "Window") {}
  forms::Frame Frame1{*this, "Frame1"};
  forms::Label Label1{*this, "Label1"};
  forms::TextBox Text1{*this, "Text1"};
  forms::CommandButton Command1{*this, "Command1", "Done"};
  forms::CheckBox Check1{*this, "Check1"};
};

TEST(Layout, ATableOfPlacesPutsEachControlInItsFrameWithItsCaptionAndLook) {
  forms::Desktop desktop;
  Window w(desktop);
  w.Text1.foreColor = 0x123456;
  const forms::Look amount{.align = forms::Align::Right, .size = 7.5};
  // The first row stands at 480 and each next one 330 lower: rows[1] is 480 + 330 = 810, while
  // caption(1) is 840, which sets the label 30 twips below the top of its box.
  constexpr forms::Rows rows{480, 330};
  // Called without a parent, layOut leaves the frame's container null. The next call passes
  // Frame1, which becomes the container of what it places; the places are stored as given, not
  // shifted by the frame's 60 and 360.
  forms::layOut({{w.Frame1, 60, 360, 4995, 4780, "Overrides", {.back = forms::colour::kPanel}}});
  forms::layOut(w.Frame1,
                {
                    {w.Label1, 90, rows.caption(1), 2340, 255, "State Tax", {.bold = true}},
                    {w.Text1, 2450, rows[1], 1120, 285, nullptr, amount},
                    {w.Check1, 90, rows[2], 3400, 420, "When checked"},
                });
  EXPECT_EQ(w.Frame1.container, nullptr);
  EXPECT_EQ(w.Frame1.caption, "Overrides");
  EXPECT_EQ(w.Frame1.backColor, 0xE0E0E0u);
  EXPECT_EQ((std::vector<int>{w.Label1.left, w.Label1.top, w.Label1.width, w.Label1.height}),
            (std::vector<int>{90, 840, 2340, 255}));
  EXPECT_EQ(w.Label1.container, &w.Frame1);
  EXPECT_EQ(w.Label1.caption(), "State Tax");
  EXPECT_TRUE(w.Label1.fontBold);
  EXPECT_EQ(w.Text1.top, 810);
  EXPECT_EQ(w.Text1.alignment, 1);
  EXPECT_EQ(w.Text1.fontSize, 7.5);
  EXPECT_EQ(w.Text1.foreColor, 0x123456u) << "what the look leaves unset stays";
  EXPECT_EQ(w.Check1.caption, "When checked");
  EXPECT_EQ(w.Command1.caption, "Done") << "a control not in the table keeps its caption";

  EXPECT_EQ(forms::tabOrder({&w.Text1, &w.Check1, &w.Command1}, 2), 5);
  EXPECT_EQ((std::vector<int>{w.Text1.tabIndex, w.Check1.tabIndex, w.Command1.tabIndex}),
            (std::vector<int>{2, 3, 4}));
  // The bytes A0, C4 and E2 are 160, 196 and 226, read as blue, green and red.
  EXPECT_EQ(forms::bgr(0x00A0C4E2), forms::rgb(226, 196, 160));
}

TEST(AmountKeys, BackspaceAndDigitsPassTheRuleDecidesTheRest) {
  struct Row {
    const char* name;
    forms::AmountRule rule;
    const char* text;
    int key;
    int expected;
  } rows[] = {
      {"a digit", {}, "12", '3', '3'},
      {"Backspace always", {.point = false}, "12345678", forms::key::Back, forms::key::Back},
      {"a first point", {}, "12", '.', '.'},
      {"a second point", {}, "1.5", '.', 0},
      {"no point where the rule has none", {.point = false}, "12", '.', 0},
      {"letters, blanks, commas and slashes", {}, "12", ',', 0},
      {"the minus sign without a sign", {}, "", '-', 0},
      {"one minus sign with one", {.sign = true}, "", '-', '-'},
      {"a second minus sign", {.sign = true}, "-1", '-', 0},
      {"Enter", {}, "12", forms::key::Return, 0},
      {"the paste shortcut's character", {}, "12", 22, 0},
      {"a ninth digit before the point", {.beforePoint = 8}, "12345678", '9', 0},
      {"the point after eight digits", {.beforePoint = 8}, "12345678", '.', '.'},
      {"digits after the point", {.beforePoint = 8}, "12345678.5", '5', '5'},
      {"a ninth digit without the limit", {}, "12345678", '9', '9'},
  };
  // amountKey is given the text as it was before the key. With beforePoint 8, a 9 after 12345678
  // gives 0, but a 5 after 12345678.5 passes, because digits behind the point do not count towards
  // the limit.
  for (const Row& r : rows)
    EXPECT_EQ(forms::amountKey(r.text, r.key, r.rule), r.expected) << r.name;

  forms::Desktop desktop;
  Window w(desktop);
  forms::admitAmounts(w.Text1, {.beforePoint = 2});
  w.show();
  w.Text1.setFocus();
  // The a is dropped, 12 fills the two places before the point, the first point passes, 3 and 4
  // are decimals free of the limit, and the second point is dropped.
  w.userType("1a2.3.4");
  EXPECT_EQ(w.Text1.text(), "12.34");
}

TEST(AmountKeys, APasteIsTakenAsTheNumberTypingCouldGiveOrRefused) {
  struct Row {
    const char* name;
    forms::AmountRule rule;
    const char* before;
    // The selected part is replaced, so it does not count against the rule: with .5 selected in
    // 1.5, pasting .25 gives 1.25, although the box already held a point.
    int selStart, selLength;
    const char* pasted;
    const char* after;  // nullptr: refused, the box unchanged
  } rows[] = {
      {"thousands grouped by commas", {}, "", 0, 0, "12,345.67", "12345.67"},
      {"plain digits and a point", {}, "", 0, 0, "12345.67", "12345.67"},
      {"millions", {}, "", 0, 0, "1,234,567", "1234567"},
      {"blanks and a line end around it", {}, "", 0, 0, " 250.00 \r\n", "250.00"},
      {"over the selection", {}, "12.50", 0, 5, "9,000", "9000"},
      {"at the caret", {}, "12", 2, 0, "34", "1234"},
      {"a comma that groups nothing", {}, "", 0, 0, "1,5", nullptr},
      {"a group of two", {}, "", 0, 0, "12,34", nullptr},
      {"a comma after the point", {}, "", 0, 0, "1.234,5", nullptr},
      {"a currency sign", {}, "", 0, 0, "$1,234.50", nullptr},
      {"letters", {}, "", 0, 0, "12a", nullptr},
      {"a blank inside", {}, "", 0, 0, "12 345", nullptr},
      {"nothing", {}, "", 0, 0, "", nullptr},
      {"a point alone", {}, "", 0, 0, ".", nullptr},
      {"a minus sign", {}, "", 0, 0, "-5", nullptr},
      {"a minus sign where the rule takes one", {.sign = true}, "", 0, 0, "-5", "-5"},
      {"a second point in the box", {}, "1.5", 3, 0, "2.5", nullptr},
      {"a point replacing the selected one", {}, "1.5", 1, 2, ".25", "1.25"},
      {"a ninth digit before the point", {.beforePoint = 8}, "", 0, 0, "123,456,789", nullptr},
      {"eight digits and decimals", {.beforePoint = 8}, "", 0, 0, "12,345,678.5", "12345678.5"},
      {"more than the box holds", {}, "", 0, 0, "12345678.901", nullptr},
  };
  forms::Desktop desktop;
  Window w(desktop);
  forms::admitAmounts(w.Text1);
  // The length is measured after the commas are dropped: 12,345,678.5 has 12 characters but
  // becomes 12345678.5, which just fits 10. 12345678.901 keeps its 12 and is refused whole, not
  // cut short.
  w.Text1.maxLength = 10;
  w.show();
  int changes = 0;
  w.Text1.Change = [&changes] { ++changes; };
  for (const Row& r : rows) {
    forms::admitAmounts(w.Text1, r.rule);
    w.Text1.setText(r.before);
    ASSERT_TRUE(w.Text1.setFocus()) << r.name;
    w.Text1.selStart = r.selStart;
    w.Text1.selLength = r.selLength;
    // Cleared after setText and the selection, so that only changes made by the paste are counted.
    changes = 0;
    EXPECT_EQ(w.userPaste(r.pasted), r.after != nullptr) << r.name;
    EXPECT_EQ(w.Text1.text(), r.after ? r.after : r.before) << r.name;
    if (!r.after) {
      EXPECT_EQ(changes, 0) << r.name << ": a refused paste changes nothing";
    }
  }

  // A box whose own key steps apply the rule takes pastes by it too.
  w.Text1.KeyPress = [&w](int& k) { k = forms::amountKey(w.Text1.text(), k); };
  // Removes the paste rule left from the loop, so that the next paste depends on admitAmountPastes
  // and the KeyPress step above.
  w.Text1.PasteRule = nullptr;
  forms::admitAmountPastes(w.Text1);
  w.Text1.setText("");
  EXPECT_TRUE(w.userPaste("4,000"));
  EXPECT_EQ(w.Text1.text(), "4000");
  // Key preview still sees the paste first, and may refuse it.
  w.keyPreview = true;
  // 22 is the paste shortcut's character. Setting it to 0 here stops the paste before the box
  // takes it, so the same 4,000 that was just accepted leaves the box empty.
  w.KeyPress = [](int& k) {
    if (k == 22) k = 0;
  };
  w.Text1.setText("");
  EXPECT_FALSE(w.userPaste("4,000"));
  EXPECT_EQ(w.Text1.text(), "");
}

}  // namespace
