#pragma once
// The documents the program makes, listed once: the main screen's document menu, its
// function keys and every other button that starts a document find it here, and each entry
// names the generator that builds its text. The road a built document takes from there (file,
// preview, word processor) is documents/document_road.h.
//
// Adding a document: write its generator (one file under documents/ or its subsystem's
// folder, building text with common::RtfBuilder) and add its entry to DocumentList's
// constructor.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brm {

class Program;

struct Document {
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
  // Builds the text: runs the engine as the document needs, sets the results record's
  // document values and returns the RTF. Nothing when it stopped on its own (a refusal or
  // its own message was shown, or it is a menu row's action with no document to show). A
  // failure at one of its numbered steps is thrown as a DocumentFailure (document_road.h).
  std::function<std::optional<std::string>(Program&)> build;
};

struct DocumentList {
  // Every document whose generator is built, in the order of the document menu.
  DocumentList();

  const Document* atMenuRow(int row) const;
  const Document* forKey(int keyCode) const;
  // The document of that title, for the commands outside the menu that start one.
  const Document* titled(const std::string& title) const;

  std::vector<Document> documents;
};

}  // namespace brm
