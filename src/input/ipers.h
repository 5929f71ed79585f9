#pragma once
// The IPERS pension calculation: a short dialogue that turns a parent's wages covered by the
// state pension system and the contribution percentage into the parent's mandatory pension.
//
// Data flow: Form1.ip (1 noncustodial, 2 custodial) -> ipers() asks for the covered wages
// (raising Text3/Text4 when they are higher) and the percentage -> Text12/Text20 -> calc.

#include <string>

namespace brm {

class Program;

// Where the pension system publishes its rates and answers questions. They change more often
// than the program, so they are settings rather than text.
struct IpersSettings {
  std::string ratesPage = "www.ipers.org";
  std::string phone = "1-800-622-3849";
};

// The dialogue for the parent named by Form1.ip. Declining or cancelling sets ip to 0; a
// finished calculation leaves ip set and the focus in the pension box.
// Noncustodial wages 30000.00, covered wages 40000 and 4.10: Text3 "40000.00", Text12 "1640.00".
void ipers(Program& p, const IpersSettings& settings);

// The information box of the contribution classes, then on Yes the child care note. With
// settings the box also gives the pension system's telephone line.
void ipersInformation(Program& p, const IpersSettings* settings);

// Whether a typed answer is a number as a whole (blanks around it allowed): "4.10", " 15 ";
// not "abc", "5%", "".
bool isNumberText(const std::string& text);

}  // namespace brm
