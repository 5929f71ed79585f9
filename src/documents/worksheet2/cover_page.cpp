/*
 * Writes the page from top to bottom into one RtfBuilder in a single pass, so the order of the
 * calls is the layout. Paragraph settings such as tab stops and centring hold until the next pard,
 * and font settings until the next plain. The parents' names come through the worksheet pieces,
 * and the docket, lawyer and address from Form5. The closed text is both kept in Form5.fhh and
 * returned.
 */
#include "documents/worksheet2/cover_page.h"

#include "app/program.h"
#include "app/results_window.h"
#include "common/letter_case.h"
#include "common/rtf_builder.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "input/main_screen.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;

// "\pard \tx6000\plain\fs18\f0\tab": a line of the signature block. The first three lines
// put a blank before the tab, as the page always has.
RtfBuilder& signatureLine(RtfBuilder& doc, bool blankBeforeTab) {
  // Each line sets its own stop and type size, so it prints alike whatever paragraph came before
  // it.
  doc.pard({TabStop::left(6000)}).plain();
  if (blankBeforeTab) doc.delimit();
  return doc.tab();
}

}  // namespace

std::string docoverpage(DocumentContext& c) {
  Program& p = c.p;
  Form5& r = p.Form5;
  r.v = 3;
  // Any value but "C", the empty one included, has the noncustodial parent petition.
  const bool custodialPetitions = worksheet::custodialPetitions(p);
  const std::string& petitionerName = worksheet::petitionerName(p);
  const std::string& respondentName = worksheet::respondentName(p);
  // Any value but "Petitioner", the empty one included, makes this the respondent's page: the
  // title, the sentence of submission and the last signature line all follow it. Who petitions is
  // a separate question and only shapes the caption.
  const bool forPetitioner = r.represent.str() == "Petitioner";
  const std::string party = forPetitioner ? "Petitioner" : "Respondent";
  const std::string partyWord = common::upper(party);
  // The firm's name is taken from Form1, while its address, phone and fax come from Form5.
  const std::string firm = p.Form1.firmname.str();

  RtfBuilder doc;
  common::RtfHeader header;
  header.family = common::RtfHeader::Family::Swiss;
  header.marginTop = 1440;
  doc.header(header).crlf();
  doc.text(" ").fs(18).delimit().crlf();
  doc.pard().delimit().qc().text("IN THE IOWA DISTRICT COURT FOR ");
  doc.text(common::upperText(r.county.str())).text(" COUNTY").par().crlf();
  doc.par().crlf();

  doc.pard().text("In Re:  the Marriage of ").text(petitionerName).text(" and ");
  doc.text(respondentName).par();
  // The noncustodial parent's caption is followed by one more empty paragraph.
  if (!custodialPetitions) doc.crlf().par();
  doc.par().crlf();
  doc.text("Upon the Petition of").par().par().crlf();
  doc.text(common::upperText(petitionerName)).text(",").par().par().crlf();

  doc.pard({TabStop::left(2000)}).plain().tab().text("Petitioner,");
  const std::string docket = r.docket.str();
  // Without a case number one paragraph end fewer is written, so the rest of the page moves up a
  // line.
  if (!docket.empty())
    doc.tab().tab().tab().text(docket).par().par().crlf();
  else
    doc.par().crlf().crlf();
  doc.pard().delimit().plain().text("and Concerning,").par().par();
  doc.pard().delimit().text(common::upperText(respondentName)).text(",").par().par().crlf();
  doc.pard({TabStop::left(2000)}).plain().tab().text("Respondent.").par().par().par();
  doc.qc().text(partyWord + "'S CHILD SUPPORT WORKSHEET").par().par().par().crlf();

  doc.pard().delimit().fs(18).f(0).delimit().tx(720).plain().delimit().tab();
  doc.text("COMES NOW the " + party + " and does submit to the court ");
  doc.text("the attached Child Support Worksheet as required by the ");
  doc.text("Child Support Guidelines.").par().par().par().par().crlf();

  signatureLine(doc, true).text(std::string(27, '_')).par().crlf().crlf();
  // Without a PIN the name stands alone, as on the worksheets.
  const std::string pin = r.lawyerpin.str();
  signatureLine(doc, true).text(r.lawyername.str());
  if (!pin.empty()) doc.text(", ").text(pin);
  doc.par().crlf();
  signatureLine(doc, true).text(firm).par().crlf().crlf();
  signatureLine(doc, false).text(r.firmstreet.str()).par().crlf().crlf();
  signatureLine(doc, false).text(r.firmcity.str()).text(", ").text(r.firmstate.str());
  doc.text("   ").text(r.firmzip.str()).par().crlf();
  signatureLine(doc, false).text(r.firmphone.str()).par().crlf().crlf();
  // Only the fax line disappears when empty; an empty street or phone still takes up its line.
  const std::string fax = r.firmfax.str();
  if (!fax.empty()) signatureLine(doc, false).text("Fax: ").text(fax).par().crlf();
  signatureLine(doc, false).text("ATTORNEY FOR " + partyWord).par().crlf();

  // fs counts half-points, so 10 is 5-point type; plainOnly sets no size of its own.
  doc.plainOnly().f(0).fs(10).par().par().par().par().par();
  doc.text("Prepared by ").text(firm).par().par().crlf().crlf();
  const std::string copy1 = r.copyto1.str(), copy2 = r.copyto2.str();
  // One name is enough for the heading, and both lines are then written: with only copyto2 filled,
  // an empty line stands between "Copy to:" and the name.
  if (!copy1.empty() || !copy2.empty()) {
    // Back to the page's 9 points: only the "Prepared by" line is small print.
    doc.plain().text("Copy to:").par().crlf();
    doc.text(copy1).par().crlf();
    doc.text(copy2).par().crlf();
  }
  doc.end(false);
  r.fhh = doc.str();
  return doc.str();
}

}  // namespace brm
