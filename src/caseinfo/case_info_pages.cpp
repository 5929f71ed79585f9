// The pages of the case information window: where each element stands, what it shows and
// which field of the results record it stores. Positions and sizes are twips in the window.

#include <algorithm>
#include <cmath>

#include "app/program.h"
#include "caseinfo/case_info_window.h"

namespace brm {

namespace {

using Field = common::Variant common::ResultsRecord::*;
using R = common::ResultsRecord;

constexpr forms::Color kHeadingBlue = 0x0000FF;
constexpr int kRight = 1;
// The custodial parent's column on the pages with one column per parent.
constexpr int kNoncustodialLeft = 5000, kCustodialLeft = 7200;
// Captions sit this much below the top of their box.
constexpr int kCaptionDrop = 50;
constexpr const char* kParentsHeading = "NONCUSTODIAL PARENT        CUSTODIAL PARENT";
// The heading's own size is that of its text: wide enough for it over both columns.
constexpr int kHeadingWidth = 4200;

// A row of a page with one box per parent: the noncustodial parent's box has the odd
// number 2n - 1, the custodial parent's the even number 2n, for the n-th row.
struct PairRow {
  const char* caption;
  int top;  // of the boxes
  Field noncustodial, custodial;
  int width = 2000;
  int limit = 0;  // the most characters that can be typed; 0 none
  bool bold = false;
  bool wideCaption = false;  // starts further left and still ends at 4900
};

const PairRow kParentRows[] = {
    {"Name", 400, &R::pname, &R::rname},
    {"Street", 750, &R::pstreet, &R::rstreet},
    {"City", 1100, &R::pcity, &R::rcity},
    {"State", 1450, &R::pstate, &R::rstate, 450, 2},
    {"Zip Code", 1800, &R::pzip, &R::rzip, 1000, 5},
    {"(Mailing) Street", 2250, &R::pstreetm, &R::rstreetm},
    {"(Mailing) City", 2600, &R::pcitym, &R::rcitym},
    {"(Mailing) State", 2950, &R::pstatem, &R::rstatem, 450, 2},
    {"(Mailing) Zip Code", 3300, &R::pzipm, &R::rzipm, 1000, 5},
    {"Home Phone", 3750, &R::phomephone, &R::rhomephone},
    {"Work Phone", 4100, &R::pworkphone, &R::rworkphone},
    {"Social Security Number", 4450, &R::pssn, &R::rssn},
    {"County of Residence", 4800, &R::pcountyrez, &R::rcountyrez},
    {"Birth Date (mm/dd/yy)", 5150, &R::pdob, &R::rdob, 2000, 8},
    {"Marriage Date (mm/dd/yy)", 5500, &R::pmdate, &R::rmdate, 2000, 8, false, true},
    {"Driver's License Number", 5850, &R::pdln, &R::rdln},
};

const PairRow kEmployerRows[] = {
    {"EMPLOYER #1 NAME", 400, &R::pemp1name, &R::remp1name, 2000, 0, true, true},
    {"Street", 750, &R::pemp1street, &R::remp1street},
    {"City", 1100, &R::pemp1city, &R::remp1city},
    {"State", 1450, &R::pemp1state, &R::remp1state, 450, 2},
    {"Zip Code", 1800, &R::pemp1zip, &R::remp1zip, 1000, 5},
    {"Phone", 2150, &R::pemp1phone, &R::remp1phone},
    {"Gross Yearly Income", 2500, &R::pemp1gyi, &R::remp1gyi},
    {"EMPLOYER #2 NAME", 3050, &R::pemp2name, &R::remp2name, 2000, 0, true, true},
    {"Street", 3400, &R::pemp2street, &R::remp2street},
    {"City", 3750, &R::pemp2city, &R::remp2city},
    {"State", 4100, &R::pemp2state, &R::remp2state, 450, 2},
    {"Zip Code", 4450, &R::pemp2zip, &R::remp2zip, 1000, 5},
    {"Phone", 4800, &R::pemp2phone, &R::remp2phone},
    {"Gross Yearly Income", 5150, &R::pemp2gyi, &R::remp2gyi},
};

// The field of box k of a page of pair rows; nullptr outside the page.
template <size_t N>
Field pairField(const PairRow (&rows)[N], int k) {
  if (k < 1 || k > static_cast<int>(2 * N)) return nullptr;
  const PairRow& row = rows[(k - 1) / 2];
  return k % 2 ? row.noncustodial : row.custodial;
}

// The one-box fields of the other pages, by box number from 1.
const Field kCourtFields[] = {&R::county, &R::exhibit, &R::docket};
const Field kForm1Fields[] = {&R::incimpp, &R::incimpr,    &R::estincp,
                              &R::estincr, &R::deviations, &R::requestedsupportamt};
const Field kForm2Fields[] = {&R::deviations, &R::requestedsupportamt, &R::form2date,
                              &R::form2dependents};
const Field kIncomeSources[] = {&R::pincsource1check, &R::rincsource1check, &R::pincsource2check,
                                &R::rincsource2check, &R::pincsource3check, &R::rincsource3check};
const Field kCopyToFields[] = {&R::copyto1, &R::copyto2};
const Field kLawyerFields[] = {&R::lawyername, &R::lawyerpin};
const Field kFirmFields[] = {&R::firmname, &R::firmstreet, &R::firmcity, &R::firmstate,
                             &R::firmzip,  &R::firmphone,  &R::firmfax};

template <size_t N>
Field fieldOf(const Field (&fields)[N], int k) {
  return k >= 1 && k <= static_cast<int>(N) ? fields[k - 1] : nullptr;
}

bool inRows(int v, int first, int last) { return v >= first && v <= last; }

}  // namespace

// ---- Page vocabulary

forms::Label& Form4::caption(int k, const std::string& text, int top, int left, int width) {
  forms::Label& l = create(Label1, k);
  l.setCaption(text);
  l.alignment = kRight;
  place(l, left, top, width, l.height);
  return l;
}

forms::TextBox& Form4::box(int k, const std::string& text, int top, int left, int width,
                           int maxLength) {
  forms::TextBox& b = create(Text1, k);
  place(b, left, top, width, b.height);
  b.maxLength = maxLength;
  b.setText(text);
  return b;
}

forms::Label& Form4::note(int k, const std::string& text, int top, int left, int width,
                          int height) {
  forms::Label& l = create(Label1, k);
  l.setCaption(text);
  place(l, left, top, width, height);
  return l;
}

forms::CommandButton& Form4::button(int k, const std::string& text, int top, int left, int width) {
  forms::CommandButton& b = create(Command1, k);
  place(b, left, top, width, b.height);
  b.caption = text;
  return b;
}

void Form4::infoText(int row) {
  static const std::vector<std::string> texts[] = {
      {"INFORMATION FOR FORMS AND DOCUMENTS", "", "COMMON INFORMATION", "",
       "This information appears on many different forms and documents.", "",
       "You should enter all of this common information."},
      {"INFORMATION FOR FORMS AND DOCUMENTS", "", "WORKSHEET FORM 1", "",
       "This information is specific for a Worksheet Form 1 and",
       "should be included, if applicable, before submission.", "",
       "Form 1 is more commonly used than Form 2."},
      {"INFORMATION FOR FORMS AND DOCUMENTS", "", "WORKSHEET FORM 2", "",
       "This information is specific for a Worksheet Form 2 and",
       "should be included, if applicable, before submission.", "",
       "Form 2 is required by the Recovery Units and is less", "commonly used than Form 1."},
      {"INFORMATION FOR FORMS AND DOCUMENTS", "", "COVER PAGE", "",
       "Provide 'copy to' information if you are providing", "this document to others.", ""},
  };
  const std::vector<std::string>& lines = texts[row == 12 ? 1 : row == 19 ? 2 : row == 28 ? 3 : 0];
  std::string text;
  for (size_t n = 0; n < lines.size(); ++n) text += (n ? "\r" : "") + lines[n];
  // The label grows with its longest line: as wide as that line needs.
  forms::Label& l = note(1, text, 800, 3500, 6000, 5000);
  l.fontSize = 10;
  l.autoSize = true;
}

void Form4::loadstart() { infoText(0); }

// ---- Petitioner / Respondent

void Form4::loadpetitioner() {
  auto roleBox = [this](int k, int top, const std::string& shown) {
    forms::ComboBox& c = create(Combo1, k);
    place(c, 5500, top, 2000, c.height);
    c.addItem("Petitioner");
    c.addItem("Respondent");
    c.setText(shown);
  };
  caption(1, "You represent the ", 700, 3500, 2000);
  std::string represent = p.Form5.represent.str();
  roleBox(1, 600, represent.empty() ? "Petitioner" : represent);
  const std::string& nc = p.Form1.Text1.text();
  const std::string& c = p.Form1.Text2.text();
  caption(2, (nc.empty() ? "Noncustodial Parent" : nc) + " is the ", 1200, 3500, 2000);
  caption(3, (c.empty() ? "Custodial Parent" : c) + " is the ", 1700, 3500, 2000);
  bool ncPetitions = p.Form5.petitioner.str() == "NC";
  roleBox(2, 1100, ncPetitions ? "Petitioner" : "Respondent");
  roleBox(3, 1600, ncPetitions ? "Respondent" : "Petitioner");
}

void Form4::storepetitioner() {
  if (v != 2) return;
  p.Form5.represent = Combo1(1).text();
  if (i != 2 && i != 3) return;
  // The role picked for one parent; the other parent takes the other role.
  const std::string role = Combo1(i).text();
  if (role != "Petitioner" && role != "Respondent") return;
  forms::ComboBox& other = Combo1(i == 2 ? 3 : 2);
  other.setText(role == "Petitioner" ? "Respondent" : "Petitioner");
  bool ncPetitions = (i == 2) == (role == "Petitioner");
  p.Form5.petitioner = ncPetitions ? "NC" : "C";
}

// ---- Parent Information and Employer Information

void Form4::loadparentinfo() {
  forms::Label& heading = note(1, kParentsHeading, 200, kNoncustodialLeft, kHeadingWidth, 240);
  heading.autoSize = true;
  heading.foreColor = kHeadingBlue;
  int k = 2;
  for (const PairRow& row : kParentRows) {
    // The marriage date's caption needs more room in this font than the others.
    if (row.wideCaption)
      caption(k++, row.caption, row.top + kCaptionDrop, 2700, 2200);
    else
      caption(k++, row.caption, row.top + kCaptionDrop);
  }
  // The documents print the main screen's names; the record's copies follow them when empty.
  Form5& r = p.Form5;
  if (r.pname.str().empty()) r.pname = p.Form1.Text1.text();
  if (r.rname.str().empty()) r.rname = p.Form1.Text2.text();
  k = 1;
  for (const PairRow& row : kParentRows) {
    bool names = k == 1;
    box(k, names ? p.Form1.Text1.text() : (r.*row.noncustodial).str(), row.top, kNoncustodialLeft,
        row.width, row.limit);
    box(k + 1, names ? p.Form1.Text2.text() : (r.*row.custodial).str(), row.top, kCustodialLeft,
        row.width, row.limit)
        .backColor = cc;
    k += 2;
  }
}

void Form4::storetext1v3parentinfo() {
  if (v != 3) return;
  if (Field field = pairField(kParentRows, i); field && Text1.exists(i))
    p.Form5.*field = Text1(i).text();
}

void Form4::loademployerinfo() {
  forms::Label& heading = note(1, kParentsHeading, 200, kNoncustodialLeft, kHeadingWidth, 240);
  heading.autoSize = true;
  heading.foreColor = kHeadingBlue;
  int k = 2;
  for (const PairRow& row : kEmployerRows) {
    forms::Label& l = row.wideCaption ? caption(k, row.caption, row.top + kCaptionDrop, 3000, 1900)
                                      : caption(k, row.caption, row.top + kCaptionDrop);
    l.fontBold = row.bold;
    ++k;
  }
  Form5& r = p.Form5;
  k = 1;
  for (const PairRow& row : kEmployerRows) {
    box(k, (r.*row.noncustodial).str(), row.top, kNoncustodialLeft, row.width, row.limit);
    box(k + 1, (r.*row.custodial).str(), row.top, kCustodialLeft, row.width, row.limit).backColor =
        cc;
    k += 2;
  }
  note(16, p.Form1.Text1.text(), 1, kNoncustodialLeft, 2000, 240).autoSize = true;
  note(17, p.Form1.Text2.text(), 1, 7300, 2000, 240).autoSize = true;
}

void Form4::storetext1v4employerinfo() {
  if (v != 4) return;
  if (Field field = pairField(kEmployerRows, i); field && Text1.exists(i))
    p.Form5.*field = Text1(i).text();
}

// ---- Lawyer and law firm

void Form4::loadlawyerinfo() {
  caption(1, "Lawyer Name", 450);
  caption(2, "Lawyer PIN", 800);
  // Both are set through the list of lawyers; the key rules refuse typing here.
  box(1, p.Form5.lawyername.str(), 400);
  box(2, p.Form5.lawyerpin.str(), 750);
  button(4, "Remember This Information", 1200, 5000, 3000);
  button(6, "List of Lawyers", 1600, 5000, 3000);
}

void Form4::storetext1v5lawyerinfo() {
  if (v != 5) return;
  if (Field field = fieldOf(kLawyerFields, i); field && Text1.exists(i))
    p.Form5.*field = Text1(i).text();
}

void Form4::loadlawfirminfo() {
  const char* captions[] = {"Firm Name", "Street", "City", "State", "Zip Code", "Phone", "Fax"};
  for (int k = 1; k <= 7; ++k) caption(k, captions[k - 1], 450 + 350 * (k - 1));
  Label1(1).fontBold = true;
  // The firm's name is the program's setting, not the case's: shown locked, stored on leaving.
  box(1, p.Form1.firmname.str(), 400).locked = true;
  const int widths[] = {2000, 2000, 450, 1000, 2000, 2000};
  for (int k = 2; k <= 7; ++k)
    box(k, (p.Form5.*kFirmFields[k - 1]).str(), 400 + 350 * (k - 1), 5000, widths[k - 2]);
  button(4, "Remember This", 3000, 5000, 3500);
}

void Form4::storetext1v6firminfo() {
  if (v != 6) return;
  if (Field field = fieldOf(kFirmFields, i); field && Text1.exists(i))
    p.Form5.*field = Text1(i).text();
}

// ---- Qualified additional dependent children

void Form4::loadqadcinfo() {
  forms::Label& title = note(1,
                             "QUALIFIED ADDITONAL DEPENDENT CHILDREN INFORMATION\rThis "
                             "information appears only on Form 2.",
                             450, 3100, 6800, 500);
  title.alignment = 2;
  caption(2, "Full Name", 1200, 3100, 3000);
  box(1, "", 1100, 6250, 3000, 23);
  caption(3, "Date of Birth (mm/dd/yy)", 1550, 3100, 3000);
  box(2, "", 1450, 6250, 1000, 8);
  const char* questions[] = {"Court or Administrative Order?", "In Court Statement and Consent?",
                             "Paternity Affidavit?", "Was this child born during the marriage?"};
  for (int k = 1; k <= 4; ++k) {
    int top = 1850 + 350 * (k - 1);
    caption(k + 3, questions[k - 1], top + kCaptionDrop, 3100, 3000);
    forms::ComboBox& answer = create(Combo1, k);
    place(answer, 6250, top, 800, answer.height);
    answer.addItem("No");
    answer.addItem("Yes");
  }
  caption(9, "Whose Child?", 2950, 6400, 1800);
  forms::ComboBox& whose = create(Combo1, 5);
  place(whose, 8300, 2900, 1300, whose.height);  // room for "Respondent" beside the arrow
  whose.addItem("Petitioner");
  whose.addItem("Respondent");
  whose.setText("Petitioner");
  caption(8, "SSN", 3300, 3100, 3000);
  box(3, "", 3250, 6250, 2000, 11);
  button(2, "Add Child", 3650, 6250, 1200);
  button(5, "Clear", 4000, 6250, 1200);
  forms::ListBox& lines = create(List2, 1);
  place(lines, 3500, 5000, 6000, 1000);
  for (const std::string& line : p.Form1.List2.rows()) lines.addItem(line);
  button(3, "Remove", 6000, 3500, 1000);
  newChildAnswers();
}

// ---- Court and case, copy-to

void Form4::loadcountycaseinfo() {
  caption(1, "County Where Filing", 450);
  caption(2, "Exhibit #", 800);
  caption(3, "Case #", 1150);
  caption(4, "Case Notes", 1500);
  note(5,
       "Case Notes do not appear anywhere.  They do not appear on any forms or documents.  This "
       "is an area for you to enter 'in-house' notes for future reference about the case as "
       "needed.",
       4500, 5000, 3000, 1200);
  Form5& r = p.Form5;
  for (int k = 1; k <= 3; ++k) box(k, (r.*kCourtFields[k - 1]).str(), 400 + 350 * (k - 1));
  forms::TextBox& notes = create(Text2, 1);
  place(notes, 5000, 1450, 4000, 3000);
  notes.setText(r.notes.str());
}

void Form4::storetext1v7countynote() {
  if (!inRows(v, 7, 10)) return;
  if (Field field = fieldOf(kCourtFields, i); field && Text1.exists(i))
    p.Form5.*field = Text1(i).text();
  if (Text2.exists(1)) p.Form5.notes = Text2(1).text();
}

void Form4::loadcopyto() {
  note(1,
       "If you 'carbon copy' or 'cc' other parties, you can enter two of these people or offices "
       "here.",
       450, 3900, 4800, 600);
  caption(2, "Copy to #1", 1250);
  caption(3, "Copy to #2", 1600);
  box(1, p.Form5.copyto1.str(), 1200, 5100);
  box(2, p.Form5.copyto2.str(), 1550, 5100);
}

void Form4::storetext1v30copyto() {
  if (v != 30 && v != 31) return;
  if (Field field = fieldOf(kCopyToFields, i); field && Text1.exists(i))
    p.Form5.*field = Text1(i).text();
}

// ---- Worksheet items

void Form4::loadform1() {
  forms::Label& heading = note(5, kParentsHeading, 150, kNoncustodialLeft, 4000, 240);
  heading.foreColor = kHeadingBlue;
  caption(1, "Imputed Income", 450);
  caption(2, "Estimated Income", 800);
  caption(3, "Deviations", 1150);
  caption(4, "Requested Child Support", 1500, 2900, 2000);
  Form5& r = p.Form5;
  struct Box {
    int top, left;
    bool custodial;
  } boxes[] = {{400, kNoncustodialLeft, false},  {400, kCustodialLeft, true},
               {750, kNoncustodialLeft, false},  {750, kCustodialLeft, true},
               {1100, kNoncustodialLeft, false}, {1450, kNoncustodialLeft, false}};
  for (int k = 1; k <= 6; ++k) {
    const Box& b = boxes[k - 1];
    forms::TextBox& t = box(k, (r.*kForm1Fields[k - 1]).str(), b.top, b.left);
    if (b.custodial) t.backColor = cc;
  }
}

void Form4::storetext1v14form1() {
  if (!inRows(v, 14, 17)) return;
  if (Field field = fieldOf(kForm1Fields, i); field && Text1.exists(i))
    p.Form5.*field = Text1(i).text();
}

void Form4::loadform2() {
  caption(1, "Deviations", 450);
  caption(2, "Requested Child Support", 800, 2900, 2000);  // as on the first worksheet's page
  caption(3, "Date On Worksheet", 1150);
  caption(4, "Dependents", 1500);
  caption(5, "INCOME SOURCES", 2000, 3100, 2800);
  caption(6, "(Method Used To Determine Income)", 2250, 3100, 2800);
  caption(7, "Parent Financial Statement", 2600, 3100, 2800);
  caption(8, "Other Sources", 2950, 3100, 2800);
  caption(9, "Noncustodial    Custodial", 2250, 5300, 2800).foreColor = kHeadingBlue;
  caption(10, "CSRU Median Income", 3320, 3100, 2800);
  Form5& r = p.Form5;
  for (int k = 1; k <= 4; ++k) box(k, (r.*kForm2Fields[k - 1]).str(), 400 + 350 * (k - 1));
  const int tops[] = {2560, 2900, 3300};
  for (int k = 1; k <= 6; ++k) {
    forms::CheckBox& c = create(Check1, k);
    place(c, k % 2 ? 6700 : 7700, tops[(k - 1) / 2], 200, c.height);
    // An empty field (a new case) shows an unticked box.
    long value = std::lround((r.*kIncomeSources[k - 1]).num());
    c.setValue(static_cast<int>(std::clamp(value, 0L, 2L)));
  }
}

void Form4::storetext1v21form2() {
  if (!inRows(v, 21, 25)) return;
  // Text box i and check box i alike: each holds its current value, so both are stored.
  if (Field field = fieldOf(kForm2Fields, i); field && Text1.exists(i))
    p.Form5.*field = Text1(i).text();
  if (Field field = fieldOf(kIncomeSources, i); field && Check1.exists(i))
    p.Form5.*field = Check1(i).value() == 1 ? 1 : 0;
}

}  // namespace brm
