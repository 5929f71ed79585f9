#include "richtext/text_control.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "richtext/page_layout.h"
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"

namespace richtext {

namespace {

Document emptyDocument() {
  Document doc;
  doc.paragraphs.emplace_back();
  return doc;
}

class PrintJob : public platform::RichTextPrintJob {
 public:
  PrintJob(const TextControl& control, std::unique_ptr<QPrinter> printer)
      : control_(control), printer_(std::move(printer)) {}

  bool begin() { return painter_.begin(printer_.get()); }

  platform::RichTextResult printPage(int page) override {
    if (!painter_.isActive()) return {false, "the print job has ended"};
    if (page < 1 || page > control_.pageCount()) {
      return {false, "there is no page " + std::to_string(page)};
    }
    if (pages_ > 0 && !printer_->newPage()) return {false, "the printer refused a new page"};
    painter_.save();
    const double scale = printer_->resolution() / 1440.0;
    painter_.scale(scale, scale);
    control_.paintPage(painter_, page);
    painter_.restore();
    ++pages_;
    return {};
  }

  platform::RichTextResult finish() override {
    if (!painter_.isActive()) return {false, "the print job has ended"};
    if (!painter_.end()) return {false, "the printer did not take the job"};
    return {};
  }

 private:
  const TextControl& control_;
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  int pages_ = 0;
};

std::unique_ptr<QPrinter> letterPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setFullPage(true);
  printer->setPageLayout(
      QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  return printer;
}

std::unique_ptr<platform::RichTextPrintJob> startJob(const TextControl& control,
                                                     std::unique_ptr<QPrinter> printer,
                                                     const std::string& where,
                                                     platform::RichTextResult& error) {
  auto job = std::make_unique<PrintJob>(control, std::move(printer));
  if (!job->begin()) {
    error = {false, "cannot print on " + where};
    return nullptr;
  }
  error = {};
  return job;
}

}  // namespace

TextControl::TextControl(platform::Clipboard* clipboard)
    : clipboard_(clipboard), doc_(emptyDocument()) {}

TextControl::~TextControl() = default;

void TextControl::changed() { layout_.reset(); }

const PageLayout& TextControl::layout() const {
  if (!layout_) layout_ = std::make_unique<PageLayout>(doc_);
  return *layout_;
}

void TextControl::clear() {
  doc_ = emptyDocument();
  selStart_ = selLength_ = 0;
  insertionFont_.reset();
  changed();
}

platform::RichTextResult TextControl::loadRtf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {false, "cannot open " + path + ": " + std::strerror(errno)};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return {false, "cannot read " + path};
  ReadResult read = readRtf(bytes.str());
  if (!read.ok) return {false, path + ": " + read.message};
  doc_ = std::move(read.document);
  selStart_ = selLength_ = 0;
  insertionFont_.reset();
  changed();
  return {};
}

platform::RichTextResult TextControl::saveRtf(const std::string& path) const {
  // Written beside the old file and renamed over it, so the file is never half-written.
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) {
    return {false, "cannot write " + path + ": " + file.errorString().toStdString()};
  }
  const std::string rtf = writeRtf(doc_);
  if (file.write(rtf.data(), static_cast<qint64>(rtf.size())) != static_cast<qint64>(rtf.size()) ||
      !file.commit()) {
    return {false, "cannot write " + path + ": " + file.errorString().toStdString()};
  }
  return {};
}

std::string TextControl::text() const { return plainText(doc_); }

CharFormat TextControl::formatAtSelection() const {
  int pos = 0;
  for (const Paragraph& p : doc_.paragraphs) {
    for (const Run& r : p.runs) {
      const int size = static_cast<int>(r.text.size());
      if (selStart_ < pos + size) return r.format;
      pos += size;
    }
    if (selStart_ <= pos) return p.mark;
    ++pos;
  }
  return doc_.paragraphs.back().mark;
}

std::string TextControl::fontName() const {
  return insertionFont_ ? *insertionFont_ : formatAtSelection().font;
}

bool TextControl::setFontName(const std::string& name) {
  if (name.empty()) return false;
  if (selLength_ == 0) {
    insertionFont_ = name;
    return true;
  }
  applyFormat(doc_, selStart_, selLength_, [&](CharFormat& f) { f.font = name; });
  changed();
  return true;
}

bool TextControl::setFontSize(double points) {
  if (!(points >= 1 && points <= 1638)) return false;
  if (selLength_ == 0) return true;  // the insertion point only: nothing shown changes
  const int halfPoints = static_cast<int>(points * 2 + 0.5);
  applyFormat(doc_, selStart_, selLength_, [&](CharFormat& f) { f.halfPoints = halfPoints; });
  changed();
  return true;
}

bool TextControl::fontDialog() {
  if (!fontDialog_) return false;
  std::string font = fontName();
  double points = formatAtSelection().halfPoints / 2.0;
  if (!fontDialog_(font, points)) return false;
  return setFontName(font) && setFontSize(points);
}

bool TextControl::setZoom(int percent) {
  if (percent < 10 || percent > 400) return false;
  zoom_ = percent;
  return true;
}

void TextControl::setSelection(int start, int length) {
  const int size = textLength(doc_);
  selStart_ = std::clamp(start, 0, size);
  selLength_ = std::clamp(length, 0, size - selStart_);
  insertionFont_.reset();
}

void TextControl::selectAll() { setSelection(0, textLength(doc_)); }

bool TextControl::copy() {
  if (clipboard_ == nullptr || selLength_ == 0) return false;
  Document part = slice(doc_, selStart_, selLength_);
  clipboard_->setRtf(writeRtf(part), plainText(part));
  return true;
}

int TextControl::pageCount() const { return layout().pageCount(); }

void TextControl::paintPage(QPainter& painter, int page) const {
  layout().paintPage(painter, page);
}

std::unique_ptr<platform::RichTextPrintJob> TextControl::startPrintJob(
    const std::string& printerName, platform::RichTextResult& error) {
  const QPrinterInfo info = printerName.empty()
                                ? QPrinterInfo::defaultPrinter()
                                : QPrinterInfo::printerInfo(QString::fromStdString(printerName));
  if (info.isNull()) {
    error = {false, printerName.empty() ? std::string("there is no default printer")
                                        : "there is no printer named " + printerName};
    return nullptr;
  }
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  printer->setFullPage(true);
  printer->setPageLayout(
      QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  return startJob(*this, std::move(printer), "the printer " + info.printerName().toStdString(),
                  error);
}

std::unique_ptr<platform::RichTextPrintJob> TextControl::startPdfJob(
    const std::string& path, platform::RichTextResult& error) {
  auto printer = letterPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(path));
  return startJob(*this, std::move(printer), path, error);
}

bool TextControl::resize(int widthTwips, int heightTwips) {
  if (widthTwips < 0 || heightTwips < 0) return false;
  width_ = widthTwips;
  height_ = heightTwips;
  return true;
}

}  // namespace richtext
