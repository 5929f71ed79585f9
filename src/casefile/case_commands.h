#pragma once
// Clearing, saving and opening a case: the main screen's clear and Start Over, and the
// case-file panel's "SAVE A FILE" and "OPEN A FILE".
//
// Data flow: saveCase -> dialog, extension, overwrite question, password -> writeCase ->
// common::writeLines (temporary file renamed over the old one); openCase -> dialog or
// command line -> readLines -> readCase (checks everything) -> clear -> password ->
// putFixedLines/putStream with the loading flags -> calc and the shared-care runs.

#include <string>

namespace brm {

class Program;

// Puts the whole case back to its starting state, reads the remembered details again and
// recalculates.
void clear(Program& p);
// "Start Over": asks first; afterwards "$10.00" and Reverse and Split enabled.
void startOver(Program& p);
// "SAVE A FILE".
void saveCase(Program& p);
// "OPEN A FILE": the command line the first time there is one, else the open dialog.
void openCase(Program& p);
// The old-format message.
void oldfile(Program& p);

}  // namespace brm
