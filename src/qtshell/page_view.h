#pragma once
// The widget of a page area: the pages of a rich-text document one under the other on a grey
// ground, at the document's zoom, in a scrolled view. The rich-text control of richtext/
// paints the pages; any other document shows blank pages.

#include <QScrollArea>

namespace platform {
class RichTextControl;
}

namespace qtshell {

class PageView : public QScrollArea {
 public:
  explicit PageView(QWidget* parent);
  // What to show and at what scale (pixels per twip at zoom 100); repaints.
  void showPages(const platform::RichTextControl* document, double pixelsPerTwip);
  // Where page `page` (from 1) stands on the canvas, in pixels.
  QRect pageRect(int page) const;
  int pageCount() const;
  // Scrolls to the top of the first page.
  void showStart();

 private:
  class Canvas;
  Canvas* canvas_;
};

}  // namespace qtshell
