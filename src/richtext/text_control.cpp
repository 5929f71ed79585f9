/*
 * Holds one document with its selection, and lays it out only when pages are asked for. Loading,
 * clearing and formatting change the document and then call changed(), which drops the layout; the
 * next page count or drawing builds a new one. Print and PDF jobs keep no copy: they draw through
 * the control that started them, so it must outlive them and its document should stay unchanged
 * until they finish.
 */
#include "richtext/text_control.h"

#include <QPageLayout>
#include <QPainter>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "richtext/page_layout.h"
#include "richtext/pdf_writer.h"
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"

namespace richtext {

namespace {

// One empty paragraph, not none: textLength then gives 0 and formatAtSelection has a mark to
// return.
Document emptyDocument() {
  Document doc;
  doc.paragraphs.emplace_back();
  return doc;
}

// What every job checks: a page the document has, and no page after the end.
class Job : public platform::RichTextPrintJob {
 public:
  explicit Job(const TextControl& control) : control_(control) {}

  // The checks live here and in finish(), so print() and end() can rely on a running job and an
  // existing page. A refused page does not end the job.
  platform::RichTextResult printPage(int page) final {
    if (ended_) return {false, "the print job has ended"};
    if (page < 1 || page > control_.pageCount()) {
      return {false, "there is no page " + std::to_string(page)};
    }
    return print(page);
  }

  platform::RichTextResult finish() final {
    if (ended_) return {false, "the print job has ended"};
    // Set before end() runs, so a finish that failed cannot be tried again.
    ended_ = true;
    return end();
  }

 protected:
  virtual platform::RichTextResult print(int page) = 0;
  virtual platform::RichTextResult end() = 0;
  const TextControl& control_;

 private:
  bool ended_ = false;
};

// A job on a printer: each page painted on it.
class PrintJob : public Job {
 public:
  PrintJob(const TextControl& control, std::unique_ptr<QPagedPaintDevice> device)
      : Job(control), device_(std::move(device)) {}

  bool begin() { return painter_.begin(device_.get()); }

 private:
  platform::RichTextResult print(int page) override {
    // Beginning to paint already opens the first page, so a new one is asked for from the second
    // on.
    if (pages_ > 0 && !device_->newPage()) return {false, "the printer refused a new page"};
    painter_.save();
    // Pages are laid out in twips, 1440 to the inch. At 600 dpi the scale is 0.4167, and 12240
    // twips become 5100 dots. Without save and restore the scales of successive pages would
    // multiply.
    const double scale = device_->logicalDpiY() / 1440.0;
    painter_.scale(scale, scale);
    control_.paintPage(painter_, page);
    painter_.restore();
    ++pages_;
    return {};
  }

  platform::RichTextResult end() override {
    if (!painter_.end()) return {false, "the printer did not take the job"};
    return {};
  }

  // Declared before the painter, so it is destroyed after it: a painter must not outlive its
  // device.
  std::unique_ptr<QPagedPaintDevice> device_;
  QPainter painter_;
  int pages_ = 0;
};

// A job that writes a PDF file of its own, whole at its end or not at all.
class PdfJob : public Job {
 public:
  PdfJob(const TextControl& control, std::unique_ptr<QSaveFile> file)
      : Job(control), file_(std::move(file)), pdf_(*file_, kPageWidth, kPageHeight) {}

 private:
  platform::RichTextResult print(int page) override {
    pdf_.beginPage();
    control_.drawPage(pdf_, page);
    pdf_.endPage();
    return {};
  }

  platform::RichTextResult end() override {
    // The PDF's end must be in the file before commit renames it into place. A job dropped without
    // finish() never commits, and the old file stays.
    if (!pdf_.finish() || !file_->commit()) {
      return {false, "cannot write " + file_->fileName().toStdString() + ": " +
                         file_->errorString().toStdString()};
    }
    return {};
  }

  // Must stay ahead of pdf_, which is constructed with a reference to this file.
  std::unique_ptr<QSaveFile> file_;
  PdfWriter pdf_;
};

}  // namespace

TextControl::TextControl(platform::Clipboard* clipboard)
    : clipboard_(clipboard), doc_(emptyDocument()) {}

TextControl::~TextControl() = default;

// Must follow each change to doc_, or page counts and drawing would go on using the old layout. It
// also ends the life of references that layout() returned.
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
  // Read in one piece of the file's size: a long document is held once, not copied.
  std::string bytes;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size >= 0) {
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), size);
    if (in.gcount() != size) return {false, "cannot read " + path};
  } else {  // not a file that has a size
    // The failed seek leaves the stream in a failed state, in which nothing more could be read.
    in.clear();
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
  }
  if (in.bad()) return {false, "cannot read " + path};
  ReadResult read = readRtf(bytes);
  if (!read.ok) return {false, path + ": " + read.message};
  // Reached only when reading succeeded, so a failed load keeps the old document and selection.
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

// The format of the character after the selection's start. With runs "ab" and "cd", position 2
// gives the second run's format and position 4, the paragraph's end, gives the mark's.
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
  // With nothing selected the name is only remembered for fontName(); the document stays as it is,
  // and the next setSelection, clear or successful load forgets it.
  if (selLength_ == 0) {
    insertionFont_ = name;
    return true;
  }
  applyFormat(doc_, selStart_, selLength_, [&](CharFormat& f) { f.font = name; });
  changed();
  return true;
}

bool TextControl::setFontSize(double points) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(points >= 1 && points <= 1638)) return false;
  if (selLength_ == 0) return true;  // the insertion point only: nothing shown changes
  // Rounds to the nearest half point: 11.3 gives 23, which is 11.5 points.
  const int halfPoints = static_cast<int>(points * 2 + 0.5);
  applyFormat(doc_, selStart_, selLength_, [&](CharFormat& f) { f.halfPoints = halfPoints; });
  changed();
  return true;
}

bool TextControl::fontDialog() {
  if (!fontDialog_) return false;
  // The dialog starts from the remembered insertion font, if there is one, and from the size at
  // the selection's start. On cancel nothing is changed.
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
  // The start is clamped first, as the room left for the length depends on it: in a text of 10
  // characters, (8, 5) becomes (8, 2). A negative start moves to 0 without shortening the length.
  selStart_ = std::clamp(start, 0, size);
  selLength_ = std::clamp(length, 0, size - selStart_);
  insertionFont_.reset();
}

void TextControl::selectAll() { setSelection(0, textLength(doc_)); }

bool TextControl::copy() {
  if (clipboard_ == nullptr || selLength_ == 0) return false;
  // Both clipboard forms come from the same slice, so they hold the same text.
  Document part = slice(doc_, selStart_, selLength_);
  clipboard_->setRtf(writeRtf(part), plainText(part));
  return true;
}

int TextControl::pageCount() const { return layout().pageCount(); }

void TextControl::paintPage(QPainter& painter, int page) const {
  layout().paintPage(painter, page);
}

void TextControl::drawPage(PageCanvas& canvas, int page) const { layout().drawPage(canvas, page); }

std::unique_ptr<platform::RichTextPrintJob> TextControl::startPrintJob(
    const std::string& printerName, platform::RichTextResult& error) {
  // Stays as the message when no opener is installed; an installed one can replace it.
  std::string why = "printing is not available";
  std::unique_ptr<QPagedPaintDevice> printer =
      printerOpener_ ? printerOpener_(printerName, why) : nullptr;
  if (!printer) {
    error = {false, why};
    return nullptr;
  }
  auto job = std::make_unique<PrintJob>(*this, std::move(printer));
  if (!job->begin()) {
    error = {false, "cannot print on " + (printerName.empty() ? std::string("the default printer")
                                                              : "the printer " + printerName)};
    return nullptr;
  }
  error = {};
  return job;
}

std::unique_ptr<platform::RichTextPrintJob> TextControl::startPdfJob(
    const std::string& path, platform::RichTextResult& error) {
  // Written beside the file it replaces and renamed over it at the job's end.
  auto file = std::make_unique<QSaveFile>(QString::fromStdString(path));
  // Opening the file now reports a bad path before a page is drawn.
  if (!file->open(QIODevice::WriteOnly)) {
    error = {false, "cannot write " + path + ": " + file->errorString().toStdString()};
    return nullptr;
  }
  error = {};
  return std::make_unique<PdfJob>(*this, std::move(file));
}

// Only stores the size. The layout is built from the document alone, so it stays valid.
bool TextControl::resize(int widthTwips, int heightTwips) {
  if (widthTwips < 0 || heightTwips < 0) return false;
  width_ = widthTwips;
  height_ = heightTwips;
  return true;
}

}  // namespace richtext
