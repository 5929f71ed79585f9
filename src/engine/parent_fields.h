#pragma once
// The engine's view of one parent: the boxes that parent's figures come from and the
// results-record members they go to. Every step is written once against this view and
// run for the noncustodial parent (1), then the custodial parent (2). The boxes are the
// parent's side of the named pairs of input/parent_pairs.h; app/ binds each member by name
// (app/case_view.cpp), so no order of members or pairs can pair the wrong boxes.

#include <string>

#include "common/text_value.h"
#include "common/variant.h"
#include "forms/forms.h"

namespace brm {

struct ParentFields {
  int which;  // 1 noncustodial, 2 custodial

  // Main screen.
  forms::TextBox &name, &wage, &selfEmployment, &alimony, &interest, &otherA, &otherB;
  forms::CheckBox &otherAFederal, &otherBFederal, &otherAState, &otherBState, &otherAFica,
      &otherBFica;
  forms::ComboBox &dependents, &overSixtyFive, &blind, &filingStatus, &additionalDependents,
      &childCareCount;
  forms::TextBox &unionDues, &pension, &healthInsurance, &cashMedical, &priorChildSupport,
      &spousalSupport, &priorMedicalSupport, &childCareExpense;

  // Overrides window.
  forms::TextBox &fedTaxOverride, &stateTaxOverride, &ficaOverride, &fedStdDedOverride,
      &stateStdDedOverride, &ccFedCreditOverride, &ccStateCreditOverride, &ccStateRefundOverride,
      &ccNetExpenseOverride, &cashMedicalOverride;

  // Additional tax credits window.
  forms::TextBox &fedCreditAmount, &stateCreditAmount;
  forms::ComboBox &olderDependents, &schoolDistrict;

  // Results record.
  common::Variant &pe, &fpe, &oldblind, &fs, &fyr, &agi, &ntif, &bftl, &ctc, &ctco, &ftl, &atc;
  std::string &sd;
  common::Variant &syr, &sspo, &stset, &iowasd, &ntis, &stl, &iacred, &tntis, &liste, &steic, &estl,
      &sts, &stsp;
  common::Variant &cce, &fcc, &scc, &sfcctc, &tempf, &temps, &tempc, &ncce;
  common::Variant &set, &ficayr, &ssmtd, &ficatax;
  common::Variant &ti, &grossincomeyr, &grossincomemo, &add, &toad, &amspo, &pocsss, &pnai, &pnmi,
      &nai, &nmi;
};

// The value of a box as every reader takes it: an empty or non-numeric text is 0.
inline double num(const forms::TextBox &box) { return common::val(box.text()); }
inline double num(const forms::ComboBox &box) { return common::val(box.text()); }

// Wages, self-employment, alimony and interest: the part of the income sums that no flag
// governs.
inline double baseIncome(const ParentFields &f) {
  return num(f.wage) + num(f.selfEmployment) + num(f.alimony) + num(f.interest);
}

// `sum` plus each other income above 0 that counts for it (by its flag): the income sums of
// the tax steps and of net income. Added in this order, so every step sums alike.
inline double plusOtherIncomes(double sum, const ParentFields &f, bool countA, bool countB) {
  if (countA && num(f.otherA) > 0) sum += num(f.otherA);
  if (countB && num(f.otherB) > 0) sum += num(f.otherB);
  return sum;
}

// An override box that holds any text replaces the value where it is produced; an empty
// box leaves the computed value.
inline void applyOverride(const forms::TextBox &box, common::Variant &value) {
  if (!box.text().empty()) value = common::val(box.text());
}

enum class Filing { Single, HeadOfHouse, MarriedSeparated };
// By the first two letters, as the tax tables are chosen; a text other than the three
// filing statuses counts as "Single".
Filing filingOf(const forms::ComboBox &box);

}  // namespace brm
