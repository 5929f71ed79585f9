#pragma once
// Form8: the document preview window. Every document arrives here through previewfile; the
// window shows it in the rich-text control of the platform services, prints it, hands it to
// the word processor or copies it, and goes back to the main screen.
//
// Data flow: a generator's text -> the road (documents/document_road.h) writes the file ->
// previewfile loads it into the control, names it in the caption, shows the window ->
// its commands read the control (pages, text) and the caption (the file's name).
// brmtxfont.txt -> font name and zoom on loading and each activation; the zoom commands and
// the font commands write it back. brm-viewsize.txt -> the window's place on loading;
// closing writes it back.
// The "20%" menu -> twentypercentnc / twentypercentc -> calc runs twentycalc -> the tax
// override boxes of Form11 -> the ordinary override rule in calc. The overrides typed there
// wait in typedOverrides while the mode holds the boxes.

#include <array>
#include <string>

#include "common/variant.h"
#include "engine/twenty.h"
#include "forms/forms.h"

namespace platform {
class RichTextControl;
}

namespace brm {

class Program;

struct Form8 : forms::Form {
  explicit Form8(Program& program);
  Program& p;

  // 1 while the twenty-percent mode is on for the noncustodial, the custodial parent.
  common::Variant twentypercentnc, twentypercentc;
  // Above 0 while the twenty-percent mode is on at all.
  common::Variant twentypercent;
  // The tax overrides the user had typed for each parent (noncustodial first) when the mode
  // went on; they come back when it goes off.
  std::array<TaxOverrides, 2> typedOverrides;

  // The caption names the document shown: kCaptionPrefix and its file name.
  static constexpr const char* kCaptionPrefix = "PREVIEW - ";

  enum class Shown { Yes, NotEmptied, NotLoaded, NotSavedBack };
  // Shows the file `name` of the user data folder ("~form2.rtf"): empties the control
  // (loading the window first when needed), loads the file, names it in the caption and
  // shows the window. NotEmptied when the control cannot be reached, NotLoaded when it
  // refuses the file; the window is then left as it was. With `saveBack` the control writes
  // its content over the file before the window shows (NotSavedBack when it cannot; the
  // window is not shown then).
  Shown previewfile(const std::string& name, bool saveBack = false);

  // The rich-text control that shows the document; null when there is none.
  platform::RichTextControl* control() const;

  // The document's pages, drawn by the rich-text control.
  forms::PageArea TXTextControl1{*this, "TXTextControl1"};

  // The menu bar, left to right.
  forms::MenuItem menuprint{*this, "menuprint", "  Print  "};
  forms::MenuItem menuselectprinter{*this, "menuselectprinter", "  Select Printer  "};
  forms::MenuItem print{*this, "print", "  Edit in Word Processor  "};
  forms::MenuItem Zoomin{*this, "Zoomin", "  Zoom In  "};
  forms::MenuItem Zoomout{*this, "Zoomout", "  Zoom Out  "};
  forms::MenuItem options{*this, "options", "  Options  "};
  forms::MenuItem menufontforviewing{options, "menufontforviewing", "Font For Viewing"};
  forms::MenuItem menudefaultfont{options, "menudefaultfont", "Default Font"};
  forms::MenuItem copytoclipboard{options, "copytoclipboard", "Copy to Clipboard"};
  forms::MenuItem clearclipboard{options, "clearclipboard", "Empty and Clear the Clipboard"};
  forms::MenuItem Exit{*this, "Exit", "  RETURN  "};
  // The extra tools; "20%" is ticked while its mode is on.
  forms::MenuItem deb{*this, "deb", "."};
  forms::MenuItem twenty{deb, "twenty", "20%"};
  forms::MenuItem d{deb, "d", "Altered Financial Affidavit"};
  forms::MenuItem percentagefacts{deb, "percentagefacts", "Income Beyond the Guidelines"};

  // The menu commands.
  void printDocument();        // "  Print  ": every page, in order, in one job
  void selectPrinter();        // "  Select Printer  ": the printer choice window
  void editInWordProcessor();  // "  Edit in Word Processor  ": offers to save the case first
  void zoomIn();
  void zoomOut();
  void fontForViewing();  // the font dialog, for the whole document
  void defaultFont();     // the whole document in Times New Roman, its sizes kept
  void copyToClipboard();
  void clearClipboard();
  void returnToMainScreen();  // "  RETURN  "
  // "20%": switches the twenty-percent mode on (asking for which parents) or off, and shows
  // Worksheet Form 2 built under it.
  void twentyPercent();
  // "Altered Financial Affidavit": the income-only affidavit in place of the document shown.
  void alteredAffidavit();
  // "Income Beyond the Guidelines": the guideline percentage applied to the whole combined
  // income above the schedule's top, compared with the guideline support.
  void incomeBeyondGuidelines();

  // Ctrl+Alt+F9: the document to the word processor at once, asking nothing.
  void handOffAtOnce();

 private:
  // What the menu bar and the borders take of the window's size (twips): the page area fills
  // the rest, as laid out and at each resizing.
  static constexpr int kWidthTaken = 230, kHeightTaken = 1030;

  void layOut();
  void loading();
  void activated();
  void resized();
  void closing();
  // Applies the font name and zoom of brmtxfont.txt; a file that cannot be read is written
  // anew with the defaults, which are not applied then.
  enum class ViewFontApplied { Yes, Unreadable, Refused };
  ViewFontApplied applyViewFont();
  void keepOnScreen();
  void placeAtDefault();
  // Writes brmtxfont.txt with the control's font name (or `font`) and zoom.
  void storeViewFont(const std::string& font = "");
  // Hands the file `name` of the user data folder to the word processor; when it cannot
  // start, the main screen comes back and says so.
  void handOff(const std::string& name);
  void showMainScreen();
  // The twenty-percent mode off: the typed overrides back, the case and Worksheet Form 2
  // recomputed.
  void twentyPercentOff();
  void showWorksheet2();
};

}  // namespace brm
