/*
 * Swaps the two parents' entries through the bound pairs of the case view and recalculates. The
 * pair's value type selects how it is exchanged, and its exchange mode whether it moves at all or
 * moves as a number.
 */
#include "engine/reverse.h"

#include <string>
#include <type_traits>
#include <variant>

#include "engine/case_view.h"

namespace brm {

namespace {

// Read both values, then write each into the other field.
template <class Value>
void exchange(const BoundPair<Value>& pair, Exchange how) {
  Value& a = pair.noncustodial;
  Value& b = pair.custodial;
  if constexpr (std::is_same_v<Value, forms::CheckBox>) {
    const int first = a.value(), second = b.value();
    a.setValue(second);
    b.setValue(first);
  } else if constexpr (std::is_same_v<Value, common::Variant>) {
    common::Variant first = a, second = b;
    // Both copies become numbers before either is written back, so text in these fields does not
    // survive the swap.
    if (how == Exchange::AsNumbers) {
      first = first.num();
      second = second.num();
    }
    a = second;
    b = first;
  } else {
    const std::string first = a.text(), second = b.text();
    a.setText(second);
    b.setText(first);
  }
}

}  // namespace

void reverseCase(CaseView& v) {
  common::Variant& petitioner = v.r.petitioner;
  if (petitioner.str() == "NC")
    petitioner = "C";
  else if (petitioner.str() == "C")
    petitioner = "NC";
  for (const ExchangedPair& pair : v.pairs) {
    // Kept pairs belong to the role, not the person.
    if (pair.exchange == Exchange::Kept) continue;
    std::visit([&pair](const auto& both) { exchange(both, pair.exchange); }, pair.fields);
  }
  v.recalc();
  v.recalc();
}

}  // namespace brm
