#pragma once

// The preview's rich-text control on QtGui: the RTF reader's document, laid out by
// PageLayout, printed page by page on a paged paint device: a PDF file of its own, or a
// printer that the installed opener opens (richtext/printers.h, QtPrintSupport, which the
// control itself does without). The Qt shell draws its pages with paintPage().
// Layout needs the font database: a QGuiApplication must exist while it is used.

#include <QPagedPaintDevice>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/clipboard.h"
#include "platform/rich_text_control.h"
#include "richtext/rtf_document.h"

class QPainter;

namespace richtext {

class PageLayout;
class PageCanvas;

class TextControl : public platform::RichTextControl {
 public:
  // The user's font choice; the dialog gets the current one and returns false on cancel.
  using FontDialog = std::function<bool(std::string& font, double& points)>;
  // Opens the printer named `printerName` (empty: the system's default) as a device of
  // US Letter pages at a known resolution; null with `error` saying why it cannot.
  using PrinterOpener = std::function<std::unique_ptr<QPagedPaintDevice>(
      const std::string& printerName, std::string& error)>;

  // `clipboard` may be null: copy() then fails.
  explicit TextControl(platform::Clipboard* clipboard);
  ~TextControl() override;

  void clear() override;
  platform::RichTextResult loadRtf(const std::string& path) override;
  platform::RichTextResult saveRtf(const std::string& path) const override;
  std::string text() const override;

  std::string fontName() const override;
  bool setFontName(const std::string& name) override;
  bool setFontSize(double points) override;
  bool fontDialog() override;
  void setFontDialog(FontDialog dialog) { fontDialog_ = std::move(dialog); }
  void setPrinterOpener(PrinterOpener opener) { printerOpener_ = std::move(opener); }

  int zoom() const override { return zoom_; }
  bool setZoom(int percent) override;

  void setSelection(int start, int length) override;
  void selectAll() override;
  int selectionStart() const override { return selStart_; }
  int selectionLength() const override { return selLength_; }
  bool copy() override;

  int pageCount() const override;
  std::unique_ptr<platform::RichTextPrintJob> startPrintJob(
      const std::string& printerName, platform::RichTextResult& error) override;
  // The same job written to a PDF file instead of a printer.
  std::unique_ptr<platform::RichTextPrintJob> startPdfJob(const std::string& path,
                                                          platform::RichTextResult& error);

  bool resize(int widthTwips, int heightTwips) override;
  int width() const override { return width_; }
  int height() const override { return height_; }

  // Paints page `page` (from 1) in twips, (0, 0) at its top left corner.
  void paintPage(QPainter& painter, int page) const;
  void drawPage(PageCanvas& canvas, int page) const;
  const Document& document() const { return doc_; }

 private:
  const PageLayout& layout() const;
  CharFormat formatAtSelection() const;
  void changed();

  platform::Clipboard* clipboard_;
  Document doc_;
  mutable std::unique_ptr<PageLayout> layout_;
  int selStart_ = 0;
  int selLength_ = 0;
  std::optional<std::string> insertionFont_;
  int zoom_ = 100;
  int width_ = 0;
  int height_ = 0;
  FontDialog fontDialog_;
  PrinterOpener printerOpener_;
};

}  // namespace richtext
