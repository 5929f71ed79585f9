#pragma once
// The "Reverse" button: exchanges the two parents of the case. Split custody presses it in
// code and gets the silent exchange; the user gets a question first and a message after.
//
// Data flow: Command17 -> refusals (period chooser, shared care, No) -> the exchange of every
// field pair and of the petitioner -> calc -> navigator row 0, message, party roles, the
// navigator back on its row.

namespace brm {

class Program;

// The Click of Form1.Command17.
void reverseCommand(Program& p);

}  // namespace brm
