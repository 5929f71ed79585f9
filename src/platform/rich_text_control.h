#pragma once

// The preview's rich-text control: it holds one RTF document laid out on US Letter pages, and
// offers what the preview window needs (empty, load, font, zoom, selection, page count, print,
// copy, save). The Qt implementation lives in richtext/; tests of the preview use a fake.

#include <memory>
#include <string>

namespace platform {

// Outcome of an operation that can fail; `message` says why, for example
// "cannot open /home/u/2009BRMConfig/~form1.rtf: No such file or directory".
struct RichTextResult {
  bool ok = true;
  std::string message;
};

// One print job on one printer: the pages go out in the order they are printed, and the job
// holds exactly those pages.
struct RichTextPrintJob {
  virtual ~RichTextPrintJob() = default;
  // Renders page `page` (from 1) as the job's next sheet.
  virtual RichTextResult printPage(int page) = 0;
  // Ends the job; nothing is sent after it.
  virtual RichTextResult finish() = 0;
};

class RichTextControl {
 public:
  virtual ~RichTextControl() = default;

  // Empties the document (the preview's "set its text to the empty text").
  virtual void clear() = 0;
  // Replaces the content with the RTF file at `path`. A file that is not RTF fails with a
  // message; damaged RTF (unknown words, unclosed groups, a cut-off end) shows what it can.
  virtual RichTextResult loadRtf(const std::string& path) = 0;
  // Writes the content as RTF, replacing `path` as a whole.
  virtual RichTextResult saveRtf(const std::string& path) const = 0;

  // The plain text, UTF-8: "\n" between paragraphs and for line breaks, "\t" for tabs.
  // Selection positions count the characters (code points) of this text.
  virtual std::string text() const = 0;

  // The font name at the selection, e.g. "Times New Roman".
  virtual std::string fontName() const = 0;
  // Applies a font name or a size in points to the selection (with an empty selection, to
  // the insertion point only). Returns false when the value is refused (an empty name, a size
  // out of 1..1638).
  virtual bool setFontName(const std::string& name) = 0;
  virtual bool setFontSize(double points) = 0;
  // Lets the user choose a font for the selection; false when there is no dialog or the
  // user cancelled.
  virtual bool fontDialog() = 0;

  // The viewing zoom in percent; values outside 10..400 are refused (false).
  virtual int zoom() const = 0;
  virtual bool setZoom(int percent) = 0;

  virtual void setSelection(int start, int length) = 0;
  virtual void selectAll() = 0;
  virtual int selectionStart() const = 0;
  virtual int selectionLength() const = 0;

  // Puts the selection on the clipboard as RTF and as plain text; false with nothing selected.
  virtual bool copy() = 0;

  // Pages of the document as printed (the screen shows the same pages); at least 1.
  virtual int pageCount() const = 0;
  // Opens a job on the printer named `printerName` (as the printing service names it; empty
  // means the system's default printer). Null with `error` set when the printer cannot be used.
  virtual std::unique_ptr<RichTextPrintJob> startPrintJob(const std::string& printerName,
                                                          RichTextResult& error) = 0;

  // Size of the control in twips; negative sizes are refused (false) and change nothing.
  virtual bool resize(int widthTwips, int heightTwips) = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
};

}  // namespace platform
