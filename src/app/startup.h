#pragma once
// The start-up of the whole program, run while the main screen loads, and its procedures.
//
// Order: folders -> desktop refusal -> single copy -> rich-text test -> the main screen's
// first state -> remembered details -> write test -> school districts and password option
// -> guideline schedule check -> command-line case -> leftover documents.

#include <string>

namespace brm {

class Program;

// Sets the program folders ap and userp and creates the user data folder (owner-only). False when
// there is no home folder: the program must not fall back on a shared folder.
bool getprogrampaths(Program& p);

// The part of a text before its first NUL character.
std::string StripTerminator(const std::string& text);

// Write test of the user data folder, school district list, password option. False when
// the program was ended.
bool binary2text(Program& p);

// Deletes every leftover "~*.rtf" of the user data folder; ends the program with a message
// when one cannot be deleted. False when the program was ended.
bool removeoldforms(Program& p);

// Explains that the user data folder cannot be written and ends the program, unless the
// web page cannot be opened (then the start-up goes on). False when the program was ended.
bool helpaccesserror(Program& p);

// The once-per-run warning that the confidential information form's template could not be
// loaded (a missing file, or no rich-text control to load it).
void helpviewing(Program& p);

// The whole start-up sequence; `commandLine` is the whole command-line text. False when the
// program was ended during the start-up.
bool startup(Program& p, const std::string& commandLine);

// The main screen's closing question. True when the user confirmed: the update flag is reset,
// the temporary documents are gone and the program has been ended.
bool closingquestion(Program& p);

}  // namespace brm
