#pragma once
// Split custody: each parent has some of the children in their care. Support is computed
// once for each household: what the noncustodial parent owes for the Form1.splitx children
// with the custodial parent, and, the parents reversed, what the custodial parent owes for
// the Form1.splity children with the noncustodial parent; the larger owes the difference.
//
// Its home is here, in analysis/, beside the split window:
//   - the main screen's Split button opens the split window (Form19, split_window.h) and
//     ends split custody (splitCommand); while the window is open Form1.split is 1, 2 once
//     a computation ran; a case saved with it open opens it again (splitReopened), a
//     changed amount refreshes it (splitAmountChanged), and clearing the case ends split
//     custody (splitCleared);
//   - each calculation of a worksheet in split mode, and each activation of the main screen
//     (splitActivation), runs the engine's split routine (engine/steps.h: split), which
//     posts the net amount and who owes it on the main screen;
//   - the window's Refresh and the pair take the two households' runs below
//     (noncustodialRun, custodialRun) and post their offset (postOffset);
//   - the document menu's row of Worksheet Form #1 makes the pair while the window is open,
//     and Form #2's is refused (splitMenuRequest);
//   - the pair of worksheets is one document, made through the documents' road
//     (produceSplitPair, split_pair.cpp).

#include <optional>
#include <string>

namespace brm {

class Program;
enum class DocumentId;   // documents/document_list.h
struct DocumentContext;  // documents/document_list.h
struct SplitSummary;     // documents/worksheet1/worksheet1.h

// Combo13 set to the splitx children with the custodial parent, one calculation: the
// noncustodial parent's monthly support, kept in Form1.sp4 and returned.
double noncustodialRun(Program& p);
// The parents reversed (the caller undoes it, also when the runs fail), Combo13 set to the
// splity children, three calculations: the custodial parent's monthly support, kept in
// Form1.sp5 and returned.
double custodialRun(Program& p);
// The net amount of the two runs on the case: Form1.sp6, splitowe1 ("$1,234.50") and
// splitowe ("NC" or "C" for the parent who owes, "" when they cancel out).
void postOffset(Program& p, double noncustodial, double custodial);

// The main screen's Split button: the split window opens (openSplitWindow); pressed again it
// closes the window, which ends split custody.
void splitCommand(Program& p);
// The split window opens, Refresh run first, and the Split button reads "UNSPLIT".
void openSplitWindow(Program& p);
// A case file opened that was saved with the split window open: it opens again.
void splitReopened(Program& p);
// The case cleared (Start Over, a case file opened): split custody belongs to the case and
// ends with it, its window closed and the "Owed by" label gone.
void splitCleared(Program& p);
// An amount of the main screen changed: the open split window's amounts follow it.
void splitAmountChanged(Program& p);
// An activation of the main screen in split mode: the engine's split routine, and the "Owed
// by" label naming the parent who owes ("Owed by Custodial Parent" without a name).
void splitActivation(Program& p);
// The document menu asking for document `id` while the split window is open: Worksheet Form
// #1 is the window's pair, with its amounts computed afresh, and Form #2 is refused. True
// when split custody answered the request.
bool splitMenuRequest(Program& p, DocumentId id);

// What the pair's runs gave, each once its run ended: the households' monthly support and
// whether their offset was posted, for the split window to show.
struct SplitRuns {
  std::optional<double> noncustodial, custodial;
  bool offsetPosted = false;
};

// The pair of Worksheet Form 1 as one document, through the documents' road as Worksheet
// Form 1 (its file, messages and refusal): the custodial parent's worksheet for the
// children with the noncustodial parent, then the noncustodial parent's for the children
// with the custodial parent with `summary`. The case is put back however the building ends.
// True when the document was built.
bool produceSplitPair(Program& p, const SplitSummary& summary, SplitRuns& runs);

// The pair's generator: both runs, then both worksheets into one text (Form5.fhh holds it,
// or as much as was built when a failure stops it).
std::optional<std::string> splitPair(DocumentContext& c, const SplitSummary& summary,
                                     SplitRuns& runs);

}  // namespace brm
