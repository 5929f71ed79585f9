/*
 * Joins the calculating engine to the controls and variables of the program's windows, so that the
 * engine can work on a case without naming a window. The same binder runs once for each parent,
 * with 1 for the noncustodial and 2 for the custodial one, and the pair table is bound with the
 * same two numbers, so both agree on who is who. Shared controls and three callbacks complete the
 * view. The callbacks keep references to the program and its main screen, so both must outlive the
 * view.
 */
#include "app/case_view.h"

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/program.h"
#include "app/results_window.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"
#include "input/parent_pairs.h"
#include "preview/preview_window.h"

namespace brm {

namespace {

// Set as the caption of Label40 each time the notice is shown; the blanks at both ends are part of
// the caption.
constexpr const char* kBeyondNotice =
    "  Combined Income Is Beyond Guidelines - Minimum Support Is Shown Above - Click Here  ";

// Pass 1 or 2 only. The results picked here treat every number but 1 as the custodial parent,
// while the parent:: functions receive the number unchanged, so a third value could mix two
// meanings in one bundle.
ParentFields parentFields(Program& p, int which) {
  Form5& r = p.Form5;
  const bool nc = which == 1;
  // The results the steps write, by name.
  auto own = [nc](common::Variant& noncustodial, common::Variant& custodial) -> common::Variant& {
    // Hands back the variable itself, not a copy, because the lambda spells out a reference as its
    // return type. Left to deduction, the type would lose the reference and the caller would get a
    // copy instead of the results window's own variable.
    return nc ? noncustodial : custodial;
  };
  // Designated initializers must follow the order in which the struct declares its fields, so a
  // new field goes in at its declared place. Result names do not all end in 1 or 2: for parent 2,
  // tempf takes temp2f, but atc takes catc and sts takes csts, the noncustodial twins being ncatc
  // and ncsts. The sd field is picked by a conditional of its own, outside the helper, which
  // accepts only Variants.
  return {
      .which = which,
      .name = parent::parentname(p, which),
      .wage = parent::wageincome(p, which),
      .selfEmployment = parent::selfemployincome(p, which),
      .alimony = parent::alimony(p, which),
      .interest = parent::interestincome(p, which),
      .otherA = parent::otheramounta(p, which),
      .otherB = parent::otheramountb(p, which),
      .otherAFederal = parent::otherfedtaxa(p, which),
      .otherBFederal = parent::otherfedtaxb(p, which),
      .otherAState = parent::otherstatetaxa(p, which),
      .otherBState = parent::otherstatetaxb(p, which),
      .otherAFica = parent::otherficaa(p, which),
      .otherBFica = parent::otherficab(p, which),
      .dependents = parent::taxdependents(p, which),
      .overSixtyFive = parent::overagesixtyfive(p, which),
      .blind = parent::blind(p, which),
      .filingStatus = parent::filingstatus(p, which),
      .additionalDependents = parent::qadcount(p, which),
      .childCareCount = parent::childcarecount(p, which),
      .unionDues = parent::uniondues(p, which),
      .pension = parent::mandatorypension(p, which),
      .healthInsurance = parent::childhealthins(p, which),
      .cashMedical = parent::cashmedical(p, which),
      .priorChildSupport = parent::priorchildsupport(p, which),
      .spousalSupport = parent::priorspousalsupport(p, which),
      .priorMedicalSupport = parent::priormedicalsupport(p, which),
      .childCareExpense = parent::childcareexpense(p, which),
      .fedTaxOverride = parent::fedtaxoverride(p, which),
      .stateTaxOverride = parent::statetaxoverride(p, which),
      .ficaOverride = parent::ficaoverride(p, which),
      .fedStdDedOverride = parent::fedstddedoverride(p, which),
      .stateStdDedOverride = parent::statestddedoverride(p, which),
      .ccFedCreditOverride = parent::ccfedcreditoverride(p, which),
      .ccStateCreditOverride = parent::ccstatecreditoverride(p, which),
      .ccStateRefundOverride = parent::ccstaterefundoverride(p, which),
      .ccNetExpenseOverride = parent::ccnetexpenseoverride(p, which),
      .cashMedicalOverride = parent::cashmedoverride(p, which),
      .fedCreditAmount = parent::fedcreditamt(p, which),
      .stateCreditAmount = parent::statecreditamt(p, which),
      .olderDependents = parent::olderdependents(p, which),
      .schoolDistrict = parent::schooldistrict(p, which),
      .pe = own(r.pe1, r.pe2),
      .fpe = own(r.fpe1, r.fpe2),
      .oldblind = own(r.oldblind1, r.oldblind2),
      .fs = own(r.fs1, r.fs2),
      .fyr = own(r.fyr1, r.fyr2),
      .agi = own(r.agi1, r.agi2),
      .ntif = own(r.ntif1, r.ntif2),
      .bftl = own(r.bftl1, r.bftl2),
      .ctc = own(r.ctc1, r.ctc2),
      .ctco = own(r.ctco1, r.ctco2),
      .ftl = own(r.ftl1, r.ftl2),
      .atc = own(r.ncatc, r.catc),
      .sd = nc ? r.sd1 : r.sd2,
      .syr = own(r.syr1, r.syr2),
      .sspo = own(r.sspo1, r.sspo2),
      .stset = own(r.stset1, r.stset2),
      .iowasd = own(r.iowasd1, r.iowasd2),
      .ntis = own(r.ntis1, r.ntis2),
      .stl = own(r.stl1, r.stl2),
      .iacred = own(r.iacred1, r.iacred2),
      .tntis = own(r.tntis1, r.tntis2),
      .liste = own(r.liste1, r.liste2),
      .steic = own(r.steic1, r.steic2),
      .estl = own(r.estl1, r.estl2),
      .sts = own(r.ncsts, r.csts),
      .stsp = own(r.ncstsp, r.cstsp),
      .cce = own(r.cce1, r.cce2),
      .fcc = own(r.fcc1, r.fcc2),
      .scc = own(r.scc1, r.scc2),
      .sfcctc = own(r.sfcctc1, r.sfcctc2),
      .tempf = own(r.temp1f, r.temp2f),
      .temps = own(r.temp1s, r.temp2s),
      .tempc = own(r.temp1c, r.temp2c),
      .ncce = own(r.ncce1, r.ncce2),
      .set = own(r.set1, r.set2),
      .ficayr = own(r.ficayr1, r.ficayr2),
      .ssmtd = own(r.ssmtd1, r.ssmtd2),
      .ficatax = own(r.ficatax1, r.ficatax2),
      .ti = own(r.ti1, r.ti2),
      .grossincomeyr = own(r.grossincomeyr1, r.grossincomeyr2),
      .grossincomemo = own(r.grossincomemo1, r.grossincomemo2),
      .add = own(r.add1, r.add2),
      .toad = own(r.toad1, r.toad2),
      .amspo = own(r.amspo1, r.amspo2),
      .pocsss = own(r.pocsss1, r.pocsss2),
      .pnai = own(r.pnai1, r.pnai2),
      .pnmi = own(r.pnmi1, r.pnmi2),
      .nai = own(r.nai1, r.nai2),
      .nmi = own(r.nmi1, r.nmi2),
  };
}

// Each pair of the table with both its fields bound, in the table's order.
std::vector<ExchangedPair> boundPairs(Program& p) {
  std::vector<ExchangedPair> bound;
  for (const AnyParentPair& pair : parent::pairs()) {
    std::visit(
        [&p, &bound](const auto* one) {
          using Value = std::remove_reference_t<decltype((*one)(p, 1))>;
          // The visitor is compiled once for each kind of pair in the table, so Value follows from
          // what that pair returns: an accessor giving a Variant& yields BoundPair<Variant>. The
          // noncustodial field comes first and the custodial second, and the pair's own exchange
          // travels with them. A new kind of pair fits if it can be called with the program and a
          // parent number and has an exchange member.
          bound.push_back({BoundPair<Value>{(*one)(p, 1), (*one)(p, 2)}, one->exchange});
        },
        pair);
  }
  return bound;
}

}  // namespace

// Reads members of several windows while building, so those windows must be constructed first. The
// callbacks do nothing at this point; they act on the windows when the engine calls them.
CaseView makeCaseView(Program& p) {
  Form1& m = p.Form1;
  // The split members are the main screen's own: Form19 sets split, splitx and splity there before
  // its runs and reads sp4, sp5 and sp6 from there afterwards.
  return {
      .r = p.Form5,
      .noncustodial = parentFields(p, 1),
      .custodial = parentFields(p, 2),
      .pairs = boundPairs(p),
      .supportChildren = m.Combo13,
      .visitationBand = m.Combo14,
      .support = m.Label95,
      .cashMedicalWarning = m.Label47,
      .cashMedicalMonthly = m.Label49,
      .owedBy = m.Label8,
      .silentload = m.silentload,
      .split = m.split,
      .splitx = m.splitx,
      .splity = m.splity,
      .sp4 = m.sp4,
      .sp5 = m.sp5,
      .sp6 = m.sp6,
      .splitowe = m.splitowe,
      .splitowe1 = m.splitowe1,
      .sharedCare = p.Form5.Check3,
      .creditsByHand = p.Form7.Check1,
      .spousalSupportTaxable = p.Form11.Check1,
      .twentyNoncustodial = p.Form8.twentypercentnc,
      .twentyCustodial = p.Form8.twentypercentc,
      .programFolder = p.ap,
      .tell = [&p](const std::string& text) { p.msgbox(text); },
      .beyond =
          [&m](bool shown) {
            // Hides the notice on every call, so passing false is enough to clear one left by an
            // earlier calculation.
            m.Label40.visible = false;
            if (!shown) return;
            // The caption goes in while the label is still hidden, so it never appears with other
            // text.
            m.Label40.setCaption(kBeyondNotice);
            m.Label40.visible = true;
          },
      .recalc = [&p] { p.Form5.calc(); },
      .schedule = {},
  };
}

}  // namespace brm
