/*
 * Drives a list whose lines are edited through entry boxes, by hooking the description box, the
 * list and three buttons. Typing a description that is already listed selects its line and turns
 * the add button into a replace button; add(), remove() and clear() return to the adding state
 * through adding(). The button's caption is itself the mode add() reads, so the two captions must
 * differ.
 */
#include "affidavit/list_editor.h"

#include "common/fixed_columns.h"
#include "common/letter_case.h"
#include "common/trim.h"

namespace brm {

ListEditor::ListEditor(Controls controls, Texts texts, Steps steps, Options options)
    : c_(controls), texts_(texts), steps_(std::move(steps)), options_(options) {
  // The handlers hold this, so the editor must stay at its address while the controls can fire.
  c_.description.Change = [this] { match(); };
  c_.add.Click = [this] { add(); };
  c_.remove.Click = [this] { remove(); };
  c_.clear.Click = [this] { clear(); };
  c_.list.Click = [this] { chooseSelected(); };
}

// Only the description columns count, without case or outer blanks; the first of several equal
// lines wins.
int ListEditor::find(const std::string& description) const {
  const std::string wanted = common::lowerText(common::trimmed(description));
  for (int i = 0; i < c_.list.listCount(); ++i)
    if (common::lowerText(common::trimmed(common::columns(c_.list.list(i), 1, 30))) == wanted)
      return i;
  return -1;
}

void ListEditor::match() {
  // A match leaves the flag at "-1"; the next change only clears it, without a search.
  if (options_.skipFlag && options_.skipFlag->str() == "-1") {
    *options_.skipFlag = "";
    return;
  }
  const bool blank = common::trimmed(c_.description.text()).empty();
  c_.clear.visible = !blank;
  if (blank) {
    c_.add.caption = texts_.add;
    c_.remove.visible = false;
    return;
  }
  c_.remove.visible = false;
  if (c_.list.listCount() == 0) return;
  const int at = find(c_.description.text());
  if (at < 0) {
    c_.add.caption = texts_.add;
    return;
  }
  // This selection is the line add() will replace.
  c_.list.setListIndex(at);
  steps_.matched(c_.list.list(at));
  c_.add.caption = texts_.replace;
  c_.remove.visible = true;
  if (options_.skipFlag) *options_.skipFlag = "-1";
}

void ListEditor::add() {
  if (steps_.beforeAdd) steps_.beforeAdd();
  if (c_.description.text().empty()) {
    steps_.message(texts_.noDescription);
    return;
  }
  std::optional<std::string> line = steps_.build();
  if (!line) return;
  const int selected = c_.list.listIndex();
  if (c_.add.caption == texts_.replace && selected >= 0)
    c_.list.setList(selected, *line);
  else
    c_.list.addItem(*line);
  // adding() comes second so that its state stands even if emptying the boxes runs match().
  steps_.emptyEntries();
  adding();
  steps_.changed();
  if (options_.focusListAfterAdd) c_.list.setFocus();
}

void ListEditor::remove() {
  const int selected = c_.list.listIndex();
  if (selected < 0) {
    if (texts_.noSelection) steps_.message(texts_.noSelection);
    return;
  }
  c_.list.removeItem(selected);
  steps_.emptyEntries();
  adding();
  steps_.changed();
}

// The list's lines stay as they are, so changed() is not called.
void ListEditor::clear() {
  steps_.emptyEntries();
  adding();
  if (options_.clearDeselects) c_.list.setListIndex(-1);
}

void ListEditor::chooseSelected() {
  if (c_.list.listIndex() >= 0) steps_.choose(c_.list.text());
}

void ListEditor::adding() {
  c_.add.caption = texts_.add;
  c_.remove.visible = false;
  c_.clear.visible = false;
  if (options_.skipFlag) *options_.skipFlag = "";
}

}  // namespace brm
