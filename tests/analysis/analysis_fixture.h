#pragma once
// The two-parent case of the worksheet tests, reported by the analysis: the report's text
// as its generator builds it, and the rows and lines to look for in it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_report.h"
#include "analysis/split_window.h"
#include "common/text_value.h"
#include "documents/document_road.h"
#include "worksheet1_fixture.h"

namespace brm::test {

struct AnalysisFixture : WorksheetFixture {
  // The report's text; "" when it built none (a failure is shown).
  std::string report() { return buildDocument(program, DocumentId::Analysis).value_or(""); }

  // The same case with three children, the noncustodial parent claiming two of them and the
  // custodial parent one.
  void threeChildCase() {
    twoParentCase();
    m.Combo13.setText("3");
    m.Combo4.setText("2");
    m.Combo5.setText("1");
  }
  // Wages alone, with every tax and the cash medical support held at 0 by the overrides, so
  // that the net monthly incomes are exactly the given ones.
  void netIncomes(double noncustodial, double custodial, const char* children) {
    for (forms::TextBox* box : {&m.Text5, &m.Text9, &m.Text11, &m.Text12, &m.Text13, &m.Text26})
      box->setText("");
    m.Text3.setText(common::plainNumber(noncustodial * 12));
    m.Text4.setText(common::plainNumber(custodial * 12));
    for (forms::TextBox* box :
         {&overrides.Text31, &overrides.Text32, &overrides.Text37, &overrides.Text40,
          &overrides.Text41, &overrides.Text42, &overrides.Text9, &overrides.Text10})
      box->setText("0");
    m.Combo13.setText(children);
  }
  // Shared physical care ticked as the user ticks it.
  void sharedCare() { m.Check17.setValue(1); }
  // The three-child case split, one child with the noncustodial parent and two with the
  // custodial parent, refreshed in the split custody window; the main screen shown again.
  void splitThreeChildren() {
    threeChildCase();
    m.Command20.press();
    program.Form19.Combo1.setText("1");
    program.Form19.Combo2.setText("2");
    program.Form19.Command1.press();
    m.show();
  }

  // The inputs the what-if runs change, as they stand.
  std::vector<std::string> inputs() const {
    return {m.Combo13.text(),     m.Combo4.text(), m.Combo5.text(), m.Combo15.text(),
            m.Combo17.text(),     m.Text18.text(), m.Text26.text(), m.Text13.text(),
            m.Text21.text(),      m.Combo1.text(), m.Combo2.text(), credits.Combo1.text(),
            credits.Combo2.text()};
  }
};

// An amount row as the report writes it: the two stops, the label, each value in its
// 12-character column. row("Union Dues", 480, 0) ->
// "\pard \tqr\tx5000\tqr\tx7500\plain\fs18\f0 Union Dues\tab       480.00\tab         0.00\par".
inline std::string row(const std::string& label, const std::string& noncustodial,
                       const std::string& custodial) {
  return "\\pard \\tqr\\tx5000\\tqr\\tx7500\\plain\\fs18\\f0 " + label + "\\tab " + noncustodial +
         "\\tab " + custodial + "\\par";
}
inline std::string row(const std::string& label, double noncustodial, double custodial) {
  return row(label, analysisamount(noncustodial), analysisamount(custodial));
}
inline std::string row(const std::string& label, double value) {
  return "\\pard \\tqr\\tx5000\\tqr\\tx7500\\plain\\fs18\\f0 " + label + "\\tab " +
         analysisamount(value) + "\\par";
}

// Where `fragment` first stands in `text`, npos when nowhere.
inline std::size_t at(const std::string& text, const std::string& fragment) {
  return text.find(fragment);
}

}  // namespace brm::test
