// The twenty-percent mode: each chosen parent's federal tax, state tax and FICA become 20%
// of the federal gross income, evenly divided, through the tax override boxes.

#include "engine/twenty.h"

#include "app/program.h"
#include "common/text_value.h"
#include "engine/federal_tax.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"

namespace brm {

TaxOverrides taxOverrides(Program& p, int which) {
  ParentFields f = parentFields(p, which);
  return {f.fedTaxOverride.text(), f.stateTaxOverride.text(), f.ficaOverride.text()};
}

void putTaxOverrides(Program& p, int which, const TaxOverrides& texts) {
  ParentFields f = parentFields(p, which);
  f.fedTaxOverride.setText(texts[0]);
  f.stateTaxOverride.setText(texts[1]);
  f.ficaOverride.setText(texts[2]);
}

void fillTwentyPercent(Program& p, int which) {
  // All digits, as far as the boxes' ten characters go: one third of 200 gives "66.6666666".
  const std::string share = common::plainNumber(0.2 * federalGross(parentFields(p, which)) / 3);
  putTaxOverrides(p, which, {share, share, share});
}

void twentycalc(Program& p) {
  // A parent whose mode is off keeps the overrides typed for them.
  if (p.Form8.twentypercentnc.num() == 1) fillTwentyPercent(p, 1);
  if (p.Form8.twentypercentc.num() == 1) fillTwentyPercent(p, 2);
}

}  // namespace brm
