#include "input/case_input.h"

#include <cctype>
#include <cstdlib>
#include <initializer_list>

#include "common/text_value.h"

namespace brm {

namespace {

constexpr forms::Color kComputedGrey = 0xE0E0E0;
constexpr forms::Color kChooserColour = 0xE2C4A0;  // &H00A0C4E2& in the window's BGR form

void amountBox(forms::TextBox& box) {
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

CaseInput::CaseInput(forms::Form& self) : self_(self) {
  // Parent names.
  for (forms::TextBox* b : {&Text1, &Text2}) b->maxLength = 30;
  place(Text1, 1500, 360, 2900);
  place(Text2, 4800, 360, 2900);

  // Income: noncustodial column, then custodial column, rows as the period chooser expects.
  forms::TextBox* income[] = {&Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10};
  const int incomeTops[] = {600, 1000, 1400, 1900};
  for (int k = 0; k < 8; ++k) {
    amountBox(*income[k]);
    place(*income[k], k % 2 == 0 ? 4860 : 6230, incomeTops[k / 2], 1215);
  }

  // Other income rows.
  for (auto& r : otherIncomeRows()) {
    place(*r.desc, 600, r.top, 3400);
    amountBox(*r.amount);
    place(*r.amount, 4900, r.top, 1215);
    for (int f = 0; f < 4; ++f) place(*r.flags[f], 6300 + f * 750, r.top, 300);
    r.flags[3]->enabled = false;  // the EIC flags stay 0
  }

  // Qualified additional dependents.
  countRows(Combo1, 0);
  countRows(Combo2, 0);
  place(Combo1, 4000, 400, 900, 315);
  place(Combo2, 5600, 400, 900, 315);

  // Tax information: one row per pair.
  struct TaxRow {
    forms::ComboBox* nc;
    forms::ComboBox* c;
  } tax[] = {{&Combo4, &Combo5},
             {&Combo3, &Combo6},
             {&Combo7, &Combo8},
             {&Combo9, &Combo10},
             {&Combo11, &Combo12}};
  for (int k = 0; k < 5; ++k) {
    place(*tax[k].nc, 4000, 400 + 360 * k, 1500, 315);
    place(*tax[k].c, 5600, 400 + 360 * k, 1500, 315);
  }
  for (forms::ComboBox* b : {&Combo4, &Combo5, &Combo3, &Combo6}) countRows(*b, 0);
  for (forms::ComboBox* b : {&Combo7, &Combo8, &Combo9, &Combo10}) rows(*b, {"No", "Yes"});
  for (forms::ComboBox* b : {&Combo11, &Combo12})
    rows(*b, {"Single", "Head of House", "Married-Separated"});
  for (forms::ComboBox* b : {&Combo3, &Combo6}) {
    b->visible = false;
    b->enabled = false;
  }

  // Other deductions: the same row order in both columns.
  forms::TextBox* ncDeductions[] = {&Text11, &Text12, &Text13, &Text14,
                                    &Text15, &Text16, &Text17, &Text18};
  forms::TextBox* cDeductions[] = {&Text19, &Text20, &Text21, &Text22,
                                   &Text23, &Text24, &Text25, &Text26};
  for (int k = 0; k < 8; ++k) {
    for (forms::TextBox* b : {ncDeductions[k], cDeductions[k]}) amountBox(*b);
    place(*ncDeductions[k], 5300, 480 + 360 * k, 1215);
    place(*cDeductions[k], 6740, 480 + 360 * k, 1215);
  }
  for (forms::TextBox* b : {&Text14, &Text22}) {
    b->backColor = kComputedGrey;
    b->enabled = false;
    b->locked = true;
  }
  countRows(Combo15, 0);
  countRows(Combo17, 0);
  place(Combo15, 5300, 480 + 360 * 8, 900, 315);
  place(Combo17, 6740, 480 + 360 * 8, 900, 315);

  // Number of children for support.
  countRows(Combo13, 1);
  place(Combo13, 3600, 360, 900, 315);
  place(Combo14, 5400, 780, 1500, 315);
  place(Check17, 600, 1200, 2400);

  List2.visible = false;
  place(List2, 20000, 20000, 1215, 600);

  for (const char* t : {"Yearly", "Monthly", "Biweekly", "Weekly"}) List3.addItem(t);
  List3.visible = false;
  List3.backColor = kChooserColour;
  place(List3, 6100, 600, 750, 870);

  place(Label95, 3000, 6480, 1800);
  Label95.fontBold = true;
  place(Label49, 3000, 6780, 1800);
  place(Label47, 600, 3400, 5000);
  Label40.visible = false;
  place(Label40, 600, 6180, 7000);
  Label8.visible = false;
  place(Label8, 5000, 6480, 3000);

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
  m1 = "";
  m2 = "";
  ip = 0;
  oold = 0;
  f7old = 0;
  silentload = 0;
  split = 0;
}

void CaseInput::setInputDefaults() {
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

std::array<CaseInput::OtherIncomeRow, 4> CaseInput::otherIncomeRows() {
  return {{{&Text27, &Text28, {&Check1, &Check2, &Check3, &Check4}, 3600},
           {&Text29, &Text30, {&Check5, &Check6, &Check7, &Check8}, 4000},
           {&Text33, &Text34, {&Check9, &Check10, &Check11, &Check12}, 4900},
           {&Text35, &Text36, {&Check13, &Check14, &Check15, &Check16}, 5350}}};
}

}  // namespace brm
