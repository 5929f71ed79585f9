#pragma once
// The documents the program makes, listed once: the main screen's document menu and its
// function keys find a document here by its row or key, every other button that starts one
// by its id, and each entry names the generator that builds its text. The road a document
// takes from there (file, preview, word processor) is documents/document_road.h.
//
// Adding a document: give it an id, write its generator (one file under documents/ or its
// subsystem's folder, building text with common::RtfBuilder) and add its entry to
// DocumentList's constructor.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brm {

class Program;

// The documents, by name.
enum class DocumentId {
  Worksheet1,           // "Worksheet Form #1"
  Worksheet2,           // "Worksheet Form #2"
  CoverPage,            // "Cover Page"
  FinancialAffidavit,   // "Financial Affidavit"
  IncomeAffidavit,      // "Altered Financial Affidavit", the income-only one
  Analysis,             // "Analysis"
  ConfidentialityForm,  // "Confidentiality Form"
};

// The twenty-percent mode a document is built in (the preview's menu switches it): on at all,
// and for which parents.
struct TwentyPercentMode {
  bool on = false, custodial = false, noncustodial = false;
};

// What a generator builds its text from: the case (the main screen, the windows that hold
// the case's inputs and the results record, reached through Program; the engine runs on it),
// the mode it is built in and a way to tell the user of a step that failed while the text
// goes on.
struct DocumentContext {
  Program& p;
  std::function<void(const std::string&)> tell;
  TwentyPercentMode twentyPercent;
};

struct Document {
  DocumentId id = DocumentId::Worksheet1;
  // Names the document to the user: "Worksheet Form #1".
  std::string title;
  // The row of the main screen's document menu that starts it; -1 for none.
  int menuRow = -1;
  // The main screen's function key that starts it (forms::key::F9); 0 for none.
  int key = 0;
  // The temporary file in the user data folder: "~form1.rtf".
  std::string fileName;
  // The name written instead when the file writer refuses fileName (error 70 or 75), asked
  // for at that moment and tried once; none: the refusal is reported like any failed write.
  std::function<std::string()> fallbackName;
  // The document holds personal data (social security numbers): only its owner may read
  // the file.
  bool personal = false;
  // The start of its failure message, followed by the error number, ", " and the step:
  // "An error occured generating Worksheet Form #1.  Error code: ".
  std::string errorMessage;
  // Whether a document the preview cannot load goes to the word processor (true) or is
  // reported with the failure message.
  bool handOffWhenLoadFails = true;
  // The preview writes the document back over its file, in its own RTF, before it shows it,
  // so that the word processor gets what the preview shows.
  bool savedBackByPreview = false;
  // Why the document is not made now, as the message shown instead; nothing when it may be
  // made. The road asks first: a refused document runs nothing and writes nothing.
  std::function<std::optional<std::string>(const DocumentContext&)> refusal;
  // The calculation the text is built on; the road runs it right before the generator.
  std::function<void(Program&)> calculation;
  // The generator: builds the text from its context with common::RtfBuilder, sets the
  // results record's document values and returns the RTF; nothing when it stopped on its
  // own. It shows no message itself and reads no window but the case's: the preview's mode
  // comes in its context. A failure at one of
  // its numbered steps is thrown as a DocumentFailure (document_road.h).
  std::function<std::optional<std::string>(DocumentContext&)> build;
};

struct DocumentList {
  // Every document whose generator is built, in the order of the document menu.
  DocumentList();

  const Document* atMenuRow(int row) const;
  const Document* forKey(int keyCode) const;
  // The first document listed under `id`; nothing when none is.
  const Document* find(DocumentId id) const;

  std::vector<Document> documents;
};

}  // namespace brm
