// The page area: the pages of the document it shows, drawn again at each refresh (the
// document may have changed), on the model's grey.
#include "qtshell/binder.h"
#include "qtshell/page_view.h"

namespace qtshell {

namespace {

class PageBinder : public Binder {
 public:
  PageBinder(forms::PageArea& area, QWidget* parent, BinderHost& host)
      : Binder(host), area_(area), view_(new PageView(parent)) {
    widget_ = view_;
    host.watch(view_->viewport(), area);
  }

  void refresh() override {
    if (area_.visible) view_->showPages(area_.document, host_.scale() / 15);
  }

  void paint(QPalette& palette, const QColor&, const QColor& back) override {
    palette.setColor(QPalette::Dark, back);
  }

 private:
  forms::PageArea& area_;
  PageView* view_;
};

}  // namespace

std::unique_ptr<Binder> bindPageArea(forms::PageArea& area, QWidget* parent, BinderHost& host) {
  return std::make_unique<PageBinder>(area, parent, host);
}

}  // namespace qtshell
