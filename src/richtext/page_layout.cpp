#include "richtext/page_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>

#include "common/utf8.h"

// QtGui's reference resolution: lengths in text formats (margins, tab stops) are pixels at
// this resolution, and the layout scales them to its device.
Q_GUI_EXPORT int qt_defaultDpiY();

namespace richtext {

namespace {

// Twips to the unit of text-format lengths.
qreal formatUnits(qreal twips) { return twips * qt_defaultDpiY() / 1440.0; }

QTextCharFormat toQt(const CharFormat& f) {
  QTextCharFormat q;
  q.setFontFamilies(QStringList{QString::fromStdString(f.font)});
  q.setFontStyleHint(QFont::Serif);
  q.setFontPointSize(f.halfPoints / 2.0);
  q.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
  q.setFontItalic(f.italic);
  q.setFontUnderline(f.underline);
  q.setForeground(QColor(f.hasColor ? QRgb(f.color) : QRgb(0)));
  return q;
}

QTextBlockFormat toQt(const Paragraph& p) {
  QTextBlockFormat q;
  q.setAlignment(p.align == Align::kCenter ? Qt::AlignHCenter : Qt::AlignLeft);
  QList<QTextOption::Tab> tabs;
  for (const TabStop& t : p.tabs) {
    QTextOption::TabType type = t.kind == TabKind::kRight    ? QTextOption::RightTab
                                : t.kind == TabKind::kCenter ? QTextOption::CenterTab
                                                             : QTextOption::LeftTab;
    tabs.append(QTextOption::Tab(formatUnits(t.position), type));
  }
  q.setTabPositions(tabs);
  if (p.pageBreakBefore) q.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  return q;
}

QString toQt(const std::u32string& text) {
  QString s;
  s.reserve(static_cast<qsizetype>(text.size()));
  for (char32_t c : text) {
    if (c == U'\n') {
      s += QChar(QChar::LineSeparator);
    } else {
      s += QString::fromUcs4(&c, 1);
    }
  }
  return s;
}

}  // namespace

PageLayout::PageLayout(const Document& doc)
    : device_(1, 1, QImage::Format_RGB32), text_(std::make_unique<QTextDocument>()) {
  // 1440 dots per inch: one device pixel is one twip.
  device_.setDotsPerMeterX(56693);
  device_.setDotsPerMeterY(56693);
  text_->documentLayout()->setPaintDevice(&device_);
  text_->setUseDesignMetrics(true);
  text_->setUndoRedoEnabled(false);
  text_->setPageSize(QSizeF(kPageWidth, kPageHeight));
  QTextOption option = text_->defaultTextOption();
  option.setTabStopDistance(formatUnits(720));
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text_->setDefaultTextOption(option);
  QFont base("Times New Roman");
  base.setPointSizeF(12);
  text_->setDefaultFont(base);

  QTextFrameFormat frame = text_->rootFrame()->frameFormat();
  frame.setLeftMargin(formatUnits(doc.margins.left));
  frame.setRightMargin(formatUnits(doc.margins.right));
  frame.setTopMargin(formatUnits(doc.margins.top));
  frame.setBottomMargin(formatUnits(doc.margins.bottom));
  frame.setPadding(0);
  frame.setBorder(0);
  text_->rootFrame()->setFrameFormat(frame);

  QTextCursor cursor(text_.get());
  // One edit: the layout hears of the whole text once, not of every run.
  cursor.beginEditBlock();
  bool first = true;
  for (const Paragraph& p : doc.paragraphs) {
    if (first) {
      cursor.setBlockFormat(toQt(p));
      cursor.setBlockCharFormat(toQt(p.mark));
      first = false;
    } else {
      cursor.insertBlock(toQt(p), toQt(p.mark));
    }
    for (const Run& r : p.runs) cursor.insertText(toQt(r.text), toQt(r.format));
  }
  cursor.endEditBlock();
  text_->pageCount();  // lays the whole document out now, while it is cheap to reason about
}

int PageLayout::pageCount() const { return std::max(1, text_->pageCount()); }

void PageLayout::paintPage(QPainter& painter, int page) const {
  if (page < 1 || page > pageCount()) return;
  const QRectF area(0, (page - 1) * qreal(kPageHeight), kPageWidth, kPageHeight);
  painter.save();
  painter.translate(0, -area.top());
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = area;
  context.palette.setColor(QPalette::Text, Qt::black);
  painter.setClipRect(area);
  text_->documentLayout()->draw(&painter, context);
  painter.restore();
}

}  // namespace richtext
