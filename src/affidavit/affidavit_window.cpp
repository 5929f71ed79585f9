#include "affidavit/affidavit_window.h"

#include <algorithm>

#include "app/program.h"

namespace brm {

namespace {

void place(forms::Control& c, forms::Control* frame, int left, int top, int width,
           int height = 285) {
  c.container = frame;
  forms::place(c, left, top, width, height);
}

void rows(forms::ComboBox& box, const std::vector<std::string>& texts) {
  for (const std::string& t : texts) box.addItem(t);
}

const std::vector<std::string>& months() {
  static const std::vector<std::string> m = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
  return m;
}

std::vector<std::string> days() {
  std::vector<std::string> d;
  for (int n = 1; n <= 31; ++n) {
    const char* suffix = "th";
    if (n % 10 == 1 && n != 11) suffix = "st";
    if (n % 10 == 2 && n != 12) suffix = "nd";
    if (n % 10 == 3 && n != 13) suffix = "rd";
    d.push_back(std::to_string(n) + suffix);
  }
  return d;
}

const char* const kMenu[] = {"Exit Affidavit",
                             "",
                             "AFFIDAVIT OF FINANCIAL STATUS",
                             "- Cover Page / Dates",
                             "Division I - Net Worth",
                             "  - Real Estate",
                             "  - Vehicles",
                             "  - Life Insurance",
                             "  - Securities",
                             "  - Cash and Bank Accounts",
                             "  - Household Contents",
                             "  - Other Assets",
                             "  - Pension's, Keogh's, IRA's",
                             "  - Less Other Debts",
                             "  - Retainer Fee - Attorney",
                             "Division II - Income & Expenses",
                             "  - Income Information",
                             "  - Residential Arrangements",
                             "  Personal Expenses",
                             "    - House & Residence",
                             "    - Personal & Incidental",
                             "    - Transportation",
                             "    - Medical",
                             "    - Education",
                             "    - Insurance",
                             "    - Child Care",
                             "    - Child and Spouse Support",
                             "    - Recreation and Hobbies",
                             "    - Donations and Gifts",
                             "    - Monetary, Banking, Legal",
                             "    - Miscellaneous",
                             " - Installments and Other Debts",
                             "-Affiant Requests"};

}  // namespace

Form2::Form2(Program& program)
    : forms::Form(program.desktop, "Form2",
                  "BRINDLEMARK 2009 - AFFIDAVIT PROGRAM - CORVANTIS RIVAVEZIVI"),
      p(program) {
  width = 9690;
  height = 6690;
  keyPreview = true;
  for (forms::ListBox* box : {&List2, &List3, &List4}) box->sorted = true;

  place(List1, nullptr, 105, 105, 2955, 6150);
  List1.backColor = 0xFFE0C0;
  for (const char* line : kMenu) List1.addItem(line);
  // Row 0 leads back to the main screen; clearing a case chooses it too.
  List1.Click = [this] {
    if (List1.listIndex() != 0) return;
    p.Form1.List1.setListIndex(0);
    if (!visible()) return;
    p.Form1.show();
    hide();
  };

  struct FramePlace {
    forms::Frame* frame;
    int left, top, width, height;
  };
  for (const FramePlace& f :
       {FramePlace{&Frame1, 3465, 3990, 6000, 2010}, FramePlace{&Frame2, 2100, 0, 7260, 5265},
        FramePlace{&Frame3, 3570, 840, 4740, 1380}, FramePlace{&Frame4, 3360, 105, 4845, 4005},
        FramePlace{&Frame5, 3255, 1680, 5475, 1695}, FramePlace{&Frame6, 3150, 0, 5265, 4320},
        FramePlace{&Frame7, 2100, 0, 7260, 5265}, FramePlace{&Frame8, 3150, 0, 4740, 2850}}) {
    place(*f.frame, nullptr, f.left, f.top, f.width, f.height);
    f.frame->visible = false;
  }

  // Dates.
  rows(Combo4, months());
  rows(Combo7, months());
  rows(Combo5, days());
  rows(Combo8, days());
  rows(Combo6, {"2008", "2009", "2010"});
  rows(Combo9, {"2008", "2009", "2010"});
  place(Combo4, &Frame1, 240, 480, 1500);
  place(Combo5, &Frame1, 1800, 480, 900);
  place(Combo6, &Frame1, 2760, 480, 900);
  place(Combo7, &Frame1, 240, 1320, 1500);
  place(Combo8, &Frame1, 1800, 1320, 900);
  place(Combo9, &Frame1, 2760, 1320, 900);
  Combo6.setText("2009");
  Combo9.setText("2009");

  // Assets.
  rows(Combo1, {"Joint", "Husband", "Wife", "With Child", "With 3rd Party"});
  Combo1.setText("Joint");
  place(Label3, &Frame2, 120, 120, 4000);
  place(Text3, &Frame2, 120, 600, 3000);
  place(Text4, &Frame2, 3240, 600, 1200);
  place(Text5, &Frame2, 4560, 600, 1200);
  place(Combo1, &Frame2, 5880, 600, 1260);
  place(List2, &Frame2, 120, 1080, 7020, 3900);

  // Retainer fees.
  for (forms::TextBox* b : {&Text6, &Text7}) {
    b->alignment = 1;
    b->maxLength = 10;
  }
  place(Text6, &Frame3, 3240, 360, 1200);
  place(Text7, &Frame3, 3240, 840, 1200);

  // Monthly income deductions, noncustodial block above the custodial one.
  for (forms::TextBox* b : {&Text8, &Text9, &Text10, &Text20, &Text22, &Text24}) {
    b->alignment = 1;
    b->maxLength = 10;
  }
  place(Text8, &Frame4, 3480, 480, 1200);
  place(Text1, &Frame4, 1560, 840, 1800);
  place(Text9, &Frame4, 3480, 840, 1200);
  place(Text2, &Frame4, 1560, 1200, 1800);
  place(Text10, &Frame4, 3480, 1200, 1200);
  place(Text20, &Frame4, 3480, 2280, 1200);
  place(Text21, &Frame4, 1560, 2640, 1800);
  place(Text22, &Frame4, 3480, 2640, 1200);
  place(Text23, &Frame4, 1560, 3000, 1800);
  place(Text24, &Frame4, 3480, 3000, 1200);

  // Residential arrangements.
  rows(Combo2, {"No", "Yes"});
  rows(Combo3, {"Family Dwelling", "Elsewhere"});
  Combo2.setText("No");
  Combo3.setText("Family Dwelling");
  place(Combo2, &Frame5, 3960, 240, 1320);
  place(Text11, &Frame5, 3960, 720, 1320);
  place(Combo3, &Frame5, 3960, 1200, 1320);

  // Expenses.
  place(Label15, &Frame6, 120, 120, 5000);
  place(Text12, &Frame6, 120, 600, 3000);
  place(Text13, &Frame6, 3240, 600, 1200);
  place(List3, &Frame6, 120, 1080, 5020, 3000);

  // Installments.
  place(Label16, &Frame7, 120, 120, 4000);
  place(Text14, &Frame7, 120, 600, 3000);
  place(Text15, &Frame7, 3240, 600, 1200);
  place(Text16, &Frame7, 4560, 600, 1200);
  place(List4, &Frame7, 120, 1080, 7020, 3900);
  for (forms::TextBox* b : {&Text4, &Text5, &Text13, &Text15, &Text16}) b->alignment = 1;

  // Affiant requests.
  for (forms::TextBox* b : {&Text17, &Text18, &Text19}) {
    b->alignment = 1;
    b->maxLength = 10;
  }
  place(Text17, &Frame8, 2880, 960, 1200);
  place(Text18, &Frame8, 2880, 1440, 1200);
  place(Text19, &Frame8, 2880, 1920, 1200);
}

common::Variant& Form2::old(int n) {
  common::Variant* flags[] = {&old1, &old2, &old3, &old4,  &old5,  &old6,
                              &old7, &old8, &old9, &old10, &old11, &old12};
  return *flags[std::clamp(n, 1, 12) - 1];
}

forms::TextBox& Form2::text(int n) {
  forms::TextBox* boxes[] = {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,
                             &Text7,  &Text8,  &Text9,  &Text10, &Text11, &Text12,
                             &Text13, &Text14, &Text15, &Text16, &Text17, &Text18,
                             &Text19, &Text20, &Text21, &Text22, &Text23, &Text24};
  return *boxes[std::clamp(n, 1, 24) - 1];
}

forms::ComboBox& Form2::combo(int n) {
  forms::ComboBox* boxes[] = {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5,
                              &Combo6, &Combo7, &Combo8, &Combo9};
  return *boxes[std::clamp(n, 1, 9) - 1];
}

namespace {

void storeInto(ItemList* list, const forms::ListBox& box) {
  if (list) list->store(box.rows());
}

void loadFrom(ItemList* list, forms::ListBox& box) {
  if (!list || list->count == 0) return;
  for (std::string& line : list->load()) box.addItem(std::move(line));
}

}  // namespace

void Form2::storeassets() { storeInto(lists.assetList(Label3.caption()), List2); }
void Form2::storeexpenses() { storeInto(lists.expenseListToStore(Label15.caption()), List3); }
void Form2::storeinstallments() { storeInto(lists.installmentsToStore(Label16.caption()), List4); }
void Form2::loadassets() { loadFrom(lists.assetList(Label3.caption()), List2); }
void Form2::loadexpenses() { loadFrom(lists.expenseListToLoad(Label15.caption()), List3); }
void Form2::loadinstallments() { loadFrom(lists.installmentsToLoad(Label16.caption()), List4); }

void Form2::restoreaffidavitlists(const AffidavitBlock& block) {
  List3.clear();
  // The suggested items of the categories that came from the file are not offered again.
  for (int n = 1; n <= 11; ++n) old(n) = -1;
  for (int i = 0; i < kAssetLists; ++i) {
    if (block.assets[i].empty()) continue;
    for (const std::string& line : block.assets[i]) List2.addItem(line);
    Label3.setCaption(kAssetCaptions[i]);
    storeassets();
    List2.clear();
  }
  List2.clear();
  Label3.setCaption("");
  List3.clear();
  for (int i = 0; i < kExpenseLists; ++i) {
    lists.expenselists[i].count = block.expenseCounts[i];
    if (block.expenseCounts[i] <= 0) continue;
    for (const std::string& line : block.expenses[i]) List3.addItem(line);
    Label15.setCaption(kExpenseCaptions[i]);
    storeexpenses();
    List3.clear();
  }
  List3.clear();
  lists.installmentlist.count = block.installmentCount;
  if (block.installmentCount > 0) {
    for (const std::string& line : block.installments) List4.addItem(line);
    Label16.setCaption("Installments");
    storeinstallments();
    List4.clear();
  }
  List4.clear();
}

}  // namespace brm
