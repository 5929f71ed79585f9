#pragma once
// The case of the Worksheet Form 1 tests, for building Worksheet Form 2.

#include <functional>
#include <string>
#include <vector>

#include "../worksheet1/worksheet1_fixture.h"
#include "documents/worksheet2/worksheet2.h"

namespace brm::test {

struct Worksheet2Fixture : WorksheetFixture {
  // Worksheet Form 2 as the generator builds it; "" when it built nothing.
  std::string form2() { return doform2(program).value_or(""); }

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
