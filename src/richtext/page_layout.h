#pragma once

// Lays a document out on US Letter pages with QTextDocument. All coordinates are twips: the
// layout measures fonts on a 1440-dpi device, so the screen and every printer see the same
// line and page breaks.

#include <QImage>
#include <QTextDocument>
#include <memory>

#include "richtext/rtf_document.h"

class QPainter;

namespace richtext {

class PageLayout {
 public:
  explicit PageLayout(const Document& doc);

  int pageCount() const;
  // Paints page `page` (from 1) with the painter's coordinates in twips, (0, 0) at the
  // page's top left corner.
  void paintPage(QPainter& painter, int page) const;

  const QTextDocument& textDocument() const { return *text_; }

 private:
  QImage device_;
  std::unique_ptr<QTextDocument> text_;
};

}  // namespace richtext
