// The twenty-percent mode: each chosen parent's federal tax, state tax and FICA become 20%
// of the federal gross income, evenly divided, through the tax override boxes.

#include "app/program.h"
#include "common/text_value.h"
#include "engine/federal_tax.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"

namespace brm {

namespace {

void fillParent(Program& p, int which) {
  ParentFields f = parentFields(p, which);
  // All digits, as far as the boxes' ten characters go: one third of 200 gives "66.6666666".
  const std::string share = common::plainNumber(0.2 * federalGross(f) / 3);
  f.fedTaxOverride.setText(share);
  f.stateTaxOverride.setText(share);
  f.ficaOverride.setText(share);
}

}  // namespace

void twentycalc(Program& p) {
  // A parent whose mode is off keeps the overrides typed for them.
  if (p.Form8.twentypercentnc.num() == 1) fillParent(p, 1);
  if (p.Form8.twentypercentc.num() == 1) fillParent(p, 2);
}

}  // namespace brm
