// The recalculation: every step of the case in its fixed order, from the case view's boxes
// to the results record and the main screen's support label.

#include <cctype>
#include <functional>
#include <string>

#include "engine/case_view.h"
#include "engine/federal_tax.h"
#include "engine/fica.h"
#include "engine/guideline.h"
#include "engine/iowa_tax.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"

namespace brm {

namespace {

// Other incomes are added as they stand, whereas netIncome counts only those above 0. A base of
// 48000 with 6000 in otherA gives 54000 a year and 4500 a month.
void grossIncome(CaseView& v) {
  for (int which : {1, 2}) {
    ParentFields& f = v.parent(which);
    f.grossincomeyr = baseIncome(f) + num(f.otherA) + num(f.otherB);
    f.grossincomemo = f.grossincomeyr / 12;
  }
}

// Sums yearly amounts. It reads f.add, so qualifiedAdditionalDependents has to run first.
void totalDeductions(CaseView& v) {
  for (int which : {1, 2}) {
    ParentFields& f = v.parent(which);
    // Spousal support paid counts here even when it stays taxable.
    f.toad = num(f.unionDues) + num(f.pension) + num(f.priorChildSupport) + num(f.spousalSupport) +
             num(f.priorMedicalSupport) + f.ncce + f.add;
    // amspo and pocsss repeat parts of toad for separate use; netIncome subtracts toad alone.
    f.amspo = num(f.priorMedicalSupport);
    f.pocsss = num(f.priorChildSupport) + num(f.spousalSupport);
  }
}

// Works in two passes around cash medical support. With ti 60000, taxes of 6000, 2000 and 4590 and
// toad 2410, nai is 45000 and pnmi 3750; a yearly cashMedical of 1200 then brings nai to 43800 and
// nmi to 3650.
void netIncome(CaseView& v) {
  // The views themselves, not copies of them.
  const std::reference_wrapper<ParentFields> parents[] = {v.noncustodial, v.custodial};
  // Every other income above 0 counts here, whatever its flags.
  for (ParentFields& f : parents) f.ti = plusOtherIncomes(baseIncome(f), f, true, true);
  for (ParentFields& f : parents) {
    // A refund (negative estl) raises the net income.
    double nai = f.ti - f.ftl - f.estl - f.ficatax - f.toad;
    // The floor comes before pnai and pnmi are set, so neither can be negative.
    if (nai < 0) nai = 0;
    f.nai = nai;
    f.pnai = nai;
    f.pnmi = nai / 12;
  }
  // Both parents' pnai and pnmi must be set by now, and the loop below needs cashMedical.
  cashmedicalcalc(v);
  for (ParentFields& f : parents) {
    f.nai = f.nai - num(f.cashMedical);
    f.nmi = f.nai / 12;
  }
  common::ResultsRecord& r = v.r;
  r.cmms1 = num(v.noncustodial.cashMedical) / 12;
  r.anmi1 = r.pnmi1 - r.cmms1;
  // Cash medical support lowers anmi2 under shared care only. Otherwise anmi2 equals pnmi2, and
  // cmms2 is cleared so that no earlier amount stays.
  if (v.sharedCare.value() == 1) {
    r.cmms2 = num(v.custodial.cashMedical) / 12;
    r.anmi2 = r.pnmi2 - r.cmms2;
  } else {
    r.anmi2 = r.pnmi2.num();
    r.cmms2 = 0;
  }
}

void sharedCare(CaseView& v) {
  common::ResultsRecord& r = v.r;
  if (v.sharedCare.value() == 1) {
    // Its failure is the calculation's: the sole-care amount must not stand as the result.
    calcsharedOrFail(v);
    // The amount above 0 becomes the support: 0 and 250 give 250. If both were above 0, the second
    // would stand.
    if (r.naocsfjpsao1 > 0) r.msa = r.naocsfjpsao1.num();
    if (r.naocsfjpsao2 > 0) r.msa = r.naocsfjpsao2.num();
  }
  // With any other evperc the label's caption is left untouched here.
  if (r.evperc == 0) v.support.setCaption(common::plainNumber(r.msa));
}

}  // namespace

std::string majorErrorMessage(std::string folder) {
  // Removes one trailing separator, so "c:/forms/" is shown as "C:/FORMS"; the empty test must
  // come first because back() needs a character.
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  // toupper is undefined for negative values, hence the cast to unsigned char.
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

// The order is part of the result: taxes and totalDeductions come before netIncome, which
// subtracts them, and sharedCare comes last because it may replace msa. A step that throws ends
// the run, leaving the values already written.
void calculate(CaseView& v) {
  federalIncomeAndDeductions(v);
  common::ResultsRecord& r = v.r;
  // Cleared on each run, so that amounts from the previous one cannot carry over.
  r.eic1 = 0;
  r.eic2 = 0;
  r.steic1 = 0;
  r.steic2 = 0;
  secalc1(v);
  secalc2(v);
  federalAdjustedGrossIncome(v);
  federalTaxableIncome(v);
  federalTaxLiability(v);
  iowaIncomeTax(v);
  ficaStep(v);
  grossIncome(v);
  qualifiedAdditionalDependents(v);
  totalDeductions(v);
  netIncome(v);
  guidelinePercentage(v);
  monthlySupport(v);
  sharedCare(v);
}

}  // namespace brm
