/*
 * Swaps the two parents' entries in place. reverseCase flips the petitioner, then visits the pair
 * table in order, where the field's type selects how its values are swapped. Recalculation closes
 * the run, once both sides hold their new values.
 */
#include "input/reverse.h"

#include <string>
#include <type_traits>
#include <variant>

#include "app/program.h"
#include "input/parent_pairs.h"

namespace brm {

namespace {

// Read both values, then write each into the other field.
template <class Value>
void exchange(Program& p, const ParentPair<Value>& pair) {
  // A Kept pair, such as schooldistrict, belongs to the role, so both sides stay put.
  if (pair.exchange == Exchange::Kept) return;
  Value& a = pair(p, 1);
  Value& b = pair(p, 2);
  if constexpr (std::is_same_v<Value, forms::CheckBox>) {
    const int first = a.value(), second = b.value();
    a.setValue(second);
    b.setValue(first);
  } else if constexpr (std::is_same_v<Value, common::Variant>) {
    common::Variant first = a, second = b;
    if (pair.exchange == Exchange::AsNumbers) {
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

void reverseCase(Program& p) {
  common::Variant& petitioner = p.Form5.petitioner;
  // The else matters: a second plain if would turn the new "C" straight back into "NC".
  if (petitioner.str() == "NC")
    petitioner = "C";
  else if (petitioner.str() == "C")
    petitioner = "NC";
  for (const AnyParentPair& pair : parent::pairs())
    std::visit([&p](const auto* one) { exchange(p, *one); }, pair);
  p.Form5.calc();
  p.Form5.calc();
}

}  // namespace brm
