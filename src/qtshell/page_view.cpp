/*
 * Draws a document's pages as white sheets on one tall canvas inside a scroll area. showPages
 * reads the document's zoom and page count and sizes the canvas; painting and pageRect work from
 * those kept figures. A new zoom or page count therefore shows only after another showPages.
 */
#include "qtshell/page_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/rich_text_control.h"
#include "richtext/rtf_document.h"
#include "richtext/text_control.h"

namespace qtshell {

namespace {

using richtext::kPageHeight;
using richtext::kPageWidth;
constexpr int kGap = 10;  // pixels around and between the pages

}  // namespace

class PageView::Canvas : public QWidget {
 public:
  explicit Canvas(QWidget* parent) : QWidget(parent) {}

  void showPages(const platform::RichTextControl* document, double pixelsPerTwip) {
    // Kept without ownership: later paints read it, so it must live until another call replaces
    // it.
    document_ = document;
    // At 1/15 pixel a twip and zoom 150 the scale is 0.1.
    scale_ = document ? pixelsPerTwip * document->zoom() / 100.0 : pixelsPerTwip;
    pages_ = document ? document->pageCount() : 0;
    QSize size(2 * kGap + pagePixels(kPageWidth), kGap + pages_ * (pagePixels(kPageHeight) + kGap));
    if (size != this->size()) resize(size);
    update();
  }

  // Pages count from 1: with sheets 1000 pixels high, page 2 starts at 10 + 1010 = 1020.
  QRect pageRect(int page) const {
    int height = pagePixels(kPageHeight);
    return {kGap, kGap + (page - 1) * (height + kGap), pagePixels(kPageWidth), height};
  }

  int pageCount() const { return pages_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    auto* text = dynamic_cast<const richtext::TextControl*>(document_);
    for (int page = 1; page <= pages_; ++page) {
      QRect r = pageRect(page);
      if (!r.intersects(event->rect())) continue;
      painter.fillRect(r, Qt::white);
      if (!text) continue;
      painter.save();
      painter.setClipRect(r);
      // Moved before scaling, so the corner counts in pixels while paintPage draws in twips.
      painter.translate(r.topLeft());
      painter.scale(scale_, scale_);
      text->paintPage(painter, page);
      painter.restore();
    }
  }

 private:
  // Rounds to the nearest pixel: 100 twips at 1/15 are 6.67, so 7.
  int pagePixels(int twips) const { return static_cast<int>(twips * scale_ + 0.5); }

  const platform::RichTextControl* document_ = nullptr;
  double scale_ = 1.0 / 15;
  int pages_ = 0;
};

PageView::PageView(QWidget* parent) : QScrollArea(parent), canvas_(new Canvas(this)) {
  setWidget(canvas_);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setFocusPolicy(Qt::StrongFocus);
  // The page binder puts the model's ground colour in this same palette role.
  setBackgroundRole(QPalette::Dark);
}

void PageView::showPages(const platform::RichTextControl* document, double pixelsPerTwip) {
  canvas_->showPages(document, pixelsPerTwip);
}

QRect PageView::pageRect(int page) const { return canvas_->pageRect(page); }

int PageView::pageCount() const { return canvas_->pageCount(); }

void PageView::showStart() {
  verticalScrollBar()->setValue(verticalScrollBar()->minimum());
  horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

}  // namespace qtshell
