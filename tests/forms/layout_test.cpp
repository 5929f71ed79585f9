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
  constexpr forms::Rows rows{480, 330};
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
  for (const Row& r : rows)
    EXPECT_EQ(forms::amountKey(r.text, r.key, r.rule), r.expected) << r.name;

  forms::Desktop desktop;
  Window w(desktop);
  forms::admitAmounts(w.Text1, {.beforePoint = 2});
  w.show();
  w.Text1.setFocus();
  w.userType("1a2.3.4");
  EXPECT_EQ(w.Text1.text(), "12.34");
}

}  // namespace
