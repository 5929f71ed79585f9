/*
 * Goes through the documents in turn and adds a line of text for each test that finds something to
 * report. The headings are written unconditionally, so a complete case yields headings with
 * nothing beneath them. The tests read what the windows and Form5 hold at that moment; no
 * calculation is run and nothing is stored.
 */
#include "documents/worksheet2/missing_info.h"

#include "affidavit/affidavit_window.h"
#include "affidavit/item_lines.h"
#include "app/program.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "input/main_screen.h"

namespace brm {

namespace {

bool empty(const common::Variant& field) { return field.str().empty(); }
bool ticked(const common::Variant& source) { return source.num() == 1; }

}  // namespace

std::string missingInformationReport(Program& p) {
  const Form5& r = p.Form5;
  const Form2& affidavit = p.Form2;
  std::string report;
  // The last line ends in a carriage return too.
  auto line = [&report](const std::string& text) { report += text + "\r"; };
  // The flag does not always mean a missing field: the copy-to line and the two deduction lines
  // use it for notes.
  auto lineWhen = [&line](bool missing, const std::string& text) {
    if (missing) line(text);
  };

  line("MISSING INFORMATION REPORT");
  line("");
  line("WORKSHEET FORM 1");
  lineWhen(p.Form1.Text1.text().empty() || p.Form1.Text2.text().empty(),
           "A name of a parent is missing.");
  line("");
  line("WORKSHEET FORM 2");
  lineWhen(empty(r.form2date), "Date of worksheet missing");
  // One ticked source is enough; the line appears only when all three are unticked.
  lineWhen(
      !ticked(r.pincsource1check) && !ticked(r.pincsource2check) && !ticked(r.pincsource3check),
      "Income source for the Noncustodial parent missing. ");
  lineWhen(
      !ticked(r.rincsource1check) && !ticked(r.rincsource2check) && !ticked(r.rincsource3check),
      "Income source for the Custodial parent missing.");
  line("");
  line("COVER PAGE");
  // The case's firm name, which the worksheets print in the attorney's block.
  lineWhen(empty(r.firmname), "The law firm name is missing");
  lineWhen(empty(r.firmstreet), "The law firm's street address is missing");
  lineWhen(empty(r.firmcity), "The law firm's city is missing");
  lineWhen(empty(r.firmstate), "The law firm's state is missing");
  lineWhen(empty(r.firmzip), "The law firm's zip code is missing");
  lineWhen(empty(r.firmphone), "The law firm's phone number is missing");
  // The cover page prints its copy-to lines on the same test, so this note appears exactly when
  // they are left out.
  lineWhen(empty(r.copyto1) && empty(r.copyto2),
           "The Cover Page is not being 'copied' to another party (not required)");
  line("");
  line("FINANCIAL AFFIDAVIT");
  // The affidavit's TOTAL ASSETS: the asset lines' net values and both retainer fees.
  const double assets = assetsNetTotal(affidavit.lists) + common::val(affidavit.Text6.text()) +
                        common::val(affidavit.Text7.text());
  // The test is on the total and not on the number of lines, so assets listed with a net value of
  // 0 count as none entered.
  lineWhen(assets == 0, "You have not entered any assets");
  lineWhen(expensesTotal(affidavit.lists) == 0, "* You have not entered any expenses");
  lineWhen(affidavit.Combo4.text().empty() || affidavit.Combo5.text().empty(),
           "* The date of the financial information is missing");
  lineWhen(affidavit.Combo7.text().empty() || affidavit.Combo8.text().empty(),
           "* The date sworn to the notary public is missing");
  lineWhen(r.add1.num() > 0, "* Noncustodial Qualified Additional Dependent deduction excluded");
  lineWhen(r.add2.num() > 0, "* Custodial Qualified Additional Dependent deduction excluded");
  return report;
}

}  // namespace brm
