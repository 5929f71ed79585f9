// The case input of the main screen: its rows, limits, tab order and defaults.

#include <cctype>
#include <initializer_list>

#include "common/text_value.h"
#include "input/main_screen.h"

namespace brm {

namespace {

constexpr forms::Color kComputedGrey = 0xE0E0E0;
constexpr forms::Color kChooserColour = 0xE2C4A0;  // &H00A0C4E2& in the window's BGR form

void amountLimits(forms::TextBox& box) {
  box.alignment = 1;
  box.maxLength = 10;
}

void countRows(forms::ComboBox& box, int from) {
  for (int n = from; n <= 15; ++n) box.addItem(std::to_string(n));
}

void rows(forms::ComboBox& box, std::initializer_list<const char*> texts) {
  for (const char* t : texts) box.addItem(t);
}

// Whether a caption is a number as the label's own format reads it: an optional sign, an
// optional "$", digits with thousands commas, an optional point and decimals, blanks around.
bool isAmountText(const std::string& s, std::string& plain) {
  plain.clear();
  size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  if (i < n && (s[i] == '-' || s[i] == '+')) plain += s[i++];
  if (i < n && s[i] == '$') ++i;
  bool digits = false;
  for (; i < n; ++i) {
    char c = s[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      plain += c;
      digits = true;
    } else if (c == ',') {
      continue;
    } else {
      break;
    }
  }
  if (i < n && s[i] == '.') {
    plain += s[i++];
    for (; i < n && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
      plain += s[i];
      digits = true;
    }
  }
  while (i < n && s[i] == ' ') ++i;
  return digits && i == n;
}

}  // namespace

// The case input's rows, limits and look, its tab order and the support label's format;
// then the defaults. The geometry is the main screen's layOut.
void Form1::prepareInputs() {
  for (forms::TextBox* b : {&Text1, &Text2}) b->maxLength = 30;
  for (forms::TextBox* b : amountBoxes()) amountLimits(*b);
  for (forms::CheckBox* c : {&Check4, &Check8, &Check12, &Check16}) c->enabled = false;

  countRows(Combo1, 0);
  countRows(Combo2, 0);
  for (forms::ComboBox* b : {&Combo4, &Combo5, &Combo3, &Combo6}) countRows(*b, 0);
  for (forms::ComboBox* b : {&Combo7, &Combo8, &Combo9, &Combo10}) rows(*b, {"No", "Yes"});
  for (forms::ComboBox* b : {&Combo11, &Combo12})
    rows(*b, {"Single", "Head of House", "Married-Separated"});
  for (forms::ComboBox* b : {&Combo3, &Combo6}) {
    b->visible = false;
    b->enabled = false;
  }
  for (forms::TextBox* b : {&Text14, &Text22}) {
    b->backColor = kComputedGrey;
    b->enabled = false;
    b->locked = true;
  }
  countRows(Combo15, 0);
  countRows(Combo17, 0);
  countRows(Combo13, 1);

  List2.visible = false;
  for (const char* t : {"Yearly", "Monthly", "Biweekly", "Weekly"}) List3.addItem(t);
  List3.visible = false;
  List3.backColor = kChooserColour;
  Label40.visible = false;
  Label8.visible = false;

  // Every change of the support label shows it as an amount; a caption already in that
  // form is left as it is, so the nested Change stops at once.
  Label95.Change = [this] {
    std::string plain;
    if (isAmountText(Label95.caption(), plain))
      Label95.setCaption(common::format(common::parseNumber(plain), "$##,##0.00"));
  };

  // Tab order of the data controls; the main screen's own controls fill the gaps.
  int tab = 1;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Text1,   &Text2,  &Text3,   &Text5,   &Text7,   &Text9,   &Text4,   &Text6,   &Text8,
           &Text10,  &Combo1, &Combo2,  &Combo4,  &Combo3,  &Combo7,  &Combo9,  &Combo11, &Combo5,
           &Combo6,  &Combo8, &Combo10, &Combo12, &Text11,  &Text12,  &Text13,  &Text14,  &Text15,
           &Text16,  &Text17, &Text18,  &Combo15, &Text19,  &Text20,  &Text21,  &Text22,  &Text23,
           &Text24,  &Text25, &Text26,  &Combo17, &Combo13, &Text27,  &Text28,  &Text29,  &Text30,
           &Text33,  &Text34, &Text35,  &Text36,  &Check1,  &Check2,  &Check3,  &Check4,  &Check5,
           &Check6,  &Check7, &Check8,  &Check9,  &Check10, &Check11, &Check12, &Check13, &Check14,
           &Check15, &Check16})
    c->tabIndex = tab++;
  List3.tabIndex = 200;
  Combo14.tabIndex = 300;
  Check17.tabIndex = 301;
  List2.tabStop = false;

  setInputDefaults();
  m1 = nullptr;
  m2 = "";
  ip = 0;
  oold = 0;
  f7old = 0;
  silentload = 0;
  split = 0;
}

void Form1::setInputDefaults() {
  for (forms::TextBox* b :
       {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,
        &Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18,
        &Text19, &Text20, &Text21, &Text22, &Text23, &Text24, &Text25, &Text26, &Text27,
        &Text28, &Text29, &Text30, &Text33, &Text34, &Text35, &Text36})
    b->setText("");
  for (forms::CheckBox* c : {&Check1, &Check2, &Check3, &Check5, &Check6, &Check7, &Check9,
                             &Check10, &Check11, &Check13, &Check14, &Check15})
    c->setValue(1);
  for (forms::CheckBox* c : {&Check4, &Check8, &Check12, &Check16}) c->setValue(0);
  for (forms::ComboBox* b : {&Combo1, &Combo2, &Combo4, &Combo3, &Combo6, &Combo15, &Combo17})
    b->setText("0");
  Combo5.setText("1");
  for (forms::ComboBox* b : {&Combo7, &Combo8, &Combo9, &Combo10}) b->setText("No");
  Combo11.setText("Single");
  Combo12.setText("Head of House");
  Combo13.setText("1");
  Combo14.setText("0 to 127");
  Check17.setValue(0);
  List2.clear();
}

std::array<Form1::OtherIncomeRow, 4> Form1::otherIncomeRows() {
  return {{{&Text27, &Text28, {&Check1, &Check2, &Check3, &Check4}, 3600},
           {&Text29, &Text30, {&Check5, &Check6, &Check7, &Check8}, 4000},
           {&Text33, &Text34, {&Check9, &Check10, &Check11, &Check12}, 4900},
           {&Text35, &Text36, {&Check13, &Check14, &Check15, &Check16}, 5350}}};
}

}  // namespace brm
