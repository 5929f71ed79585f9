#pragma once
// The road every document takes, from the request to the preview:
//
//   a request by id, menu row or key -> the document's refusal (a message, and nothing
//   runs) -> its calculation -> its generator (Document::build) on a DocumentContext ->
//   RTF text -> written whole to the user data folder (owner-only for personal data) -> the
//   preview loads and shows it (Form8::previewfile) -> when the preview cannot take it, the
//   word processor gets the file just written.
//
// A generator's failure at a numbered step is shown as the document's failure message, and
// nothing is written.
// A file that could not be written is never handed on: the user sees the document's own
// failure message instead, so no older file of the same name is shown as this one. A
// document with a fallback name is written once more under that name when its own file is
// refused (an older copy still open elsewhere, made read-only), and shown under it.

#include <optional>
#include <string>

#include "common/error.h"
#include "documents/document_list.h"

namespace brm {

class Program;

// The step numbers the failure messages name.
inline constexpr int kWriteStep = 555;    // writing the file
inline constexpr int kPreviewStep = 556;  // showing it in the preview
inline constexpr int kLoadStep = 5566;    // loading it, for a document that reports it
inline constexpr int kHandOffStep = 557;  // handing it to the word processor

// A generator's failure at one of its numbered steps: the road shows the document's failure
// message with the error number and that step, and nothing is written or shown.
class DocumentFailure : public common::Error {
 public:
  DocumentFailure(int number, int step, const std::string& what)
      : common::Error(number, what), step_(step) {}
  int step() const { return step_; }

 private:
  int step_;
};

// Inside a catch block of a generator: the exception being handled, thrown on as a
// DocumentFailure at `step`, the error's number kept (kInvalidCall for an exception without
// one); a DocumentFailure goes on as it is.
[[noreturn]] void rethrowAtStep(int step);

// The context the road builds a document in: the case of `p`, told through message boxes, in
// the twenty-percent mode of the preview.
DocumentContext documentContext(Program& p);

// The document's text as the road builds it before writing it: its refusal, its calculation,
// its generator. A refusal or a DocumentFailure is shown; either gives nothing.
std::optional<std::string> buildDocument(Program& p, const Document& d);
// The same for the document listed under `id`; nothing when none is.
std::optional<std::string> buildDocument(Program& p, DocumentId id);

// Builds the document and, when that gives a text, shows it.
void produceDocument(Program& p, const Document& d);
// The same for the document listed under `id`; nothing when none is.
void produceDocument(Program& p, DocumentId id);

// Writes `text` to the document's file (the Windows-1252 bytes and one more CR LF) and
// shows it in the preview, falling back on the word processor as above.
void showDocument(Program& p, const Document& d, const std::string& text);

// The time of day as a file name carries it: a 12-hour clock, the hour without a leading
// zero, "-" between the parts, then "AM" or "PM". 14:05:09 -> "2-05-09PM",
// 0:30:00 -> "12-30-00AM".
std::string timeOfDayStamp(int hour, int minute, int second);
// timeOfDayStamp of the local time now.
std::string timeOfDayStampNow();

// The document's failure message, OK only: "An error occured generating Worksheet Form #1.
// Error code: 75, 555".
void documentError(Program& p, const Document& d, int error, int step);

}  // namespace brm
