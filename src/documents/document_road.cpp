/*
 * Builds a document's text, writes it to disk and gets it in front of the user. buildDocument
 * returns the text or nothing, and showDocument starts only from a text. Generator failures travel
 * as DocumentFailure exceptions and write failures as returned errors; both end in documentError,
 * which prints the error number and the step.
 */
#include "documents/document_road.h"

#include <ctime>
#include <exception>
#include <optional>

#include "app/program.h"
#include "common/error.h"
#include "common/rtf_builder.h"
#include "common/text_file.h"
#include "desktop/word_processor.h"
#include "preview/preview_window.h"

namespace brm {

namespace {

// The error number of a file the preview could not load, as the message prints it.
constexpr int kCannotLoad = 75;

// Writes the document's text under `name`; the file writer's error when it cannot.
std::optional<common::Error> writeDocument(const std::string& path, const Document& d,
                                           const std::string& text) {
  // The exception becomes a return value so that showDocument can look at the number and try a
  // second name before it reports anything.
  try {
    common::writeBytes(path, common::rtfFileBytes(text), d.personal);
  } catch (const common::Error& e) {
    return e;
  }
  return std::nullopt;
}

// Just these two numbers lead to the fallback name; a write that fails with another one is
// reported at once.
bool refused(const common::Error& e) {
  return e.number() == common::kPermissionDenied || e.number() == common::kPathAccessError;
}

}  // namespace

std::string timeOfDayStamp(int hour, int minute, int second) {
  auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  // Hours 0 and 12 both leave remainder 0 and are written as 12; 14 gives 2.
  const int clockHour = hour % 12 == 0 ? 12 : hour % 12;
  return std::to_string(clockHour) + "-" + twoDigits(minute) + "-" + twoDigits(second) +
         (hour < 12 ? "AM" : "PM");
}

std::string timeOfDayStampNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return timeOfDayStamp(local.tm_hour, local.tm_min, local.tm_sec);
}

void documentError(Program& p, const Document& d, int error, int step) {
  p.msgbox(d.errorMessage + std::to_string(error) + ", " + std::to_string(step));
}

void rethrowAtStep(int step) {
  // The bare throw raises the exception in flight again so that the handlers below can sort it by
  // type. Outside a catch block there is none, and the program would terminate. DocumentFailure
  // has to come first: it derives from common::Error, and the next handler would replace its inner
  // step with this one.
  try {
    throw;
  } catch (const DocumentFailure&) {
    throw;
  } catch (const common::Error& e) {
    throw DocumentFailure(e.number(), step, e.what());
  } catch (const std::exception& e) {
    throw DocumentFailure(common::kInvalidCall, step, e.what());
  }
}

DocumentContext documentContext(Program& p) {
  const Form8& preview = p.Form8;
  return {p,
          [&p](const std::string& message) { p.msgbox(message); },
          {preview.twentypercent > 0, preview.twentypercentc.num() == 1,
           preview.twentypercentnc.num() == 1}};
}

std::optional<std::string> buildDocument(Program& p, const Document& d) {
  if (!d.build) return std::nullopt;
  DocumentContext context = documentContext(p);
  if (d.refusal) {
    if (std::optional<std::string> why = d.refusal(context)) {
      p.msgbox(*why);
      return std::nullopt;
    }
  }
  if (d.calculation) d.calculation(p);
  // DocumentFailure is the one type caught here, so a generator passes its other exceptions
  // through rethrowAtStep to have them shown as the document's message.
  try {
    return d.build(context);
  } catch (const DocumentFailure& failure) {
    documentError(p, d, failure.number(), failure.step());
    return std::nullopt;
  }
}

std::optional<std::string> buildDocument(Program& p, DocumentId id) {
  const Document* d = p.documents.find(id);
  return d ? buildDocument(p, *d) : std::nullopt;
}

void produceDocument(Program& p, const Document& d) {
  if (std::optional<std::string> text = buildDocument(p, d)) showDocument(p, d, *text);
}

void produceDocument(Program& p, DocumentId id) {
  if (const Document* d = p.documents.find(id)) produceDocument(p, *d);
}

void showDocument(Program& p, const Document& d, const std::string& text) {
  std::string name = d.fileName;
  std::optional<common::Error> failed = writeDocument(p.userp + name, d, text);
  if (failed && refused(*failed) && d.fallbackName) {
    // The new name replaces the old one, so the path and the preview below use the file that was
    // really written.
    name = d.fallbackName();
    failed = writeDocument(p.userp + name, d, text);
  }
  if (failed) {
    documentError(p, d, failed->number(), kWriteStep);
    return;
  }
  const std::string path = p.userp + name;
  Form8::Shown shown = p.Form8.previewfile(name, d.savedBackByPreview);
  if (shown == Form8::Shown::Yes) return;
  // NotLoaded is the one outcome handOffWhenLoadFails decides; any other result but Yes goes on to
  // the word processor whatever the flag says.
  if (shown == Form8::Shown::NotLoaded && !d.handOffWhenLoadFails) {
    documentError(p, d, kCannotLoad, kLoadStep);
    return;
  }
  // The file on disk is the one just written: the word processor may have it.
  SidePrograms::HandOff done = p.sidePrograms.openInWordProcessor(path);
  if (done == SidePrograms::HandOff::Started) return;
  // Either kind of failed hand-off shows the document's message with step 557; a missing word
  // processor adds a second message on what to install.
  documentError(p, d, common::kFileNotFound, kHandOffStep);
  if (done == SidePrograms::HandOff::NoWordProcessor) p.msgbox(kNoWordProcessor);
}

}  // namespace brm
