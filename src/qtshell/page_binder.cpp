// The page area: the pages of the document it shows, drawn again at each refresh (the
// document may have changed), on the model's grey, scrolled to the start when the model
// asks.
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
    if (!area_.visible) return;
    view_->showPages(area_.document, host_.scale() / 15);
    if (area_.startAsked() != startAsked_) {
      startAsked_ = area_.startAsked();
      view_->showStart();
    }
  }

  void paint(QPalette& palette, const QColor&, const QColor& back) override {
    palette.setColor(QPalette::Dark, back);
  }

 private:
  forms::PageArea& area_;
  PageView* view_;
  int startAsked_ = 0;  // the model's count the view last went to the start for
};

}  // namespace

std::unique_ptr<Binder> bindPageArea(forms::PageArea& area, QWidget* parent, BinderHost& host) {
  return std::make_unique<PageBinder>(area, parent, host);
}

}  // namespace qtshell
