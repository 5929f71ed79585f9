// Section IV of Worksheet Form 1, joint physical care with its Petitioner and Respondent
// columns, and the split custody summary of the second worksheet of a pair.

#include "app/program.h"
#include "common/rtf_builder.h"
#include "documents/worksheet1/worksheet1.h"

namespace brm {

void sharedCareSection(Program&, common::RtfBuilder&) {}

void splitSummary(Program&, common::RtfBuilder&) {}

}  // namespace brm
