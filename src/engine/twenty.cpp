// The twenty-percent mode: each chosen parent's federal tax, state tax and FICA become 20%
// of the federal gross income, evenly divided, through the tax override boxes.

#include "engine/twenty.h"

#include "common/text_value.h"
#include "engine/case_view.h"
#include "engine/federal_tax.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"

namespace brm {

TaxOverrides taxOverrides(CaseView& v, int which) {
  const ParentFields& f = v.parent(which);
  return {f.fedTaxOverride.text(), f.stateTaxOverride.text(), f.ficaOverride.text()};
}

void putTaxOverrides(CaseView& v, int which, const TaxOverrides& texts) {
  ParentFields& f = v.parent(which);
  f.fedTaxOverride.setText(texts[0]);
  f.stateTaxOverride.setText(texts[1]);
  f.ficaOverride.setText(texts[2]);
}

void fillTwentyPercent(CaseView& v, int which) {
  // All digits, as far as the boxes' ten characters go: one third of 200 gives "66.6666666".
  const std::string share = common::plainNumber(0.2 * federalGross(v.parent(which)) / 3);
  putTaxOverrides(v, which, {share, share, share});
}

void twentycalc(CaseView& v) {
  // A parent whose mode is off keeps the overrides typed for them.
  if (v.twentyNoncustodial.num() == 1) fillTwentyPercent(v, 1);
  if (v.twentyCustodial.num() == 1) fillTwentyPercent(v, 2);
}

}  // namespace brm
