#pragma once
// The cover page: the one-page filing by which the lawyer submits the child support
// worksheet (court caption, title, the sentence of submission, the signature block with the
// firm's address, "Prepared by " and the copy-to lines). It prints names and case
// information only and runs no calculation.
//
// Data flow: Form1's names and firm-name setting, Form5's case information -> docoverpage
// -> Form5.v = 3, Form5.fhh -> the document's road ("~Cover_Page.rtf").

#include <string>

#include "documents/document_list.h"

namespace brm {

// Builds the cover page's RTF, keeps it in Form5.fhh and sets Form5.v to 3.
std::string docoverpage(DocumentContext& c);

}  // namespace brm
