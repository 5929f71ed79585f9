#pragma once
// The missing-information report, a row of the document menu that makes no document of its
// own: the main screen's names, Form5's case information, the firm-name setting, the
// affidavit's item lists and dates -> one message box under a heading per document.

#include <string>

namespace brm {

class Program;

// The report's text, lines separated by a carriage return:
// "MISSING INFORMATION REPORT\r\rWORKSHEET FORM 1\r\rWORKSHEET FORM 2\rDate of worksheet
// missing\r..." It reads the affidavit's totals from the case's item lists, as the affidavit
// would print them, whether or not an affidavit was produced.
std::string missingInformationReport(Program& p);

}  // namespace brm
