/*
 * Each saved input becomes a closure that holds the value read at saving time and a reference to
 * its control or field, which must outlive the guard. The guard stacks these closures with any
 * undo steps, runs them from last to first and then recalculates. An explicit restore or the
 * destructor starts this, whichever comes first.
 */
#include "engine/case_guard.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/case_view.h"

namespace brm {

SavedInput::SavedInput(forms::TextBox& box)
    : restore_([&box, text = box.text()] { box.setText(text); }) {}

SavedInput::SavedInput(forms::ComboBox& box)
    : restore_([&box, text = box.text()] { box.setText(text); }) {}

SavedInput::SavedInput(forms::CheckBox& box)
    : restore_([&box, value = box.value()] { box.setValue(value); }) {}

SavedInput::SavedInput(forms::ListBox& list)
    : restore_([&list, rows = list.rows(), index = list.listIndex()] {
        list.clear();
        for (const std::string& row : rows) list.addItem(row);
        // The index refers to a row, so it can go back only after the list is refilled.
        list.setListIndex(index);
      }) {}

SavedInput::SavedInput(common::Variant& field)
    : restore_([&field, value = field] { field = value; }) {}

CaseGuard::CaseGuard(CaseView& v, std::initializer_list<SavedInput> inputs)
    : v_(v), exceptionsAtStart_(std::uncaught_exceptions()) {
  for (const SavedInput& input : inputs) save(input);
}

CaseGuard::~CaseGuard() noexcept(false) {
  if (done_) return;
  // An equal count means that no new exception is leaving this scope, even when the guard itself
  // was built during unwinding.
  if (std::uncaught_exceptions() == exceptionsAtStart_) {
    restore();
    return;
  }
  // Already unwinding: a second failure must not end the program.
  try {
    restore();
  } catch (...) {
  }
}

void CaseGuard::save(SavedInput input) {
  undo_.push_back([input = std::move(input)] { input.restore(); });
}

void CaseGuard::undoOnExit(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

void CaseGuard::restore() {
  if (done_) return;
  // Set before the first step, so that a failure passed on from here does not make the destructor
  // run the steps again.
  done_ = true;
  std::exception_ptr failure;
  auto attempt = [&failure](const std::function<void()>& step) {
    try {
      step();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  };
  for (auto step = undo_.rbegin(); step != undo_.rend(); ++step) attempt(*step);
  attempt([this] { v_.recalc(); });
  if (failure) std::rethrow_exception(failure);
}

}  // namespace brm
