#pragma once
// The case of the Worksheet Form 1 tests, for building Worksheet Form 2.

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../worksheet1/worksheet1_fixture.h"
#include "documents/worksheet2/worksheet2.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm::test {

struct Worksheet2Fixture : WorksheetFixture {
  // Worksheet Form 2 as the generator builds it; "" when it built nothing.
  std::string form2() { return buildDocument(program, DocumentId::Worksheet2).value_or(""); }

  // What the user sees of the case: every box, choice, tick, list and label of the main
  // screen and of the windows whose inputs the worksheet's tables change, with whether each
  // shows and can be used.
  std::string screen() const {
    std::ostringstream out;
    for (const forms::Form* form : {static_cast<const forms::Form*>(&program.Form1),
                                    static_cast<const forms::Form*>(&program.Form7),
                                    static_cast<const forms::Form*>(&program.Form11)})
      for (const forms::Control* c : form->controls()) {
        out << form->name() << "." << c->name() << (c->visible ? " shown" : " hidden")
            << (c->enabled ? "" : " disabled");
        if (auto* box = dynamic_cast<const forms::TextBox*>(c)) out << " [" << box->text() << "]";
        if (auto* label = dynamic_cast<const forms::Label*>(c))
          out << " [" << label->caption() << "]";
        if (auto* tick = dynamic_cast<const forms::CheckBox*>(c)) out << " " << tick->value();
        if (auto* choice = dynamic_cast<const forms::ComboBox*>(c))
          out << " [" << choice->text() << "]";
        if (auto* list = dynamic_cast<const forms::ListControl*>(c)) {
          out << " row " << list->listIndex();
          for (const std::string& row : list->rows()) out << " |" << row;
        }
        out << "\n";
      }
    return out.str();
  }

  // The text from `from` up to `to` (or the end): one section of the worksheet.
  static std::string between(const std::string& text, const std::string& from,
                             const std::string& to = "") {
    const size_t start = text.find(from);
    if (start == std::string::npos) return "";
    const size_t end = to.empty() ? std::string::npos : text.find(to, start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
};

// A row of a table of cases: what it changes in the two-parent case and the fragments that
// must and must not stand in the part of the worksheet from `from` to `to`.
struct FragmentRow {
  const char* name;
  std::function<void(Worksheet2Fixture&)> change;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

// Builds the worksheet for each row and checks its fragments; `also` checks what the row
// leaves behind.
inline void expectRows(const std::vector<FragmentRow>& rows, const std::string& from,
                       const std::string& to,
                       const std::function<void(Worksheet2Fixture&, const char*)>& also = {}) {
  for (const FragmentRow& row : rows) {
    Worksheet2Fixture f;
    f.twoParentCase();
    row.change(f);
    expectFragments(row.name, Worksheet2Fixture::between(f.form2(), from, to), row.present,
                    row.absent);
    if (also) also(f, row.name);
  }
}

}  // namespace brm::test
