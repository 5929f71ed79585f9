#pragma once
// One editor of an affidavit item list, shared by the asset, expense and installment frames:
// a description box, the amount boxes beside it, the sorted list box, and the buttons that
// add or replace a line, delete it and clear the entry.
//
// Data flow: every change of the description -> match() looks it up among the list's
// descriptions (first 30 columns, blanks and letter case ignored) -> a match selects that
// line (choose() fills the boxes from it) and turns the add button into its replace caption
// -> add() builds a line from the boxes, puts it in place of the selected line or sorts it
// in, empties the boxes and hands the list box to the store (changed()).

#include <functional>
#include <optional>
#include <string>

#include "common/variant.h"
#include "forms/forms.h"

namespace brm {

class ListEditor {
 public:
  struct Controls {
    forms::TextBox& description;
    forms::ListBox& list;
    forms::CommandButton& add;     // adds, or replaces the matched line
    forms::CommandButton& remove;  // shown while replacing
    forms::CommandButton& clear;   // shown while the description holds more than blanks
  };
  struct Texts {
    const char* add;            // "Add"
    const char* replace;        // "Replace"
    const char* noDescription;  // shown when adding without a description
    const char* noSelection;    // shown when deleting with no line selected; nullptr: silence
  };
  struct Steps {
    // The line from the entry boxes; nullopt when the amounts do not fit (it said why).
    std::function<std::optional<std::string>()> build;
    // A chosen line into the entry boxes; the description first, which runs the match.
    std::function<void(const std::string& line)> choose;
    // What a match puts into the amount boxes after choosing the line.
    std::function<void(const std::string& line)> matched;
    // Empties the entry boxes, the description among them.
    std::function<void()> emptyEntries;
    // After a line was added, replaced or deleted: the list box goes to the store.
    std::function<void()> changed;
    // Runs first when the add button is pressed.
    std::function<void()> beforeAdd;
    // A message box with an OK button.
    std::function<void(const std::string& text)> message;
  };
  struct Options {
    // While it holds "-1" the next change of the description is not looked up.
    common::Variant* skipFlag = nullptr;
    bool focusListAfterAdd = false;
    bool clearDeselects = false;
  };

  ListEditor(Controls controls, Texts texts, Steps steps, Options options);
  // Its handlers point at it: it stays where it was made.
  ListEditor(const ListEditor&) = delete;
  ListEditor& operator=(const ListEditor&) = delete;

  // The handlers behind the controls.
  void match();
  void add();
  void remove();
  void clear();
  void chooseSelected();

  // The index of the first line whose description equals `description`, blanks around it
  // and letter case ignored; -1 when none does.
  int find(const std::string& description) const;

 private:
  // Back to adding: the add caption, neither "Delete" nor "Clear" shown, no skip pending.
  void adding();

  Controls c_;
  Texts texts_;
  Steps steps_;
  Options options_;
};

}  // namespace brm
