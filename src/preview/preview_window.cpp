#include "preview/preview_window.h"

#include "app/program.h"
#include "common/trim.h"
#include "desktop/word_processor.h"
#include "input/main_screen.h"
#include "platform/rich_text_control.h"
#include "preview/preview_settings.h"
#include "preview/printer_window.h"

namespace brm {

namespace {

constexpr int kDefaultPoints = 10;

}  // namespace

Form8::Form8(Program& program) : forms::Form(program.desktop, "Form8"), p(program) {
  layOut();
  // The window sees keys first: Esc, Ctrl+Home and Ctrl+Alt+F9 work while the pages have the
  // focus.
  keyPreview = true;
  TXTextControl1.document = p.svc.richText;

  menuprint.Click = [this] { printDocument(); };
  menuselectprinter.Click = [this] { selectPrinter(); };
  print.Click = [this] { editInWordProcessor(); };
  Zoomin.Click = [this] { zoomIn(); };
  Zoomout.Click = [this] { zoomOut(); };
  menufontforviewing.Click = [this] { fontForViewing(); };
  menudefaultfont.Click = [this] { defaultFont(); };
  copytoclipboard.Click = [this] { copyToClipboard(); };
  clearclipboard.Click = [this] { clearClipboard(); };
  Exit.Click = [this] { returnToMainScreen(); };
  twenty.Click = [this] { twentyPercent(); };
  d.Click = [this] { alteredAffidavit(); };
  percentagefacts.Click = [this] { incomeBeyondGuidelines(); };

  Load = [this] { loading(); };
  Activate = [this] { activated(); };
  Deactivate = [this] {
    // Another of the program's windows took over while the main screen is hidden: the
    // user must not be left without it. The preview's own printer choice is no other
    // window: the main screen taking over would close it at once.
    if (p.desktop.activeForm() == &p.Form13) return;
    if (!p.Form1.visible()) p.Form1.show();
  };
  Resize = [this] { resized(); };
  KeyPress = [this](int& keyAscii) {
    if (keyAscii != forms::key::Escape) return;
    keyAscii = 0;
    returnToMainScreen();
  };
  KeyDown = [this](int& keyCode, int shift) {
    if (keyCode == forms::key::F9 && shift == (forms::key::CtrlMask | forms::key::AltMask))
      handOffAtOnce();
    if (keyCode == forms::key::Home && shift == forms::key::CtrlMask) TXTextControl1.showStart();
  };
  Unload = [this](int&) { closing(); };
}

platform::RichTextControl* Form8::control() const { return p.svc.richText; }

Form8::Shown Form8::previewfile(const std::string& name, bool saveBack) {
  load();
  platform::RichTextControl* c = control();
  if (!c) return Shown::NotEmptied;
  c->clear();
  const std::string path = p.userp + name;
  if (!c->loadRtf(path).ok) return Shown::NotLoaded;
  // A new document starts at its first page, wherever the last one was scrolled to.
  TXTextControl1.showStart();
  caption = kCaptionPrefix + name;
  userWindowState(Normal);
  if (saveBack && !c->saveRtf(path).ok) return Shown::NotSavedBack;
  show();
  return Shown::Yes;
}

// ---- Loading, activation, size and closing

void Form8::placeAtDefault() {
  Placement w = defaultPlacement(p.svc.screen.height());
  move(w.left, w.top, w.width, w.height);
}

void Form8::keepOnScreen() {
  Placement w =
      keptOnScreen({left, top, width, height}, p.svc.screen.width(), p.svc.screen.height());
  move(w.left, w.top, w.width, w.height);
}

void Form8::loading() {
  TXTextControl1.document = control();
  std::optional<Placement> stored = readPlacement(p.userp);
  if (!stored) {
    // The font and zoom come with the activation.
    placeAtDefault();
    return;
  }
  move(stored->left, stored->top, stored->width, stored->height);
  p.Form13.unload();
  if (applyViewFont() == ViewFontApplied::Refused) {
    // As with a placement that cannot be read; the activation tries the font again.
    placeAtDefault();
    return;
  }
  keepOnScreen();
}

Form8::ViewFontApplied Form8::applyViewFont() {
  std::optional<ViewFont> view = readViewFont(p.userp);
  if (!view) {
    writeViewFont(p.userp, {kDefaultViewFont, kDefaultViewZoom});
    return ViewFontApplied::Unreadable;
  }
  platform::RichTextControl* c = control();
  if (!c || !c->setFontName(view->font) || !c->setZoom(view->zoom)) return ViewFontApplied::Refused;
  return ViewFontApplied::Yes;
}

void Form8::activated() {
  p.Form13.unload();
  if (applyViewFont() == ViewFontApplied::Refused) return;
  keepOnScreen();
}

void Form8::resized() {
  // A size the control refuses (a minimised window's) is left alone.
  platform::RichTextControl* c = control();
  if (!c) return;
  int w = width - kWidthTaken, h = height - kHeightTaken;
  if (!c->resize(w, c->height())) return;
  TXTextControl1.width = w;
  if (!c->resize(w, h)) return;
  TXTextControl1.height = h;
}

void Form8::closing() {
  // Closing is never refused; a failing step ends the steps.
  forms::CheckBox& shared = p.Form1.Check17;
  if (shared.value() == 1) {
    // Recomputes the case with shared physical care after whatever a document changed.
    shared.setValue(0);
    shared.setValue(1);
  }
  if (!p.Form1.visible()) p.Form1.show();
  writePlacement(p.userp, {left, top, width, height});
  if (platform::RichTextControl* c = control()) c->clear();
}

void Form8::showMainScreen() { p.Form1.show(); }

void Form8::returnToMainScreen() {
  showMainScreen();
  unload();
}

// ---- Printing

void Form8::printDocument() {
  // The error numbers the message shows: no printer at all, a printer that fails.
  constexpr int kNoPrinter = 484, kPrinterError = 482, kPrintingStep = 100;
  auto failed = [this](int error) {
    std::string message = std::to_string(error) + " " + std::to_string(kPrintingStep);
    p.msgbox(error == kNoPrinter ? message + "\r\n\r\n" + kNoPrinterInstalled : message);
  };
  platform::RichTextControl* c = control();
  if (p.svc.printers.installed().empty()) return failed(kNoPrinter);
  if (!c) return failed(kPrinterError);
  int pages = c->pageCount();
  platform::RichTextResult result;
  std::unique_ptr<platform::RichTextPrintJob> job =
      c->startPrintJob(p.Form13.currentPrinter, result);
  if (!job) return failed(kPrinterError);
  // One job of exactly the document's pages, in order.
  for (int page = 1; page <= pages; ++page)
    if (!job->printPage(page).ok) return failed(kPrinterError);
  if (!job->finish().ok) failed(kPrinterError);
}

void Form8::selectPrinter() { p.Form13.show(); }

// ---- Zoom and font

void Form8::storeViewFont(const std::string& font) {
  platform::RichTextControl* c = control();
  if (!c) return;
  writeViewFont(p.userp, {font.empty() ? c->fontName() : font, c->zoom()});
}

void Form8::zoomIn() {
  platform::RichTextControl* c = control();
  if (!c) return;
  std::optional<int> next = zoomedIn(c->zoom());
  if (!next || !c->setZoom(*next)) return;
  storeViewFont();
}

void Form8::zoomOut() {
  platform::RichTextControl* c = control();
  if (!c) return;
  std::optional<int> next = zoomedOut(c->zoom());
  if (!next || !c->setZoom(*next)) return;
  storeViewFont();
}

void Form8::fontForViewing() {
  platform::RichTextControl* c = control();
  if (!c) return;
  // The choice applies to the whole document; the size set after it only to the insertion
  // point.
  c->selectAll();
  c->fontDialog();
  c->setSelection(0, 0);
  storeViewFont();
  c->setFontSize(kDefaultPoints);
}

void Form8::defaultFont() {
  platform::RichTextControl* c = control();
  if (!c) return;
  storeViewFont(kDefaultViewFont);
  // The font of the whole document: a selection the user cannot see would change nothing
  // shown. The size, as after Font For Viewing, only where typing would go: the document
  // keeps its own sizes, and its pages break where they did.
  c->selectAll();
  c->setFontName(kDefaultViewFont);
  c->setSelection(0, 0);
  c->setFontSize(kDefaultPoints);
}

// ---- Word processor and clipboard

void Form8::handOff(const std::string& name) {
  using HandOff = SidePrograms::HandOff;
  HandOff done = p.sidePrograms.openInWordProcessor(p.userp + name);
  if (done == HandOff::Started) return;
  showMainScreen();
  p.msgbox(done == HandOff::NoWordProcessor
               ? kNoWordProcessor
               : "The document could not be opened in the word processor.");
}

void Form8::editInWordProcessor() {
  platform::Answer answer = p.msgbox(
      "You may open this document in a word processor however it is important to save your "
      "data in the Brindlemark as a data file.\r\n\r\nWould you like to save your information "
      "to a data file before continuing?\r\n\r\n",
      platform::Buttons::YesNo);
  // The save runs to its end whatever its outcome; the hand-off follows.
  if (answer == platform::Answer::Yes) p.Form1.Command11.press();
  std::string prefix = kCaptionPrefix;
  handOff(caption.size() > prefix.size() ? caption.substr(prefix.size()) : "");
}

void Form8::handOffAtOnce() {
  std::size_t tilde = caption.find('~');
  handOff(common::trimmed(tilde == std::string::npos ? caption : caption.substr(tilde)));
}

void Form8::copyToClipboard() {
  platform::RichTextControl* c = control();
  bool copied = false;
  if (c) {
    c->selectAll();
    copied = c->copy();
    c->setSelection(0, 0);
  }
  if (!copied) {
    p.msgbox("The document could not be copied to the clipboard.");
    return;
  }
  p.msgbox(
      "This document has been copied to the 'clipboard'.  You can paste this document into "
      "another application.\r\n\r\nIf the clipboard holds sensitive financial information, you "
      "should clear the clipboard when no longer needed.");
}

void Form8::clearClipboard() { p.svc.clipboard.clear(); }

}  // namespace brm
