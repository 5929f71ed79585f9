#include "casefile/case_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <variant>

#include "fakes.h"
#include "input/main_screen.h"
#include "input/parent_pairs.h"

namespace brm {
namespace {

// A field's value as a line would hold it.
template <class Value>
std::string valueOf(const Value& field) {
  if constexpr (std::is_same_v<Value, forms::CheckBox>)
    return std::to_string(field.value());
  else if constexpr (std::is_same_v<Value, common::Variant>)
    return field.str();
  else
    return field.text();
}

// Every pair of the parents' fields is saved on two lines of its own, under the field names
// of the pair, each line holding its own parent's field.
TEST(CaseLines, EveryParentsPairHasALineForEachParent) {
  test::ProgramFixture fixture;
  Program& p = fixture.program;
  p.Form1.silentload = 1;
  auto lineNamed = [](const std::string& name) -> const casefile::LineField* {
    for (const casefile::LineField& line : casefile::fixedLines())
      if (name == line.name) return &line;
    return nullptr;
  };
  for (const AnyParentPair& any : parent::pairs()) {
    std::visit(
        [&](const auto* pair) {
          for (int which : {1, 2}) {
            SCOPED_TRACE(pair->name(which));
            const casefile::LineField* line = lineNamed(pair->name(which));
            ASSERT_NE(line, nullptr) << "no line of that name";
            ASSERT_TRUE(line->read);
            const std::string other = valueOf((*pair)(p, 3 - which));
            line->read(p, "1");
            EXPECT_EQ(valueOf((*pair)(p, which)), "1");
            EXPECT_EQ(valueOf((*pair)(p, 3 - which)), other) << "the other parent's field";
            line->read(p, "0");
          }
        },
        any);
  }
}

}  // namespace
}  // namespace brm
