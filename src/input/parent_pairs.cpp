/*
 * Expands both pair tables into one list of pointers, built on the first call and shared by later
 * ones.
 */
#include "input/parent_pairs.h"

namespace brm::parent {

const std::vector<AnyParentPair>& pairs() {
// The trailing comma separates the list's elements, since the tables put nothing between entries.
#define BRM_CONTROL_PAIR(stem, window, noncustodial, custodial, exchange) AnyParentPair(&stem),
#define BRM_RECORD_PAIR(stem, noncustodial, custodial, exchange) AnyParentPair(&stem),
  static const std::vector<AnyParentPair> all = {BRM_PARENT_CONTROL_PAIRS(BRM_CONTROL_PAIR)
                                                     BRM_PARENT_RECORD_PAIRS(BRM_RECORD_PAIR)};
#undef BRM_CONTROL_PAIR
#undef BRM_RECORD_PAIR
  return all;
}

}  // namespace brm::parent
