/*
 * Sorts a filing status text by its first two letters; an empty one is Single.
 */
#include "engine/parent_fields.h"

namespace brm {

Filing filingOf(const forms::ComboBox& box) {
  const std::string& t = box.text();
  if (t.compare(0, 2, "He") == 0) return Filing::HeadOfHouse;
  if (t.compare(0, 2, "Ma") == 0) return Filing::MarriedSeparated;
  return Filing::Single;
}

}  // namespace brm
