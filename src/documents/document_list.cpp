/*
 * Fills the table of documents once, in the constructor, and answers lookups by menu row, function
 * key or id with a linear search. A lookup gives the first match or nullptr. The pointer leads
 * into the documents vector, so adding or removing entries later can leave it dangling.
 */
#include "documents/document_list.h"

#include <algorithm>

#include "affidavit/affidavit_document.h"
#include "analysis/analysis_report.h"
#include "documents/worksheet1/worksheet1.h"
#include "documents/worksheet2/confidential_form.h"
#include "documents/worksheet2/cover_page.h"
#include "documents/worksheet2/worksheet2.h"

namespace brm {

DocumentList::DocumentList() {
  // Each generator adds its entry here as it is built.
  documents.push_back(worksheetForm1());
  documents.push_back(worksheetForm2());

  Document cover;
  cover.id = DocumentId::CoverPage;
  cover.title = "Cover Page";
  // Lookup compares this number and not the position in the vector, so the two are kept in step by
  // hand: the cover page is the third entry pushed, row 2 counting from 0, and the confidentiality
  // form the seventh, row 6.
  cover.menuRow = 2;
  cover.fileName = "~Cover_Page.rtf";
  // Ends in a space because documentError appends the error number directly.
  cover.errorMessage = "An error occured generating the Cover Page.  Error code: ";
  cover.build = [](DocumentContext& c) -> std::optional<std::string> { return docoverpage(c); };
  documents.push_back(std::move(cover));

  documents.push_back(financialAffidavit());
  documents.push_back(incomeAffidavit());
  documents.push_back(analysisReport());  // Form5.Command8 starts it

  Document confidential;
  confidential.id = DocumentId::ConfidentialityForm;
  confidential.title = "Confidentiality Form";
  confidential.menuRow = 6;
  confidential.fileName = "~conf.rtf";
  confidential.personal = true;  // social security numbers
  confidential.errorMessage = "An error occured generating the Confidentiality Form.  ";
  confidential.savedBackByPreview = true;
  confidential.build = doconfidence;
  documents.push_back(std::move(confidential));
}

const Document* DocumentList::atMenuRow(int row) const {
  // Documents without a menu row hold -1, so without the test on row a request for -1 would find
  // one of them.
  auto it = std::find_if(documents.begin(), documents.end(),
                         [row](const Document& d) { return row >= 0 && d.menuRow == row; });
  return it == documents.end() ? nullptr : &*it;
}

const Document* DocumentList::forKey(int keyCode) const {
  // A key code of 0 matches nothing, since 0 marks a document without a function key.
  auto it = std::find_if(documents.begin(), documents.end(),
                         [keyCode](const Document& d) { return keyCode && d.key == keyCode; });
  return it == documents.end() ? nullptr : &*it;
}

const Document* DocumentList::find(DocumentId id) const {
  auto it = std::find_if(documents.begin(), documents.end(),
                         [id](const Document& d) { return d.id == id; });
  return it == documents.end() ? nullptr : &*it;
}

}  // namespace brm
