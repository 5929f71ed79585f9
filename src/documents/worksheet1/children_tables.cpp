// Section VI of Worksheet Form 1: the obligation as the number of support children
// changes, one engine run per row.

#include "app/program.h"
#include "common/rtf_builder.h"
#include "documents/worksheet1/worksheet1.h"

namespace brm {

void childrenTables(Program&, common::RtfBuilder&) {}

}  // namespace brm
