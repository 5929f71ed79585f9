#pragma once
// The missing-information report and the client questionnaire: two rows of the document
// menu that make no document of their own.
//
// missinginfo: the main screen's names, Form5's case information, the firm-name setting,
// the affidavit's item lists and dates -> one message box under a heading per document.
// doquestionaire: the program folder's "questionaire.rtf" -> the word processor.

#include <string>

namespace brm {

class Program;

// The report's text, lines separated by a carriage return:
// "MISSING INFORMATION REPORT\r\rWORKSHEET FORM 1\r\rWORKSHEET FORM 2\rDate of worksheet
// missing\r..." It reads the affidavit's totals from the case's item lists, as the affidavit
// would print them, whether or not an affidavit was produced.
std::string missingInformationReport(Program& p);

// Shows the report (OK only). Changes nothing.
void missinginfo(Program& p);

// Hands the shipped questionnaire to the word processor; says so when the file is missing
// or the word processor cannot start.
void doquestionaire(Program& p);

}  // namespace brm
