// The pages of the case information window: where each element stands, what it shows and
// which field of the results record it stores. Positions and sizes are twips in the window.

#include <algorithm>
#include <cmath>

#include "app/program.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "caseinfo/case_info_window.h"
#include "forms/layout.h"
#include "input/main_screen.h"

namespace brm {

// A row of a page with one box per parent: the noncustodial parent's box has the odd
// number 2n - 1, the custodial parent's the even number 2n, for the n-th row.
struct Form4::PairRow {
  const char* caption;
  int top;  // of the boxes
  common::Variant common::ResultsRecord::*noncustodial;
  common::Variant common::ResultsRecord::*custodial;
  int width = 2000;
  int limit = 0;  // the most characters that can be typed; 0 none
  bool bold = false;
  int captionLeft = 3100, captionWidth = 1800;  // every caption ends at 4900
};

namespace {

using Field = common::Variant common::ResultsRecord::*;
using R = common::ResultsRecord;
using forms::Align;

// The templates' heights.
constexpr int kLabel = 240, kBox = 315;
const forms::Look kCaption{.align = Align::Right};  // ends just left of its box
const forms::Look kBoldCaption{.align = Align::Right, .bold = true};
const forms::Look kHeading{.fore = forms::colour::kBlue, .oneLine = true};
const forms::Look kInfoText{.size = 10, .oneLine = true};

// The pages with a column for each parent: the noncustodial parent's boxes, then the
// custodial parent's in the custodial colour.
constexpr int kNoncustodialLeft = 5000, kCustodialLeft = 7200;
// Captions sit this much below the top of their box.
constexpr int kCaptionDrop = 50;
constexpr const char* kParentsHeading = "NONCUSTODIAL PARENT        CUSTODIAL PARENT";
// The heading's own size is that of its text: wide enough for it over both columns.
constexpr int kHeadingWidth = 4200;

const Form4::PairRow kParentRows[] = {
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
    // Wider than its design: this font needs the room.
    {"Marriage Date (mm/dd/yy)", 5500, &R::pmdate, &R::rmdate, 2000, 8, false, 2700, 2200},
    {"Driver's License Number", 5850, &R::pdln, &R::rdln},
};

const Form4::PairRow kEmployerRows[] = {
    {"EMPLOYER #1 NAME", 400, &R::pemp1name, &R::remp1name, 2000, 0, true, 3000, 1900},
    {"Street", 750, &R::pemp1street, &R::remp1street},
    {"City", 1100, &R::pemp1city, &R::remp1city},
    {"State", 1450, &R::pemp1state, &R::remp1state, 450, 2},
    {"Zip Code", 1800, &R::pemp1zip, &R::remp1zip, 1000, 5},
    {"Phone", 2150, &R::pemp1phone, &R::remp1phone},
    {"Gross Yearly Income", 2500, &R::pemp1gyi, &R::remp1gyi},
    {"EMPLOYER #2 NAME", 3050, &R::pemp2name, &R::remp2name, 2000, 0, true, 3000, 1900},
    {"Street", 3400, &R::pemp2street, &R::remp2street},
    {"City", 3750, &R::pemp2city, &R::remp2city},
    {"State", 4100, &R::pemp2state, &R::remp2state, 450, 2},
    {"Zip Code", 4450, &R::pemp2zip, &R::remp2zip, 1000, 5},
    {"Phone", 4800, &R::pemp2phone, &R::remp2phone},
    {"Gross Yearly Income", 5150, &R::pemp2gyi, &R::remp2gyi},
};

// The field of box k of a page of pair rows; nullptr outside the page.
template <size_t N>
Field pairField(const Form4::PairRow (&rows)[N], int k) {
  if (k < 1 || k > static_cast<int>(2 * N)) return nullptr;
  const Form4::PairRow& row = rows[(k - 1) / 2];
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

// ---- The pages' shapes

void Form4::storeBox(common::Variant common::ResultsRecord::*field) {
  if (field && Text1.exists(i)) p.Form5.*field = Text1(i).text();
}

void Form4::fill(int k, const std::string& text, int maxLength) {
  Text1(k).maxLength = maxLength;
  Text1(k).setText(text);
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
  forms::layOut({{create(Label1, 1), 3500, 800, 6000, 5000, text.c_str(), kInfoText}});
}

void Form4::loadstart() { infoText(0); }

// ---- Petitioner / Respondent

void Form4::loadpetitioner() {
  const std::string& nc = p.Form1.Text1.text();
  const std::string& c = p.Form1.Text2.text();
  const std::string ncRole = (nc.empty() ? "Noncustodial Parent" : nc) + " is the ";
  const std::string cRole = (c.empty() ? "Custodial Parent" : c) + " is the ";
  forms::layOut({
      {create(Label1, 1), 3500, 700, 2000, kLabel, "You represent the ", kCaption},
      {create(Combo1, 1), 5500, 600, 2000, kBox},
      {create(Label1, 2), 3500, 1200, 2000, kLabel, ncRole.c_str(), kCaption},
      {create(Label1, 3), 3500, 1700, 2000, kLabel, cRole.c_str(), kCaption},
      {create(Combo1, 2), 5500, 1100, 2000, kBox},
      {create(Combo1, 3), 5500, 1600, 2000, kBox},
  });
  std::string represent = p.Form5.represent.str();
  bool ncPetitions = p.Form5.petitioner.str() == "NC";
  const std::string shown[] = {represent.empty() ? "Petitioner" : represent,
                               ncPetitions ? "Petitioner" : "Respondent",
                               ncPetitions ? "Respondent" : "Petitioner"};
  for (int k = 1; k <= 3; ++k) {
    Combo1(k).addItem("Petitioner");
    Combo1(k).addItem("Respondent");
    Combo1(k).setText(shown[k - 1]);
  }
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

void Form4::pairRows(const PairRow* rows, int count, int firstCaption) {
  forms::layOut({{create(Label1, 1), kNoncustodialLeft, 200, kHeadingWidth, kLabel, kParentsHeading,
                  kHeading}});
  for (int n = 0; n < count; ++n) {
    const PairRow& row = rows[n];
    forms::layOut({{create(Label1, firstCaption + n), row.captionLeft, row.top + kCaptionDrop,
                    row.captionWidth, kLabel, row.caption, row.bold ? kBoldCaption : kCaption}});
  }
  for (int n = 0; n < count; ++n) {
    const PairRow& row = rows[n];
    forms::layOut({
        {create(Text1, 2 * n + 1), kNoncustodialLeft, row.top, row.width, kBox},
        {create(Text1, 2 * n + 2), kCustodialLeft, row.top, row.width, kBox, nullptr, {.back = cc}},
    });
    fill(2 * n + 1, (p.Form5.*row.noncustodial).str(), row.limit);
    fill(2 * n + 2, (p.Form5.*row.custodial).str(), row.limit);
  }
}

void Form4::loadparentinfo() {
  // The documents print the main screen's names; the record's copies follow them when empty.
  Form5& r = p.Form5;
  if (r.pname.str().empty()) r.pname = p.Form1.Text1.text();
  if (r.rname.str().empty()) r.rname = p.Form1.Text2.text();
  pairRows(kParentRows, std::size(kParentRows), 2);
  fill(1, p.Form1.Text1.text());
  fill(2, p.Form1.Text2.text());
}

void Form4::storetext1v3parentinfo() {
  if (v != 3) return;
  storeBox(pairField(kParentRows, i));
}

void Form4::loademployerinfo() {
  pairRows(kEmployerRows, std::size(kEmployerRows), 2);
  // Above the columns, the parents' names as the main screen holds them now.
  forms::layOut({
      {create(Label1, 16),
       kNoncustodialLeft,
       1,
       2000,
       kLabel,
       p.Form1.Text1.text().c_str(),
       {.oneLine = true}},
      {create(Label1, 17), 7300, 1, 2000, kLabel, p.Form1.Text2.text().c_str(), {.oneLine = true}},
  });
}

void Form4::storetext1v4employerinfo() {
  if (v != 4) return;
  storeBox(pairField(kEmployerRows, i));
}

// ---- Lawyer and law firm

void Form4::loadlawyerinfo() {
  // Both boxes are set through the list of lawyers; the key rules refuse typing here.
  forms::layOut({
      {create(Label1, 1), 3100, 450, 1800, kLabel, "Lawyer Name", kCaption},
      {create(Label1, 2), 3100, 800, 1800, kLabel, "Lawyer PIN", kCaption},
      {create(Text1, 1), 5000, 400, 2000, kBox},
      {create(Text1, 2), 5000, 750, 2000, kBox},
      {create(Command1, 4), 5000, 1200, 3000, kBox, "Remember This Information"},
      {create(Command1, 6), 5000, 1600, 3000, kBox, "List of Lawyers"},
  });
  fill(1, p.Form5.lawyername.str());
  fill(2, p.Form5.lawyerpin.str());
}

void Form4::storetext1v5lawyerinfo() {
  if (v != 5) return;
  storeBox(fieldOf(kLawyerFields, i));
}

void Form4::loadlawfirminfo() {
  forms::layOut({
      {create(Label1, 1), 3100, 450, 1800, kLabel, "Firm Name", kBoldCaption},
      {create(Label1, 2), 3100, 800, 1800, kLabel, "Street", kCaption},
      {create(Label1, 3), 3100, 1150, 1800, kLabel, "City", kCaption},
      {create(Label1, 4), 3100, 1500, 1800, kLabel, "State", kCaption},
      {create(Label1, 5), 3100, 1850, 1800, kLabel, "Zip Code", kCaption},
      {create(Label1, 6), 3100, 2200, 1800, kLabel, "Phone", kCaption},
      {create(Label1, 7), 3100, 2550, 1800, kLabel, "Fax", kCaption},
      {create(Text1, 1), 5000, 400, 2000, kBox},
      {create(Text1, 2), 5000, 750, 2000, kBox},
      {create(Text1, 3), 5000, 1100, 2000, kBox},
      {create(Text1, 4), 5000, 1450, 450, kBox},
      {create(Text1, 5), 5000, 1800, 1000, kBox},
      {create(Text1, 6), 5000, 2150, 2000, kBox},
      {create(Text1, 7), 5000, 2500, 2000, kBox},
      {create(Command1, 4), 5000, 3000, 3500, kBox, "Remember This"},
  });
  // The firm's name is the program's setting, not the case's: shown locked, stored on leaving.
  fill(1, p.Form1.firmname.str());
  Text1(1).locked = true;
  for (int k = 2; k <= 7; ++k) fill(k, (p.Form5.*kFirmFields[k - 1]).str());
}

void Form4::storetext1v6firminfo() {
  if (v != 6) return;
  // The locked firm name box gives the case the user's firm name.
  if (i == 1 && Text1.exists(1))
    takeFirmSetting(p);
  else
    storeBox(fieldOf(kFirmFields, i));
}

// ---- Qualified additional dependent children

void Form4::loadqadcinfo() {
  forms::layOut({
      // To the window's right edge, which the design's width passes.
      {create(Label1, 1),
       3100,
       450,
       6515,
       500,
       "QUALIFIED ADDITONAL DEPENDENT CHILDREN INFORMATION\rThis information appears only on "
       "Form 2.",
       {.align = Align::Centre}},
      {create(Label1, 2), 3100, 1200, 3000, kLabel, "Full Name", kCaption},
      {create(Text1, 1), 6250, 1100, 3000, kBox},
      {create(Label1, 3), 3100, 1550, 3000, kLabel, "Date of Birth (mm/dd/yy)", kCaption},
      {create(Text1, 2), 6250, 1450, 1000, kBox},
      {create(Label1, 4), 3100, 1900, 3000, kLabel, "Court or Administrative Order?", kCaption},
      {create(Combo1, 1), 6250, 1850, 800, kBox},
      {create(Label1, 5), 3100, 2250, 3000, kLabel, "In Court Statement and Consent?", kCaption},
      {create(Combo1, 2), 6250, 2200, 800, kBox},
      {create(Label1, 6), 3100, 2600, 3000, kLabel, "Paternity Affidavit?", kCaption},
      {create(Combo1, 3), 6250, 2550, 800, kBox},
      {create(Label1, 7), 3100, 2950, 3000, kLabel, "Was this child born during the marriage?",
       kCaption},
      {create(Combo1, 4), 6250, 2900, 800, kBox},
      {create(Label1, 9), 6400, 2950, 1800, kLabel, "Whose Child?", kCaption},
      // Wider than its design: room for "Respondent" beside the arrow.
      {create(Combo1, 5), 8300, 2900, 1300, kBox},
      {create(Label1, 8), 3100, 3300, 3000, kLabel, "SSN", kCaption},
      {create(Text1, 3), 6250, 3250, 2000, kBox},
      {create(Command1, 2), 6250, 3650, 1200, kBox, "Add Child"},
      {create(Command1, 5), 6250, 4000, 1200, kBox, "Clear"},
      {create(List2, 1), 3500, 5000, 6000, 1000},
      {create(Command1, 3), 3500, 6000, 1000, kBox, "Remove"},
  });
  fill(1, "", 23);
  fill(2, "", 8);
  fill(3, "", 11);
  for (int k = 1; k <= 4; ++k) {
    Combo1(k).addItem("No");
    Combo1(k).addItem("Yes");
  }
  Combo1(5).addItem("Petitioner");
  Combo1(5).addItem("Respondent");
  Combo1(5).setText("Petitioner");
  newChildAnswers();
  for (const std::string& line : p.Form1.List2.rows()) List2(1).addItem(line);
}

// ---- Court and case, copy-to

void Form4::loadcountycaseinfo() {
  forms::layOut({
      {create(Label1, 1), 3100, 450, 1800, kLabel, "County Where Filing", kCaption},
      {create(Label1, 2), 3100, 800, 1800, kLabel, "Exhibit #", kCaption},
      {create(Label1, 3), 3100, 1150, 1800, kLabel, "Case #", kCaption},
      {create(Label1, 4), 3100, 1500, 1800, kLabel, "Case Notes", kCaption},
      {create(Label1, 5), 5000, 4500, 3000, 1200,
       "Case Notes do not appear anywhere.  They do not appear on any forms or documents.  This "
       "is an area for you to enter 'in-house' notes for future reference about the case as "
       "needed."},
      {create(Text1, 1), 5000, 400, 2000, kBox},
      {create(Text1, 2), 5000, 750, 2000, kBox},
      {create(Text1, 3), 5000, 1100, 2000, kBox},
      {create(Text2, 1), 5000, 1450, 4000, 3000},
  });
  for (int k = 1; k <= 3; ++k) fill(k, (p.Form5.*kCourtFields[k - 1]).str());
  Text2(1).setText(p.Form5.notes.str());
}

void Form4::storetext1v7countynote() {
  if (!inRows(v, 7, 10)) return;
  storeBox(fieldOf(kCourtFields, i));
  if (Text2.exists(1)) p.Form5.notes = Text2(1).text();
}

void Form4::loadcopyto() {
  // The boxes stand a little further right than on the other pages.
  forms::layOut({
      {create(Label1, 1), 3900, 450, 4800, 600,
       "If you 'carbon copy' or 'cc' other parties, you can enter two of these people or offices "
       "here."},
      {create(Label1, 2), 3100, 1250, 1800, kLabel, "Copy to #1", kCaption},
      {create(Label1, 3), 3100, 1600, 1800, kLabel, "Copy to #2", kCaption},
      {create(Text1, 1), 5100, 1200, 2000, kBox},
      {create(Text1, 2), 5100, 1550, 2000, kBox},
  });
  fill(1, p.Form5.copyto1.str());
  fill(2, p.Form5.copyto2.str());
}

void Form4::storetext1v30copyto() {
  if (v != 30 && v != 31) return;
  storeBox(fieldOf(kCopyToFields, i));
}

// ---- Worksheet items

void Form4::loadform1() {
  const forms::Look custodial{.back = cc};
  forms::layOut({
      {create(Label1, 5),
       kNoncustodialLeft,
       150,
       4000,
       kLabel,
       kParentsHeading,
       {.fore = forms::colour::kBlue}},
      {create(Label1, 1), 3100, 450, 1800, kLabel, "Imputed Income", kCaption},
      {create(Label1, 2), 3100, 800, 1800, kLabel, "Estimated Income", kCaption},
      {create(Label1, 3), 3100, 1150, 1800, kLabel, "Deviations", kCaption},
      {create(Label1, 4), 2900, 1500, 2000, kLabel, "Requested Child Support", kCaption},
      {create(Text1, 1), kNoncustodialLeft, 400, 2000, kBox},
      {create(Text1, 2), kCustodialLeft, 400, 2000, kBox, nullptr, custodial},
      {create(Text1, 3), kNoncustodialLeft, 750, 2000, kBox},
      {create(Text1, 4), kCustodialLeft, 750, 2000, kBox, nullptr, custodial},
      {create(Text1, 5), kNoncustodialLeft, 1100, 2000, kBox},
      {create(Text1, 6), kNoncustodialLeft, 1450, 2000, kBox},
  });
  for (int k = 1; k <= 6; ++k) fill(k, (p.Form5.*kForm1Fields[k - 1]).str());
}

void Form4::storetext1v14form1() {
  if (!inRows(v, 14, 17)) return;
  storeBox(fieldOf(kForm1Fields, i));
}

void Form4::loadform2() {
  forms::layOut({
      {create(Label1, 1), 3100, 450, 1800, kLabel, "Deviations", kCaption},
      // As on the first worksheet's page: the caption needs the room.
      {create(Label1, 2), 2900, 800, 2000, kLabel, "Requested Child Support", kCaption},
      {create(Label1, 3), 3100, 1150, 1800, kLabel, "Date On Worksheet", kCaption},
      {create(Label1, 4), 3100, 1500, 1800, kLabel, "Dependents", kCaption},
      {create(Label1, 5), 3100, 2000, 2800, kLabel, "INCOME SOURCES", kCaption},
      {create(Label1, 6), 3100, 2250, 2800, kLabel, "(Method Used To Determine Income)", kCaption},
      {create(Label1, 9),
       5300,
       2250,
       2800,
       kLabel,
       "Noncustodial    Custodial",
       {.fore = forms::colour::kBlue, .align = Align::Right}},
      {create(Label1, 7), 3100, 2600, 2800, kLabel, "Parent Financial Statement", kCaption},
      {create(Label1, 8), 3100, 2950, 2800, kLabel, "Other Sources", kCaption},
      {create(Label1, 10), 3100, 3320, 2800, kLabel, "CSRU Median Income", kCaption},
      {create(Text1, 1), 5000, 400, 2000, kBox},
      {create(Text1, 2), 5000, 750, 2000, kBox},
      {create(Text1, 3), 5000, 1100, 2000, kBox},
      {create(Text1, 4), 5000, 1450, 2000, kBox},
      // The grid of income sources: a row per method, the noncustodial parent's column first.
      {create(Check1, 1), 6700, 2560, 200, kBox},
      {create(Check1, 2), 7700, 2560, 200, kBox},
      {create(Check1, 3), 6700, 2900, 200, kBox},
      {create(Check1, 4), 7700, 2900, 200, kBox},
      {create(Check1, 5), 6700, 3300, 200, kBox},
      {create(Check1, 6), 7700, 3300, 200, kBox},
  });
  for (int k = 1; k <= 4; ++k) fill(k, (p.Form5.*kForm2Fields[k - 1]).str());
  for (int k = 1; k <= 6; ++k) {
    // An empty field (a new case) shows an unticked box.
    long value = std::lround((p.Form5.*kIncomeSources[k - 1]).num());
    Check1(k).setValue(static_cast<int>(std::clamp(value, 0L, 2L)));
  }
}

void Form4::storetext1v21form2() {
  if (!inRows(v, 21, 25)) return;
  // Text box i and check box i alike: each holds its current value, so both are stored.
  storeBox(fieldOf(kForm2Fields, i));
  if (Field field = fieldOf(kIncomeSources, i); field && Check1.exists(i))
    p.Form5.*field = Check1(i).value() == 1 ? 1 : 0;
}

}  // namespace brm
