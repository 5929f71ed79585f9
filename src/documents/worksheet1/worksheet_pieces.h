#pragma once
// What both worksheets print with: the amount forms, the parents' Petitioner and Respondent
// columns, the low-income rule, the weekly amount and the represented party.

#include <functional>
#include <string>
#include <vector>

#include "common/variant.h"

namespace common {
class RtfBuilder;
}

namespace brm {

class Program;

namespace worksheet {

// "$##,##0.00": 1234.5 -> "$1,234.50", -12 -> "-$12.00", a value never computed -> "".
std::string dollars(const common::Variant& value);
// An amount the worksheet subtracts, "##,##0.00" in angle brackets: 1234.5 -> "<1,234.50>".
std::string subtracted(const common::Variant& value);
// "##,##0.00": 1234.5 -> "1,234.50"; percentages print so too.
std::string plainAmount(const common::Variant& value);
// The weekly form of a monthly amount as it is printed, to the cent: $433.33 -> "$100.00".
std::string weekly(const common::Variant& monthly);

// The whole number a count prints as: 2 -> "2".
std::string count(double value);
// "child" for exactly one, "children" otherwise (0 included).
std::string children(double number);

// Whether the low-income rule holds for an adjusted net monthly income with `count` support
// children: below 1551, 2001, 2251, 2301 or 2351 for 1, 2, 3, 4, 5 or more; always for fewer
// than one child. belowLowIncome(1, 1550.99) -> true, belowLowIncome(1, 1551) -> false.
bool belowLowIncome(double count, double income);

// The heading that opens each page after the first, in 9 points, and an empty line:
// "\plain\fs18\f0 Child Support Guidelines Worksheet (\i cont'd\i0)\par\par" and CR LF.
void continuationHeading(common::RtfBuilder& doc);
// The page after the incomes up to its guideline heading, left in bold: the continuation
// heading and "III.\tab CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT", the numeral and the
// heading's `mark` (" - YEAR ONE" or "") the worksheet's own.
void guidelineHeading(common::RtfBuilder& doc, const std::string& numeral,
                      const std::string& mark = "");

// What sets the two worksheets' guideline amount apart.
struct GuidelineLines {
  std::string visitationNumeral;  // "III.a." on Form 1, "II.a." on Form 2
  // Under the low-income rule line E's note names the noncustodial parent's own premium
  // (Form 1), or says the insurance is set to zero (Form 2).
  bool premiumVariance = true;
  bool cashMedicalLine = true;  // line I, the noncustodial parent's cash medical support
};
// The guideline amount without shared physical care, after its heading: the custodial,
// noncustodial and combined columns with the role boxes, lines A to H under the noncustodial
// parent's low-income rule, the weekly line, then the extraordinary visitation credit for
// every band but "0 to 127". Stores the premiums f1t13/f1t21 and ncpcosthealthins as
// printed, and evperc and emsa with the credit.
void guidelineLines(Program& p, common::RtfBuilder& doc, const GuidelineLines& form);

// The case's party roles: "C" makes the custodial parent the petitioner.
bool custodialPetitions(const Program& p);
// The member of a parents' pair (noncustodial first) in the Petitioner column, and in the
// Respondent column.
const common::Variant& petitionerSide(const Program& p, const common::Variant& noncustodial,
                                      const common::Variant& custodial);
const common::Variant& respondentSide(const Program& p, const common::Variant& noncustodial,
                                      const common::Variant& custodial);

// The petitioner's name and the respondent's, from the main screen's name boxes.
const std::string& petitionerName(const Program& p);
const std::string& respondentName(const Program& p);

// What sets the two worksheets' joint physical care section apart.
struct JointCareLines {
  std::string numeral;          // "IV." on Form 1, "III." on Form 2
  std::string netLetter;        // line M's letter as spaced: "M.  " on Form 1, "M.   " on Form 2
  bool cashMedicalLine = true;  // line N and its column at 9100 twips (Form 1)
};
// The joint (equally shared) physical care guideline amount, after the guideline heading's
// " (see below) ": Petitioner and Respondent columns, calcshared after line C, the premiums
// of lines H and J stored in f1t13/f1t21, and under either parent's low-income rule the note
// and lines H to K at $0.00; line M holds the net amount of the parent who owes it.
void jointCareLines(Program& p, common::RtfBuilder& doc, const JointCareLines& form);
// The premiums of a joint physical care section as it prints them, after calcshared: under
// either parent's low-income rule (belowLowIncome on anmi1 and anmi2) f1t13/f1t21 and the
// shares epsohic1/2 and aofpsohi1/2 are 0, else the premiums are Text13/Text21 by the month.
// Gives whether the rule holds.
bool jointCarePremiums(Program& p);

// The verification both worksheets close with, piece by piece, each block kept whole on a
// page (the county line with the oath and its signature line, the certificate with the
// attorney's lines and the "Prepared by" line):
// "STATE OF IOWA, COUNTY OF POLK:   ss:" and an empty line, the county in capitals;
void countyLine(Program& p, common::RtfBuilder& doc);
// the represented party's oath, the name in capitals, then two empty lines;
void oath(Program& p, common::RtfBuilder& doc);
// the attorney's certificate for the represented party, then two empty lines;
void certificate(Program& p, common::RtfBuilder& doc);
// under the signature line, at the stop `stop`: the lawyer ("Ann Brindle, PIN# AT0001234",
// or the name alone), "(Attorney for Petitioner)" and the case's firm when it has one;
void attorneyLines(Program& p, common::RtfBuilder& doc, int stop);
// the user's firm after "Prepared by " in 6 points, which becomes the case's firm name too,
// and the closing brace of the document.
void preparedBy(Program& p, common::RtfBuilder& doc);

// The exhibit mark of the worksheet's title, for a represented petitioner or respondent
// with an exhibit letter: "Petitioner's Exhibit A"; "" otherwise.
std::string exhibit(const Program& p);
// Form5.represent, set to "Petitioner" first when it is empty.
std::string representedParty(Program& p);
// The name of the parent the lawyer represents, from the main screen's name boxes.
std::string representedName(Program& p);

// The number of support children as a whole number; a text that is no number throws
// common::Error 13.
int supportChildren(const Program& p);
// Section VI's heading, to "calculation method):" and its paragraph's end.
void changesHeading(common::RtfBuilder& doc);
// The stops of a table as the number of children changes: its headings' centred stops, its
// amounts' right-aligned stops, and whether it has Form 1's last column of cash medical
// support.
struct ChildrenColumns {
  std::vector<int> headings, amounts;
  bool cashMedical = true;
};
// Table VI-a, the basic obligation for each fewer number of children, its headings and a row
// per count.
void basicObligationTable(Program& p, common::RtfBuilder& doc, int children,
                          const ChildrenColumns& columns);
// Table VI-b's heading, then under shared physical care of more than one child the joint
// physical care amounts of each party and the net amount after offset; else "Not applicable".
void jointCareTable(Program& p, common::RtfBuilder& doc, int children, bool shared,
                    const ChildrenColumns& columns);

// The tables as the number of children changes: for each count from `children` - 1 down to
// the larger of 1 and `children` - 8, the number of support children and the twelve inputs
// that change with it (children claimed, aged 17 and older, in child care, child care
// expenses, health insurance premiums, qualified additional dependents) are set from that
// count's row of the children table (a count the table lacks takes the case's own inputs
// for it, as the table builds them), the engine runs (with the shared-care steps when
// `shared`) and `row` prints the count. The inputs are put back and the case recomputed
// afterwards, also when a run fails; under shared care the shared-care values too.
void forEachFewerChildren(Program& p, int children, bool shared,
                          const std::function<void(int count)>& row);

}  // namespace worksheet
}  // namespace brm
