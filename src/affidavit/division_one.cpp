// Division I of the affidavit, the net worth statement: each asset category with its lines,
// the attorney retainer fees, the total assets, the other debts and the net worth.

#include "affidavit/affidavit_document.h"
#include "affidavit/affidavit_window.h"
#include "affidavit/item_lines.h"
#include "app/program.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "input/parent_pairs.h"

namespace brm {

namespace {

using common::TabStop;

constexpr int kRule = 91;
constexpr int kOtherDebts = 8;  // the store's list of other debts
constexpr int kRetainerFees = -1;

// The entries in print order: a store list, or the retainer fees; the step each begins.
struct Entry {
  const char* title;
  int list;
  int step;
};
constexpr Entry kEntries[] = {
    {"Real Estate ", 0, 0},
    {"Vehicles ", 1, 220},
    {"Life Insurance ", 2, 221},
    {"Securities ", 3, 222},
    {"Cash and Bank Accounts ", 4, 223},
    {"Household Contents ", 5, 224},
    {"Pensions ", 7, 225},
    {"Lawyer Retainer Fee ", kRetainerFees, 226},
    {"Other Assets ", 6, 227},
};
constexpr int kTotalsStep = 228, kNetWorthStep = 229;

void rule(common::RtfBuilder& doc) { doc.plain().text(underscores(kRule)).par().crlf(); }

void none(common::RtfBuilder& doc, const char* title) {
  doc.plain().text(title).tx(3440).tab().text("- None").par().crlf();
}

// One asset or debt line: description at the margin, the ownership letter at 4000 and the
// amounts right-aligned; the net value it adds.
double assetRow(common::RtfBuilder& doc, const std::string& line) {
  const AssetFields asset = readAssetLine(line);
  const double net = netValue(asset);
  doc.pard({TabStop::left(4000), TabStop::right(5800), TabStop::right(7500), TabStop::right(9200)});
  doc.plain().text(asset.description).tab().text(std::string(1, asset.ownership));
  doc.tab().text(amountText(asset.market, "#,#0.00"));
  doc.tab().text(amountText(asset.encumbrance, "#,#0.00"));
  doc.tab().text(common::format(net, "#,#0.00")).par().crlf();
  return net;
}

// The category's lines; the sum of their net values.
double listBlock(common::RtfBuilder& doc, const char* title, const ItemList& list) {
  if (list.count == 0) {
    none(doc, title);
    return 0;
  }
  doc.keepWithNext().plain().text(title).par().crlf();  // with its first line
  double total = 0;
  for (int n = 1; n <= list.count; ++n) total += assetRow(doc, list.entry(n));
  return total;
}

// Each parent's retainer fee as market and net value; their sum.
double retainerBlock(AffidavitText& t, const char* title) {
  common::RtfBuilder& doc = t.doc;
  const std::string typed[] = {parent::retainerfee(t.p, 1).text(),
                               parent::retainerfee(t.p, 2).text()};
  if (typed[0].empty() && typed[1].empty()) {
    none(doc, title);
    return 0;
  }
  doc.keepWithNext().plain().text(title).par().crlf();
  doc.pard({TabStop::left(1500), TabStop::right(5800), TabStop::right(7500), TabStop::right(9200)});
  double total = 0;
  for (int which : {1, 2}) {
    const std::string fee = common::format(common::val(typed[which - 1]), "###0.00");
    total += common::val(fee);
    if (typed[which - 1].empty()) continue;
    doc.plain().tab().text(parent::parentname(t.p, which).text()).tab().text(fee);
    doc.tab().text("0.00").tab().text(fee).par().crlf();
  }
  return total;
}

void totalLine(common::RtfBuilder& doc, const char* label, double amount) {
  doc.pard({TabStop::right(4000)}).plain().text(label).tab();
  doc.text(common::format(amount, "$##,##0.00")).par().par().crlf();
}

}  // namespace

void divisionOne(AffidavitText& t) {
  common::RtfBuilder& doc = t.doc;
  const AffidavitLists& lists = t.p.Form2.lists;

  doc.qc().text("DIVISION I - NET WORTH STATEMENT").par().par().crlf();
  doc.text("ASSETS").par().par().crlf();
  doc.pard({TabStop::left(3300), TabStop::right(5800), TabStop::right(7500), TabStop::right(9200)});
  doc.plain().tab().text("Ownership*").par().crlf();
  doc.text("Description").tab().text("(H,W,J,C,T)").tab().text("Market Value");
  doc.tab().text("Encumbrance").tab().text("Net Value").par().crlf();
  rule(doc);

  double assets = 0;
  for (const Entry& e : kEntries) {
    t.step = e.step;
    doc.pard({TabStop::left(3440), TabStop::left(4000), TabStop::right(5800), TabStop::right(7500),
              TabStop::right(9200)});
    assets += e.list == kRetainerFees ? retainerBlock(t, e.title)
                                      : listBlock(doc, e.title, lists.assetlists[e.list]);
    rule(doc);
  }
  t.p.Form5.totalassets = assets;

  t.step = kTotalsStep;
  doc.pard().delimit();
  totalLine(doc, "TOTAL ASSETS:", assets);
  // The heading keeps with the first debt, or with the rule and total when there is none.
  doc.keepWithNext().plain().text("Less Other Debts").par().crlf().par().crlf();
  // A debt is entered as an encumbrance: its negative net value raises the debts.
  double debts = 0;
  const ItemList& other = lists.assetlists[kOtherDebts];
  for (int n = 1; n <= other.count; ++n) debts -= assetRow(doc, other.entry(n));

  t.step = kNetWorthStep;
  rule(doc);
  totalLine(doc, "TOTAL OTHER DEBTS:", debts);
  totalLine(doc, "NET WORTH:", assets - debts);
  doc.plain().qc().text("*Ownership: H=Husband  W=Wife  J=Joint  C=With Child  T=With Third Party");
  doc.par().crlf().par().crlf().par().crlf();
}

}  // namespace brm
