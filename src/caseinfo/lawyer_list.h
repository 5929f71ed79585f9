#pragma once
// Form10: the list of lawyers, beside the case information window's Lawyer Name & PIN page.
// Choosing a lawyer puts the name and that lawyer's PIN into the record (Form5.lawyername,
// lawyerpin) and on the page, and remembers them for the next start (brmmem.txt).
//
// Data flow: brm-lawyers.txt (one name a line, kept in the configuration window) -> List1,
// sorted -> a
// highlighted row -> Select This Lawyer (or RETURN) -> the PIN stored for that name
// (brm-lawyerpins.txt) -> the record, Form4.Text1(1) and (2) -> remember. Enter PIN asks for
// the highlighted lawyer's PIN and stores it under the name. The window closes as soon as
// another window of the program becomes active.

#include <map>
#include <string>
#include <vector>

#include "forms/forms.h"

namespace brm {

class Program;

inline constexpr const char* kLawyersFile = "brm-lawyers.txt";
inline constexpr const char* kLawyerPinsFile = "brm-lawyerpins.txt";
// The PINs of earlier versions: line k held the PIN of the k-th name in sorted order.
inline constexpr const char* kPositionalPinsFile = "lawyerpin.txt";
inline constexpr int kPositionalPins = 20;

// The lawyers' names of brm-lawyers.txt, each without blanks around it; blank lines are no
// names. Empty when the file is missing.
std::vector<std::string> readLawyerNames(const std::string& userp);

// The PINs by lawyer's name; empty when none was ever stored. Where brm-lawyerpins.txt is
// missing but lawyerpin.txt exists, its lines go to the names of `sortedNames` in order (the
// first twenty) and are written under those names, so that the old file is read this once.
// Throws common::Error when brm-lawyerpins.txt exists and cannot be read.
std::map<std::string, std::string> readLawyerPins(const std::string& userp,
                                                  const std::vector<std::string>& sortedNames);
// Replaces brm-lawyerpins.txt: a name line, then its PIN line, for each lawyer with a PIN.
// Throws common::Error when it cannot be written.
void writeLawyerPins(const std::string& userp, const std::map<std::string, std::string>& pins);

// The changes the configuration window makes to the firm's lawyers, each stored at once in
// brm-lawyers.txt, the names in the order given. `sorted` is the list as the List of Lawyers
// shows it before the change: the PINs of earlier versions are taken over through it first,
// so that every PIN stays with its lawyer; a renamed lawyer keeps the PIN, a removed one's
// goes with the name. Throws common::Error when a file cannot be read or written; a PIN is
// never lost on the way (a rename stores it under the new name before the names change).
void addLawyer(const std::string& userp, const std::vector<std::string>& sorted,
               const std::string& name);
void renameLawyer(const std::string& userp, const std::vector<std::string>& sorted,
                  const std::string& from, const std::string& to);
void removeLawyer(const std::string& userp, const std::vector<std::string>& sorted,
                  const std::string& name);

struct Form10 : forms::Form {
  explicit Form10(Program& program);
  Program& p;

  forms::Label Label3{*this, "Label3"};  // the title; a click shows the help
  forms::Label Label1{*this, "Label1"};  // "Lawyer Name"; a click shows the help
  forms::ListBox List1{*this, "List1"};  // the names, sorted
  forms::Label Label2{*this,
                      "Label2"};  // in the list's place while it is empty: where names are added
  forms::CommandButton Command5{*this, "Command5", "Select This Lawyer"};
  forms::CommandButton Command3{*this, "Command3", "RETURN"};
  forms::CommandButton Command1{*this, "Command1", "Enter PIN for this lawyer"};
  forms::CommandButton Command4{*this, "Command4", "Help!"};

  // Named in the message of a failure while a PIN is entered.
  std::string supportphone = "1-800-555-0199";

 private:
  void layOut();
  // The highlighted lawyer and the PIN stored for the name become the case's lawyer.
  void choose(const std::string& name, const std::string& pin);
  // Select This Lawyer: the highlighted lawyer is chosen and the list closes; without a
  // highlighted row it says so and stays.
  void select();
  void enterPin();
  std::vector<std::string> names() const { return List1.rows(); }

  bool filled_ = false;
  // The user has highlighted a row: the top row highlighted at opening is no choice.
  bool highlightedByUser_ = false;
};

}  // namespace brm
