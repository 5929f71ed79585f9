// The income-only affidavit ("Altered Financial Affidavit"): the full affidavit's caption and
// a statement of the present income only, Division II's parts A to C without the other
// incomes and the qualified additional dependents, and the signature and notary block.

#include "affidavit/affidavit_document.h"

namespace brm {

Document incomeAffidavit() {
  // The full affidavit's file, but no second name when it is refused.
  Document d = financialAffidavit();
  d.id = DocumentId::IncomeAffidavit;
  d.title = kIncomeAffidavitTitle;
  d.menuRow = -1;
  d.fallbackName = nullptr;
  d.build = deb;
  return d;
}

std::optional<std::string> deb(DocumentContext& c) {
  return buildAffidavit(c.p, true, [](AffidavitText& t) {
    affidavitFrame(t);
    incomeParts(t);
    signatureBlock(t);
  });
}

}  // namespace brm
