#pragma once

// Reads the RTF our documents and templates are written in. Words outside that subset are
// skipped, so a foreign RTF file still shows its text.

#include <string>
#include <string_view>

#include "richtext/rtf_document.h"

namespace richtext {

struct ReadResult {
  bool ok = false;
  std::string message;  // on failure, e.g. "line 1: not an RTF file (no {\rtf at the start)"
  Document document;
};

// Bytes of an RTF file (Windows-1252 where not escaped). Never throws on bad input: text
// that is not RTF fails, damaged RTF (unclosed groups, a cut-off end) gives what was read.
ReadResult readRtf(std::string_view bytes);

}  // namespace richtext
