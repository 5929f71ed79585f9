#pragma once
// CaseGuard: puts the case back after a run that sets inputs and recalculates (split custody,
// the shared-care rerun, the document tables, the analysis trials, the children table and
// the split custody window).
//
//   CaseGuard guard(p.caseView, {m.Combo13, m.Combo4, m.Combo5});  // saved as they stand
//   m.Combo13.setText("2");
//   p.Form5.calc();                                       // a what-if run
//   ...                                                   // return or exception:
//                                                         // inputs back, calc once
//
// The inputs are put back as code sets them (a check box's Click runs as its value comes
// back), last saved first, then calc runs once. A step that changes more than inputs (Reverse)
// is undone on the way out by the step given to undoOnExit, in the same last-first order.

#include <functional>
#include <initializer_list>
#include <vector>

#include "common/variant.h"
#include "forms/forms.h"

namespace brm {

struct CaseView;

// One input as it stands when saved: a box's text, a check box's value, a list's rows and
// row, or a field of the results record or of a window.
class SavedInput {
 public:
  SavedInput(forms::TextBox& box);
  SavedInput(forms::ComboBox& box);
  SavedInput(forms::CheckBox& box);
  SavedInput(forms::ListBox& list);
  SavedInput(common::Variant& field);
  void restore() const { restore_(); }

 private:
  std::function<void()> restore_;
};

class CaseGuard {
 public:
  CaseGuard(CaseView& v, std::initializer_list<SavedInput> inputs);
  CaseGuard(const CaseGuard&) = delete;
  CaseGuard& operator=(const CaseGuard&) = delete;
  // Puts the case back unless restore() already did. A failure while putting it back is
  // passed on, unless the scope is left by an exception already.
  ~CaseGuard() noexcept(false);

  // One more input, saved as it stands now.
  void save(SavedInput input);
  // A step to undo on the way out; register it before the step runs, so that a failure
  // inside the step still undoes it.
  void undoOnExit(std::function<void()> undo);
  // Puts the case back now and recalculates; afterwards the guard does nothing. Every input
  // is put back even when one of them fails; the first failure is passed on.
  void restore();

 private:
  CaseView& v_;
  std::vector<std::function<void()>> undo_;
  int exceptionsAtStart_;
  bool done_ = false;
};

}  // namespace brm
