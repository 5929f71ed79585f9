#include "engine/parent_fields.h"

#include "app/program.h"
#include "input/parent_pairs.h"

namespace brm {

ParentFields parentFields(Program& p, int which) {
  Form5& r = p.Form5;
  const bool nc = which == 1;
  // The results the steps write, by name.
  auto own = [nc](common::Variant& noncustodial, common::Variant& custodial) -> common::Variant& {
    return nc ? noncustodial : custodial;
  };
  return {
      .which = which,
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

Filing filingOf(const forms::ComboBox& box) {
  const std::string& t = box.text();
  if (t.compare(0, 2, "He") == 0) return Filing::HeadOfHouse;
  if (t.compare(0, 2, "Ma") == 0) return Filing::MarriedSeparated;
  return Filing::Single;
}

}  // namespace brm
