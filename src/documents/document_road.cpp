#include "documents/document_road.h"

#include "app/program.h"
#include "app/side_programs.h"
#include "common/error.h"
#include "common/rtf_builder.h"
#include "common/text_file.h"

namespace brm {

namespace {

// The error number of a file the preview could not load, as the message prints it.
constexpr int kCannotLoad = 75;

}  // namespace

void documentError(Program& p, const Document& d, int error, int step) {
  p.msgbox(d.errorMessage + std::to_string(error) + ", " + std::to_string(step));
}

void produceDocument(Program& p, const Document& d) {
  if (!d.build) return;
  if (std::optional<std::string> text = d.build(p)) showDocument(p, d, *text);
}

void showDocument(Program& p, const Document& d, const std::string& text) {
  const std::string path = p.Form1.userp + d.fileName;
  try {
    common::writeBytes(path, common::rtfFileBytes(text), d.personal);
  } catch (const common::Error& e) {
    documentError(p, d, e.number(), kWriteStep);
    return;
  }
  Form8::Shown shown = p.Form8.previewfile(d.fileName);
  if (shown == Form8::Shown::Yes) return;
  if (shown == Form8::Shown::NotLoaded && !d.handOffWhenLoadFails) {
    documentError(p, d, kCannotLoad, kLoadStep);
    return;
  }
  // The file on disk is the one just written: the word processor may have it.
  if (!startSideProgram(p, "brm-wp.exe", {path}))
    documentError(p, d, common::kFileNotFound, kHandOffStep);
}

}  // namespace brm
