// The affidavit's frame: the run with its step numbers, the header, the court caption, the
// affiant's statement, the signature and notary block and the closing lines.

#include <exception>

#include "affidavit/affidavit_document.h"
#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "app/results_window.h"
#include "common/error.h"
#include "common/letter_case.h"
#include "documents/document_road.h"
#include "input/main_screen.h"

namespace brm {

namespace {

using common::TabStop;

// The steps of the frame's own sections.
constexpr int kSignatureStep = 441, kIncomeSignatureStep = 44225;

}  // namespace

// The length must not be negative: the cast would turn -1 into the largest size_t and the string
// constructor would throw.
std::string underscores(int length) { return std::string(static_cast<std::size_t>(length), '_'); }

std::string affidavitFallbackName() {
  return "~Financial_Affidavit_at_" + timeOfDayStampNow() + ".rtf";
}

// Works out who is petitioner, respondent and affiant from the two name boxes and two settings of
// Form5. The caption and the signature block both call it, so the names agree throughout the
// document.
AffidavitParties affidavitParties(Program& p) {
  const std::string noncustodial = p.Form1.Text1.text(), custodial = p.Form1.Text2.text();
  const std::string petitioner = p.Form5.petitioner.str(), represent = p.Form5.represent.str();
  AffidavitParties parties;
  // "NC" makes the noncustodial parent the petitioner and "C" the custodial one; the other parent
  // becomes the respondent. With "C" and represent "Respondent", the affiant is the noncustodial
  // parent.
  if (petitioner == "NC" || petitioner == "C") {
    const bool nc = petitioner == "NC";
    parties.petitioner = nc ? noncustodial : custodial;
    parties.respondent = nc ? custodial : noncustodial;
    parties.titled = true;
    if (represent == "Petitioner") parties.affiant = parties.petitioner;
    if (represent == "Respondent") parties.affiant = parties.respondent;
  } else {
    // With no petitioner chosen, only the respondent is filled, from the noncustodial name.
    // Petitioner and affiant stay empty, and `titled` is not set to true, which the caption line
    // relies on.
    parties.respondent = noncustodial;
  }
  return parties;
}

// Runs the given sections over one shared AffidavitText, which carries the program, the
// income-only switch, the RTF builder and the current step. `sections` is a plain function
// pointer, so a lambda passed here cannot capture anything.
std::string buildAffidavit(Program& p, bool incomeOnly, void (*sections)(AffidavitText&)) {
  AffidavitText t{p, incomeOnly, {}, 0};
  try {
    // Both values live in Form5 and outlast a run, so they are set again before the sections
    // start; otherwise a second affidavit would begin from what the first one left.
    p.Form5.totalassets = 0;
    p.Form5.v = 5;
    sections(t);
    t.doc.end(false);
  } catch (const std::exception&) {
    // The step is the last number a section stored in `t`, so a section has to set its number
    // before it begins the work that number stands for.
    rethrowAtStep(t.step);
  }
  // The text is also kept in Form5. This is reached only after the sections have finished, so a
  // failed run does not put a partial document there.
  p.Form5.fhh = t.doc.str();
  return t.doc.str();
}

// Must be the first section, because it writes the RTF header on which everything later in the
// same builder depends.
void affidavitFrame(AffidavitText& t) {
  Program& p = t.p;
  common::RtfBuilder& doc = t.doc;
  t.step = 0;

  common::RtfHeader header;
  header.family = common::RtfHeader::Family::Swiss;
  header.marginTop = 1440;
  doc.header(header).crlf().fs(18).pard().crlf();

  // The court caption: names in capitals, the petitioner first.
  const AffidavitParties parties = affidavitParties(p);
  const std::string petitioner = common::upperText(parties.petitioner);
  const std::string respondent = common::upperText(parties.respondent);
  doc.qc().plain().qc();
  doc.text("IN THE IOWA DISTRICT COURT FOR " + common::upperText(p.Form5.county.str()) +
           " COUNTY ");
  doc.par().crlf().par().crlf();
  // Without a petitioner, the names and the " AND " between them are left out together.
  doc.ql().qc().text("IN RE THE MARRIAGE OF " +
                     (parties.titled ? petitioner + " AND " + respondent : std::string()));
  doc.par().par().pard().crlf();
  doc.text(petitioner + ",").par().par().crlf();
  doc.pard({TabStop::left(2000), TabStop::left(5000)}).plain().tab().text("Petitioner,");
  // "Petitioner," stands at the first tab stop, 2000, and the docket number at the second, 5000.
  // An empty docket drops its tab along with the text.
  if (const std::string docket = p.Form5.docket.str(); !docket.empty()) doc.tab().text(docket);
  doc.par().par().crlf();
  // The income-only form sets this line a point larger.
  doc.plain(t.incomeOnly ? 20 : 18).text("and Concerning,").par().par().crlf();
  doc.text(" " + respondent + ",").par().crlf();
  doc.pard({TabStop::left(5000)}).plain().tab().text("AFFIDAVIT OF FINANCIAL STATUS").par().crlf();
  doc.pard({TabStop::left(2000)}).plain().tab().text("Respondent.").par().par().par().crlf();

  // The statement of the affiant, as of the date of the financial information.
  const Form2& a = p.Form2;
  // Both variants begin with a blank because they are joined directly to the word "following".
  const std::string what =
      t.incomeOnly ? " is a true and complete statement of my present income"
                   : " is a true and complete statement of my assets and liabilities, under "
                     "Division I (and my present income and expenses under Division II, if "
                     "applicable)";
  doc.pard({TabStop::left(720)}).plain().tab();
  // Day, month and year come from Combo5, Combo4 and Combo6 and read like "5th day of March,
  // 2009". If Command20 has filled those boxes with blanks, the sentence keeps a gap in each
  // place.
  doc.text("I, " + parties.affiant + ", the " + p.Form5.represent.str() +
           " in the above-entitled matter, being first duly sworn, state that the following" +
           what + " as of the " + a.Combo5.text() + " day of " + a.Combo4.text() + ", " +
           a.Combo6.text() + ".");
  doc.par().par().crlf();
}

// Must be the last section. It works out the affiant again instead of taking it from the frame,
// since AffidavitText does not carry the parties along.
void signatureBlock(AffidavitText& t) {
  Program& p = t.p;
  common::RtfBuilder& doc = t.doc;
  t.step = t.incomeOnly ? kIncomeSignatureStep : kSignatureStep;
  const std::string affiant = affidavitParties(p).affiant;
  const Form2& a = p.Form2;

  // The signatures and the notary's block stay whole on the last page.
  doc.par().crlf();
  // In RTF a \pard resets the paragraph settings, keep-with-next included, so the setting is
  // repeated after each pard in this block. One paragraph without it would let the page break fall
  // inside the block.
  doc.pard({TabStop::left(5000)}).keepWithNext().plain().tab().text(underscores(32)).par().crlf();
  doc.pard({TabStop::left(5000)}).keepWithNext().plain().tab().text(affiant).par().par().par();
  doc.crlf();
  doc.pard({TabStop::left(360)}).keepWithNext().plain().tab();
  // This is the second date of the window: Combo8 is the day, Combo7 the month and Combo9 the year
  // of the swearing.
  doc.text("Subscribed and sworn to before me by the said " + affiant + " on this " +
           a.Combo8.text() + " day of " + a.Combo7.text() + ", " + a.Combo9.text() + ".");
  doc.par().par().par().crlf();
  doc.pard({TabStop::left(5000)}).keepWithNext().plain().tab().text(underscores(34)).par().crlf();
  // No pard here: the paragraph inherits the tab stop at 5000 and keep-with-next from the
  // signature line above, so the words stand right under it.
  doc.plain().tab().text("Notary Public in the State of Iowa").par().crlf();
  doc.par().par().par().crlf();

  doc.pard().keepWithNext().plain().qc().text(underscores(91)).par().crlf();
  // The firm's line belongs to the full affidavit only; the income-only form ends with the rule
  // above.
  if (!t.incomeOnly) doc.plain().text("Prepared by " + p.Form1.firmname.str()).par().crlf();
}

// Describes the affidavit as data: texts, file names and the functions to call. Command5 in the
// affidavit window asks for it by the id set here.
Document financialAffidavit() {
  Document d;
  d.id = DocumentId::FinancialAffidavit;
  d.title = kAffidavitTitle;
  d.menuRow = 3;
  d.fileName = kAffidavitFile;
  d.fallbackName = affidavitFallbackName;
  // The affiant's whole finances.
  d.personal = true;
  d.errorMessage = kAffidavitError;
  d.calculation = [](Program& p) { p.Form5.calc(); };
  d.build = dofinancialaffidavit;
  return d;
}

// The order of the sections is the order of the printed pages. The result always holds a value,
// because a failure leaves buildAffidavit() as an exception and not as an empty optional.
std::optional<std::string> dofinancialaffidavit(DocumentContext& c) {
  return buildAffidavit(c.p, false, [](AffidavitText& t) {
    affidavitFrame(t);
    divisionOne(t);
    incomeParts(t);
    expenseParts(t);
    signatureBlock(t);
  });
}

}  // namespace brm
