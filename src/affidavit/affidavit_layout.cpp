// The affidavit window's geometry: where each control stands (twips, inside its frame when
// it has one), its first caption, colour and limits. The handlers live in affidavit_window.cpp.
#include <string>
#include <vector>

#include "affidavit/affidavit_window.h"
#include "affidavit/item_lines.h"

namespace brm {

namespace {

constexpr forms::Color kMenuOrange = 0xFFE0C0;
constexpr forms::Color kBlue = 0x0000FF;
constexpr forms::Color kDarkBlue = 0x0000C0;

// One row of the placement table. The pointers refer to members of the window and own nothing;
// left and top count from the frame's corner when a frame is given.
struct Spot {
  forms::Control* control;
  forms::Control* frame;  // nullptr: on the window
  int left, top, width, height;
};

// Holds its text by value, because several captions are put together from blanks() while the table
// is being built.
struct Caption {
  forms::Label* label;
  std::string text;
};

// The count must not be negative, since the cast would turn it into an enormous length.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Builds "1st" to "31st" for the two day boxes. The finished text goes into the affidavit's
// sentence as it stands, so the suffix has to be right here.
std::vector<std::string> days() {
  std::vector<std::string> d;
  for (int n = 1; n <= 31; ++n) {
    const char* suffix = "th";
    // The last digit picks the suffix, and the teens are exceptions. For 21 the remainder is 1 and
    // the day is not 11, giving "21st"; 11 fails the second test and keeps "th". In the same way
    // 22 gives "22nd" but 12 gives "12th", and 23 gives "23rd" but 13 gives "13th".
    if (n % 10 == 1 && n != 11) suffix = "st";
    if (n % 10 == 2 && n != 12) suffix = "nd";
    if (n % 10 == 3 && n != 13) suffix = "rd";
    d.push_back(std::to_string(n) + suffix);
  }
  return d;
}

// The static list is built on the first call and lives until the program ends, so the returned
// reference stays valid and both month boxes fill from the same list.
const std::vector<std::string>& months() {
  static const std::vector<std::string> m = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
  return m;
}

// Appends to what the box already holds and does not clear it first.
void rows(forms::ComboBox& box, const std::vector<std::string>& texts) {
  for (const std::string& t : texts) box.addItem(t);
}

}  // namespace

// The constructor calls this before anything else, so positions, limits and choice rows exist when
// the starting values are set. It is meant to run once: the choice boxes are filled by adding, and
// a second call would double their rows.
void Form2::layOut() {
  width = 9690;
  height = 6690;
  // Lets the window's own KeyDown see a key before the control that has the focus; Escape, F1 and
  // Enter handling in wireKeysAndButtons() depend on it.
  keyPreview = true;

  // For most frames the position given here is only a starting point, because dispatch() moves
  // them when it shows them: Frame4 goes from 3360, 105 to 3100, 0. Frame7 is merely made visible
  // and keeps its place from this table. Widths and heights always come from here, and a control
  // has to fit into the size of its frame.
  const Spot spots[] = {
      // The menu, the information panel and the frames where the window is designed with them.
      {&List1, nullptr, 105, 105, kMenuNormal, 6150},
      {&Label18, nullptr, 3780, 210, 4110, 4005},
      {&Frame1, nullptr, 3465, 3990, 6000, 2010},
      {&Frame2, nullptr, 2100, 0, 7260, 5265},
      {&Frame3, nullptr, 3570, 840, 4740, 1380},
      {&Frame4, nullptr, 3360, 105, 4845, 4005},
      {&Frame5, nullptr, 3255, 1680, 5475, 1695},
      {&Frame6, nullptr, 3150, 0, 5265, 4320},
      {&Frame7, nullptr, 2100, 0, 7260, 5265},
      {&Frame8, nullptr, 3150, 0, 4740, 2850},
      // Buttons along the bottom and under the menu.
      {&Command3, nullptr, 3570, 6195, 855, 330},
      {&Command4, nullptr, 4515, 6195, 855, 330},
      {&Command5, nullptr, 5460, 6195, 855, 330},
      {&Command7, nullptr, 6405, 6195, 855, 330},
      {&Command6, nullptr, 7350, 6195, 855, 330},
      {&Command9, nullptr, 8295, 6195, 1065, 330},
      {&Command18, nullptr, 105, 6300, 960, 210},
      {&Command19, nullptr, 1155, 6300, 855, 225},
      // Dates: month, day and year of each date behind its label, its blanking button below.
      {&Label1, &Frame1, 240, 180, 4500, 225},
      {&Combo4, &Frame1, 240, 420, 1500, 315},
      {&Combo5, &Frame1, 1800, 420, 900, 315},
      {&Combo6, &Frame1, 2760, 420, 900, 315},
      {&Command20, &Frame1, 240, 780, 2100, 285},
      {&Label2, &Frame1, 240, 1140, 4500, 225},
      {&Combo7, &Frame1, 240, 1380, 1500, 315},
      {&Combo8, &Frame1, 1800, 1380, 900, 315},
      {&Combo9, &Frame1, 2760, 1380, 900, 315},
      {&Command21, &Frame1, 240, 1710, 2100, 285},
      // Retainer fees.
      {&Label6, &Frame3, 120, 330, 3000, 225},
      {&Text6, &Frame3, 3240, 270, 1200, 315},
      {&Label7, &Frame3, 120, 810, 3000, 225},
      {&Text7, &Frame3, 3240, 750, 1200, 315},
      // Income deductions: the noncustodial block above the custodial one; a row caption,
      // the description box and the monthly amount.
      {&Label8, &Frame4, 120, 180, 4600, 225},
      {&Label9, &Frame4, 1680, 450, 1680, 225},
      {&Label10, &Frame4, 120, 690, 3300, 225},
      {&Text8, &Frame4, 3480, 660, 1200, 315},
      {&Label11, &Frame4, 120, 1050, 1540, 225},
      {&Text1, &Frame4, 1680, 1020, 1680, 315},
      {&Text9, &Frame4, 3480, 1020, 1200, 315},
      {&Label12, &Frame4, 120, 1410, 1540, 225},
      {&Text2, &Frame4, 1680, 1380, 1680, 315},
      {&Text10, &Frame4, 3480, 1380, 1200, 315},
      {&Label19, &Frame4, 120, 2070, 4600, 225},
      {&Label20, &Frame4, 1680, 2340, 1680, 225},
      {&Label21, &Frame4, 120, 2580, 3300, 225},
      {&Text20, &Frame4, 3480, 2550, 1200, 315},
      {&Label22, &Frame4, 120, 2940, 1540, 225},
      {&Text21, &Frame4, 1680, 2910, 1680, 315},
      {&Text22, &Frame4, 3480, 2910, 1200, 315},
      {&Label25, &Frame4, 120, 3300, 1540, 225},
      {&Text23, &Frame4, 1680, 3270, 1680, 315},
      {&Text24, &Frame4, 3480, 3270, 1200, 315},
      // Residential arrangements: each question with its answer to the right.
      {&Label26, &Frame5, 120, 240, 3540, 420},
      {&Combo2, &Frame5, 3780, 210, 1560, 315},
      {&Label27, &Frame5, 120, 690, 3540, 420},
      {&Text11, &Frame5, 3780, 660, 1560, 315},
      {&Label28, &Frame5, 120, 1170, 3540, 420},
      {&Combo3, &Frame5, 3780, 1140, 1560, 315},
      // Affiant requests.
      {&Label29, &Frame8, 120, 180, 4500, 225},
      {&Label32, &Frame8, 120, 480, 4500, 225},
      {&Label30, &Frame8, 120, 990, 2640, 225},
      {&Text17, &Frame8, 2880, 960, 1200, 315},
      {&Label31, &Frame8, 120, 1470, 2640, 225},
      {&Text18, &Frame8, 2880, 1440, 1200, 315},
      {&Label34, &Frame8, 120, 1950, 2640, 225},
      {&Text19, &Frame8, 2880, 1920, 1200, 315},
      // Asset entry.
      {&Label3, &Frame2, 105, 210, 7050, 225},
      {&Label4, &Frame2, 105, 735, 6000, 225},
      {&Text3, &Frame2, 105, 945, 2010, 330},
      {&Combo1, &Frame2, 2205, 945, 1485, 330},
      {&Text4, &Frame2, 3780, 945, 1095, 330},
      {&Text5, &Frame2, 4935, 945, 1095, 330},
      {&Command17, &Frame2, 6090, 630, 960, 330},
      {&Command1, &Frame2, 6090, 945, 960, 330},
      {&Command2, &Frame2, 6090, 1260, 960, 330},
      {&Label33, &Frame2, 3720, 1280, 2295, 255},
      {&Label5, &Frame2, 105, 1785, 6735, 225},
      {&List2, &Frame2, 105, 1995, 7050, 2310},
      {&Label23, &Frame2, 105, 4305, 7050, 225},
      {&Command10, &Frame2, 3045, 4725, 1695, 330},
      // Expense entry.
      {&Label15, &Frame6, 105, 210, 5055, 225},
      {&Label14, &Frame6, 210, 525, 3795, 225},
      {&Text12, &Frame6, 105, 735, 2430, 330},
      {&Text13, &Frame6, 2730, 735, 1170, 330},
      {&Command8, &Frame6, 3990, 420, 1170, 330},
      {&Command11, &Frame6, 3990, 735, 1170, 330},
      {&Command16, &Frame6, 3990, 1050, 1170, 330},
      {&List3, &Frame6, 105, 1470, 5055, 2760},
      // Installment entry.
      {&Label16, &Frame7, 105, 210, 7050, 225},
      {&Label17, &Frame7, 105, 630, 4320, 225},
      {&Text14, &Frame7, 105, 840, 1905, 330},
      {&Text15, &Frame7, 2100, 840, 1170, 330},
      {&Text16, &Frame7, 3360, 840, 1065, 330},
      {&Command12, &Frame7, 4515, 525, 1065, 330},
      {&Command13, &Frame7, 4515, 840, 1065, 330},
      {&Command14, &Frame7, 4515, 1155, 1065, 330},
      {&Label24, &Frame7, 210, 1575, 6525, 225},
      {&List4, &Frame7, 105, 1785, 7050, 2760},
      {&Command15, &Frame7, 3045, 4725, 1695, 330},
  };
  // The tab order follows the table: down each frame row by row.
  int tab = 0;
  // Puts each control into its frame and numbers it in one pass. List1 gets tab index 0 and
  // Label18 gets 1; a row inserted in the middle shifts the tab index of every row after it, so
  // new rows belong where the user should reach them.
  for (const Spot& s : spots) {
    s.control->container = s.frame;
    forms::place(*s.control, s.left, s.top, s.width, s.height);
    s.control->tabIndex = tab++;
  }

  // Label3, Label15, Label16, Label18 and Label32 are missing on purpose: dispatch() writes their
  // captions when a menu line is chosen. The runs of blanks push each column head over its box or
  // list column, so a change to the wording or the font of a head calls for a new count.
  const Caption captions[] = {
      {&Label1, "Date Of Financial Status Information"},
      {&Label2, "Date Sworn To Notary Public"},
      {&Label6, "Noncustodial's Attorney Retainer Fee"},
      {&Label7, "Custodial's Attorney Retainer Fee"},
      {&Label8, "Monthly Income Deductions For Noncustodial Parent"},
      {&Label9, "Description"},
      {&Label10, "Disability and Unemployment Insurance"},
      {&Label11, "Other Deduction #1"},
      {&Label12, "Other Deduction #2"},
      {&Label19, "Monthly Income Deductions For Custodial Parent"},
      {&Label20, "Description"},
      {&Label21, "Disability and Unemployment Insurance"},
      {&Label22, "Other Deduction #1"},
      {&Label25, "Other Deduction #2"},
      {&Label26, "1  Are both spouses living in the same dwelling?"},
      {&Label27, "2  If there are children, which spouse or other" + blanks(10) +
                     "person has physical care of the children?"},
      {&Label28, "3  Do the children reside in the family dwelling" + blanks(9) + "or elsewhere?"},
      {&Label29, "Affiant Requests..."},
      {&Label30, "Monthly Child Support"},
      {&Label31, "Monthly Spousal Support"},
      {&Label34, "Attorney Fees"},
      {&Label4, "Description" + blanks(29) + "Ownership" + blanks(17) + "Market Value" + blanks(5) +
                    "Encumbrance"},
      {&Label5, "Description" + blanks(56) + "Ownership" + blanks(10) + "Market Value" + blanks(4) +
                    "Encumbrance"},
      {&Label23, "J = Joint   H = Husband   W = Wife   C = With Child   T = With 3rd Party"},
      {&Label33, "(Press 'U' for Unknown)"},
      {&Label14, "Description" + blanks(37) + "Monthly" + blanks(2) + "Amount"},
      {&Label17, "Description" + blanks(26) + "Monthly Payment" + blanks(2) + "Balance Due"},
      {&Label24, "Description" + blanks(67) + "Monthly Payment" + blanks(11) + "Balance Due"},
  };
  for (const Caption& c : captions) c.label->setCaption(c.text);

  // Colours and fonts.
  List1.backColor = kMenuOrange;
  // The braces hold pointers of one type here, so the compiler deduces the list by itself. The
  // loops below that mix labels and buttons have to name forms::Control* instead.
  for (forms::Label* l : {&Label3, &Label15, &Label8, &Label19}) l->foreColor = kBlue;
  Label33.foreColor = kDarkBlue;
  List1.fontSize = kMenuFontSize;
  // Column heads line up by their blanks: they never wrap.
  for (forms::Label* l : {&Label4, &Label5, &Label14, &Label17, &Label24, &Label23, &Label11,
                          &Label12, &Label22, &Label25})
    l->autoSize = true;
  for (forms::Label* l : {&Label3, &Label15, &Label16, &Label23, &Label33, &Label9, &Label20})
    l->alignment = 2;
  // Buttons and a label share this list, and a braced list of different pointer types has no
  // deducible element type, so it is spelled out.
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Command9, &Command1, &Label29})
    c->fontBold = true;

  // Frames and the information panel come into view through the menu.
  for (forms::Frame* f : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame8})
    f->visible = false;
  // The panel shares the space beside the menu with the frames, so it starts hidden too;
  // dispatch() shows it for the introduction and the three heading lines.
  Label18.visible = false;
  // These buttons depend on the situation. dispatch() brings up Command18 for asset and
  // installment lines and Command19 for expense lines.
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&Command17, &Command2, &Command8, &Command16,
                                              &Command12, &Command14, &Command18, &Command19})
    c->visible = false;

  // Amount boxes: right-aligned, limited to what their line or field holds.
  struct Limit {
    // The flag decides alignment only; the rule for which keys a box admits is attached separately
    // in wireFields(), so a new amount box needs an entry in both places.
    forms::TextBox* box;
    int maxLength;
    bool amount;
  };
  // Lengths alone do not keep an amount within its column. Text4 takes 11 characters, enough for
  // 99999999.99, but also for 99999999999 without a point. Text13 takes 10, so 1000000.00 can be
  // typed although expenses must stay below 1,000,000. The limit test in each editor's `build`
  // catches such entries.
  const Limit limits[] = {
      {&Text3, 30, false},  {&Text4, 11, true},  {&Text5, 11, true},   {&Text6, 10, true},
      {&Text7, 10, true},   {&Text8, 10, true},  {&Text9, 10, true},   {&Text10, 10, true},
      {&Text12, 29, false}, {&Text13, 10, true}, {&Text14, 30, false}, {&Text15, 10, true},
      {&Text16, 10, true},  {&Text17, 10, true}, {&Text18, 10, true},  {&Text19, 10, true},
      {&Text20, 10, true},  {&Text22, 10, true}, {&Text24, 10, true}};
  // Text boxes that are not in the table, such as Text1 and Text11, get no limit and keep their
  // alignment.
  for (const Limit& l : limits) {
    l.box->maxLength = l.maxLength;
    if (l.amount) l.box->alignment = 1;
  }

  // Lists of the choice boxes.
  for (const Ownership& o : kOwnerships) Combo1.addItem(o.choice);
  // firstValues() later puts "No" and "Family Dwelling" into these boxes, so its wording has to
  // match the rows given here.
  rows(Combo2, {"No", "Yes"});
  rows(Combo3, {"Family Dwelling", "Elsewhere"});
  // The same rows go to both dates of the window: Combo4 to Combo6 hold the date of the
  // information, Combo7 to Combo9 the date of the swearing.
  for (forms::ComboBox* month : {&Combo4, &Combo7}) rows(*month, months());
  for (forms::ComboBox* day : {&Combo5, &Combo8}) rows(*day, days());
  // The years are fixed rows, and firstValues() preselects "2009" from among them; a change of the
  // range concerns both places.
  for (forms::ComboBox* year : {&Combo6, &Combo9}) rows(*year, {"2008", "2009", "2010"});
  // The item lists line their columns up in a fixed-pitch font.
  for (forms::ListBox* box : {&List2, &List3, &List4}) {
    // A sorted box places a row by its text and not by the time it was added. Suggested and stored
    // expenses therefore mix in one order, and a row's index can change when another is added.
    box->sorted = true;
    box->fontName = "Fixedsys";
    box->fontSize = 9;
  }
  // Sets the typeface of the five plain buttons along the bottom; Command9, the sixth in that row,
  // is set bold above instead.
  for (forms::CommandButton* b : {&Command3, &Command4, &Command5, &Command7, &Command6})
    b->fontName = "MS Sans Serif";
}

}  // namespace brm
