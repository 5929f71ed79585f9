// The recalculation: every step of the case in its fixed order, from the input windows to
// the results record and the main screen's support label.

#include <cctype>
#include <exception>
#include <string>

#include "app/program.h"
#include "engine/federal_tax.h"
#include "engine/fica.h"
#include "engine/guideline.h"
#include "engine/iowa_tax.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"

namespace brm {

namespace {

void grossIncome(Program& p) {
  for (int which : {1, 2}) {
    ParentFields f = parentFields(p, which);
    f.grossincomeyr = baseIncome(f) + num(f.otherA) + num(f.otherB);
    f.grossincomemo = f.grossincomeyr / 12;
  }
}

void totalDeductions(Program& p) {
  for (int which : {1, 2}) {
    ParentFields f = parentFields(p, which);
    // Spousal support paid counts here even when it stays taxable.
    f.toad = num(f.unionDues) + num(f.pension) + num(f.priorChildSupport) + num(f.spousalSupport) +
             num(f.priorMedicalSupport) + f.ncce + f.add;
    f.amspo = num(f.priorMedicalSupport);
    f.pocsss = num(f.priorChildSupport) + num(f.spousalSupport);
  }
}

void netIncome(Program& p) {
  ParentFields parents[] = {parentFields(p, 1), parentFields(p, 2)};
  // Every other income above 0 counts here, whatever its flags.
  for (ParentFields& f : parents) f.ti = plusOtherIncomes(baseIncome(f), f, true, true);
  for (ParentFields& f : parents) {
    // A refund (negative estl) raises the net income.
    double nai = f.ti - f.ftl - f.estl - f.ficatax - f.toad;
    if (nai < 0) nai = 0;
    f.nai = nai;
    f.pnai = nai;
    f.pnmi = nai / 12;
  }
  cashmedicalcalc(p);
  for (ParentFields& f : parents) {
    f.nai = f.nai - num(f.cashMedical);
    f.nmi = f.nai / 12;
  }
  Form5& r = p.Form5;
  r.cmms1 = num(p.Form1.Text14) / 12;
  r.anmi1 = r.pnmi1 - r.cmms1;
  if (r.Check3.value() == 1) {
    r.cmms2 = num(p.Form1.Text22) / 12;
    r.anmi2 = r.pnmi2 - r.cmms2;
  } else {
    r.anmi2 = r.pnmi2.num();
    r.cmms2 = 0;
  }
}

void sharedCare(Program& p) {
  Form5& r = p.Form5;
  if (r.Check3.value() == 1) {
    // Its failure is the calculation's: the sole-care amount must not stand as the result.
    calcsharedOrFail(p);
    if (r.naocsfjpsao1 > 0) r.msa = r.naocsfjpsao1.num();
    if (r.naocsfjpsao2 > 0) r.msa = r.naocsfjpsao2.num();
  }
  if (r.evperc == 0) p.Form1.Label95.setCaption(common::plainNumber(r.msa));
}

}  // namespace

std::string majorErrorMessage(std::string folder) {
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  for (char& c : folder) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string br = "\r\n\r\n";
  return "Major error - the Brindlemark is unable to find critical program files." + br +
         "Try these solutions in order to solve this problem:" + br +
         "1. Exit the program and restart." + br +
         "2. Check that the program icon 'Working Directory/Start In' box has been filled out "
         "correctly using the expected path " +
         folder +
         ".  Right click the icon you click to start the program and select properties.  "
         "Improperly created desktop icons are often a cause this error." +
         br +
         "3. If this is a network installation, check that the drive paths have been mapped "
         "correctly and that you can access the network from your work station.  This error "
         "could be the result of a temporary problem on your network." +
         br +
         "4. Manually check for updates.  Sometimes people delete the wrong files "
         "inadvertantly.  The update check will also replace any missing files." +
         br +
         "5. If none of the above methods work, reinstallation is your only option.  Save any "
         "data files you have created.";
}

void Form5::calc() {
  Form1& m = p.Form1;
  if (m.silentload.num() == 1) return;
  // A failed run leaves the record as the last good run left it.
  const common::ResultsRecord before = *this;
  try {
    m.Label95.setCaption("");
    p.Form16.Command1.press();
    twentycalc(p);
    m.List3.visible = false;
    m.m2 = "";

    federalIncomeAndDeductions(p);
    eic1 = 0;
    eic2 = 0;
    steic1 = 0;
    steic2 = 0;
    secalc1();
    secalc2();
    federalAdjustedGrossIncome(p);
    federalTaxableIncome(p);
    federalTaxLiability(p);
    iowaIncomeTax(p);
    ficaStep(p);
    grossIncome(p);
    qualifiedAdditionalDependents(p);
    totalDeductions(p);
    netIncome(p);
    guidelinePercentage(p);
    monthlySupport(p);
    sharedCare(p);
  } catch (const std::exception&) {
    // Ending here would lose the unsaved case: the message, then the calculation is
    // abandoned and the program goes on.
    static_cast<common::ResultsRecord&>(*this) = before;
    m.Label95.setCaption("");
    p.msgbox(majorErrorMessage(p.ap));
  }
}

}  // namespace brm
