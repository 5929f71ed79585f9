// Whole Worksheet Form 2 documents as a lawyer gets them: built from the document menu,
// shown through the documents' road in the real rich-text control, printed to PDF by its
// print job and read back with pdftotext. With BRM_DOCUMENT_DIR set, each document's RTF and
// PDF are kept there for a look.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/text_value.h"
#include "printed_pdf.h"
#include "richtext/text_control.h"
#include "worksheet2_fixture.h"

namespace brm::test {
namespace {

// A program whose preview holds the real rich-text control.
struct PrintedWorksheet : Worksheet2Fixture {
  richtext::TextControl control{&clipboard};
  PrintedWorksheet() { program.svc.richText = &control; }
};

TEST(Worksheet2Pdf, WholeWorksheetsReadAsTheCourtFormWithTheEnginesFigures) {
  struct Row {
    const char* name;
    std::function<void(Worksheet2Fixture&)> setUp;
    int pages;
    std::vector<std::string> lines;  // each must stand in the printed text
  };
  const Row rows[] = {
      {"standard",
       [](Worksheet2Fixture& f) {
         f.twoParentCase();
         f.r.form2date = "December 1, 2009";
         f.r.form2dependents = "2";
       },
       3,
       {"CHILD SUPPORT GUIDELINES WORKSHEET Petitioner's Exhibit A", "December 1, 2009",
        "Case No: DRCV012345 Dependents: 2", "Name: Mary Jones Name: Robert Jones",
        "I. ADJUSTED NET MONTHLY INCOME COMPUTATION"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PrintedWorksheet f;
    row.setUp(f);
    Printed printed = printMenuDocument(f.program, f.control, 1, row.name, f.programDir.path);
    EXPECT_EQ(printed.pages, row.pages);
    for (const std::string& line : row.lines)
      EXPECT_NE(printed.text.find(line), std::string::npos) << line << "\n" << printed.text;
  }
}

}  // namespace
}  // namespace brm::test
