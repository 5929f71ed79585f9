/*
 * Shows the main screen and then the case information window, and gives tests short names for the
 * three forms they work on. Input passes through the simulated user actions, so focus changes, key
 * filters and storing on leaving a box take part in each test that uses the helpers.
 * caseInformation takes a snapshot of the results record as text. changedSince compares a later
 * snapshot with it, so a test can show that an action changed certain fields and left the others
 * in the table alone.
 */
#pragma once
// The case information window opened from a main screen after start-up, with helpers that
// act as the user does: pick a category row, type into a box, leave it.

#include <map>
#include <string>

#include "app/program.h"
#include "app/results_window.h"
#include "caseinfo/case_info_window.h"
#include "fakes.h"
#include "input/main_screen.h"

namespace brm::test {

// The three references are bound to forms inside program, which belongs to the base class and is
// therefore built before them.
struct CaseInfoWindow : ProgramFixture {
  Form4& w = program.Form4;
  Form1& m = program.Form1;
  Form5& r = program.Form5;

  // The window is already open when a test body begins. A test of a fresh opening has to close or
  // unload it first and show it again.
  CaseInfoWindow() {
    prepareMainScreen();
    m.show();
    w.show();
  }
  // A click on a row of the category list.
  void choose(int row) { w.userPick(w.List1, row); }
  // Types at the end of the box's text, leaving the focus in it.
  void typeInto(forms::TextBox& box, const std::string& keys) {
    // The focus comes first because the keys go to the control that has it. The caret is placed
    // afterwards, so that a selection made on entering the box cannot be typed over: "ab" with "c"
    // typed becomes "abc".
    box.setFocus();
    box.selStart = static_cast<int>(box.text().size());
    box.selLength = 0;
    w.userType(keys);
  }
  // Leaves the box being edited for the category list.
  void leave() { w.List1.setFocus(); }
  // Leaving is the step that stores the box in the results record; typeInto alone stops before it.
  // With empty keys this is a visit that changes no text but still stores.
  void enter(forms::TextBox& box, const std::string& keys) {
    typeInto(box, keys);
    leave();
  }
  // Counts elements that exist, since size() covers the index range and pages may leave gaps in
  // it: with elements 1 and 3 present out of 3, the result is 2. Indexes start at 1.
  template <class Array>
  static int existing(const Array& a) {
    int n = 0;
    for (int k = 1; k <= a.size(); ++k) n += a.exists(k);
    return n;
  }

  // Every case-information field of the results record, by name.
  std::map<std::string, std::string> caseInformation() const {
    const Form5& f = r;
    // Each key repeats the name of its member. A field left out of this table goes unnoticed by
    // changedSince, so a new case-information field needs a row here.
    const std::pair<const char*, const common::Variant*> fields[] = {
        {"petitioner", &f.petitioner},
        {"represent", &f.represent},
        {"pname", &f.pname},
        {"rname", &f.rname},
        {"pstreet", &f.pstreet},
        {"rstreet", &f.rstreet},
        {"pcity", &f.pcity},
        {"rcity", &f.rcity},
        {"pstate", &f.pstate},
        {"rstate", &f.rstate},
        {"pzip", &f.pzip},
        {"rzip", &f.rzip},
        {"pstreetm", &f.pstreetm},
        {"rstreetm", &f.rstreetm},
        {"pcitym", &f.pcitym},
        {"rcitym", &f.rcitym},
        {"pstatem", &f.pstatem},
        {"rstatem", &f.rstatem},
        {"pzipm", &f.pzipm},
        {"rzipm", &f.rzipm},
        {"phomephone", &f.phomephone},
        {"rhomephone", &f.rhomephone},
        {"pworkphone", &f.pworkphone},
        {"rworkphone", &f.rworkphone},
        {"pssn", &f.pssn},
        {"rssn", &f.rssn},
        {"pcountyrez", &f.pcountyrez},
        {"rcountyrez", &f.rcountyrez},
        {"pdob", &f.pdob},
        {"rdob", &f.rdob},
        {"pmdate", &f.pmdate},
        {"rmdate", &f.rmdate},
        {"pdln", &f.pdln},
        {"rdln", &f.rdln},
        {"pemp1name", &f.pemp1name},
        {"remp1name", &f.remp1name},
        {"pemp1street", &f.pemp1street},
        {"remp1street", &f.remp1street},
        {"pemp1city", &f.pemp1city},
        {"remp1city", &f.remp1city},
        {"pemp1state", &f.pemp1state},
        {"remp1state", &f.remp1state},
        {"pemp1zip", &f.pemp1zip},
        {"remp1zip", &f.remp1zip},
        {"pemp1phone", &f.pemp1phone},
        {"remp1phone", &f.remp1phone},
        {"pemp1gyi", &f.pemp1gyi},
        {"remp1gyi", &f.remp1gyi},
        {"pemp2name", &f.pemp2name},
        {"remp2name", &f.remp2name},
        {"pemp2street", &f.pemp2street},
        {"remp2street", &f.remp2street},
        {"pemp2city", &f.pemp2city},
        {"remp2city", &f.remp2city},
        {"pemp2state", &f.pemp2state},
        {"remp2state", &f.remp2state},
        {"pemp2zip", &f.pemp2zip},
        {"remp2zip", &f.remp2zip},
        {"pemp2phone", &f.pemp2phone},
        {"remp2phone", &f.remp2phone},
        {"pemp2gyi", &f.pemp2gyi},
        {"remp2gyi", &f.remp2gyi},
        {"lawyername", &f.lawyername},
        {"lawyerpin", &f.lawyerpin},
        {"firmname", &f.firmname},
        {"firmstreet", &f.firmstreet},
        {"firmcity", &f.firmcity},
        {"firmstate", &f.firmstate},
        {"firmzip", &f.firmzip},
        {"firmphone", &f.firmphone},
        {"firmfax", &f.firmfax},
        {"county", &f.county},
        {"exhibit", &f.exhibit},
        {"docket", &f.docket},
        {"notes", &f.notes},
        {"incimpp", &f.incimpp},
        {"incimpr", &f.incimpr},
        {"estincp", &f.estincp},
        {"estincr", &f.estincr},
        {"deviations", &f.deviations},
        {"requestedsupportamt", &f.requestedsupportamt},
        {"form2date", &f.form2date},
        {"form2dependents", &f.form2dependents},
        {"pincsource1check", &f.pincsource1check},
        {"pincsource2check", &f.pincsource2check},
        {"pincsource3check", &f.pincsource3check},
        {"rincsource1check", &f.rincsource1check},
        {"rincsource2check", &f.rincsource2check},
        {"rincsource3check", &f.rincsource3check},
        {"copyto1", &f.copyto1},
        {"copyto2", &f.copyto2},
    };
    std::map<std::string, std::string> out;
    // As text, the number 1 and the string "1" look the same; a test that cares about the kind
    // must ask the field itself.
    for (const auto& [name, value] : fields) out[name] = value->str();
    return out;
  }
  // The fields that differ from `before`, with their new values.
  std::map<std::string, std::string> changedSince(
      const std::map<std::string, std::string>& before) const {
    // `before` must come from caseInformation, because at() throws on a missing key. A field that
    // was changed and then set back does not appear.
    std::map<std::string, std::string> out;
    for (const auto& [name, value] : caseInformation())
      if (before.at(name) != value) out[name] = value;
    return out;
  }
};

}  // namespace brm::test
