// The list box: a list widget whose rows are the model's. The window hears the presses on
// its rows (the model selects the row, then hears MouseDown); a row made current by the
// keyboard reaches the model as the user's pick.
#include <QListWidget>

#include "qtshell/binder.h"

namespace qtshell {

namespace {

class ListBinder : public Binder {
 public:
  ListBinder(forms::ListBox& list, QWidget* parent, BinderHost& host)
      : Binder(host), list_(list), rows_(new QListWidget(parent)) {
    widget_ = rows_;
    // A list box scrolls up and down only: a row wider than the box ends at its edge, and no
    // scroll bar across takes the room of a row (nor brings the one down the side with it).
    rows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Presses land on the viewport: the model sees them there (eventFilter).
    host.watch(rows_->viewport(), list);
    QObject::connect(rows_, &QListWidget::currentRowChanged, rows_,
                     [&list, &host, shown = rows_](int row) {
                       if (host.refreshing()) return;
                       // A list taking the focus with no row makes its first row current
                       // without selecting it: that is no pick of the user's.
                       if (row >= 0 && !shown->item(row)->isSelected()) return;
                       host.form().userPick(list, row);
                       host.done();
                     });
  }

  void refresh() override {
    bool same = rows_->count() == list_.listCount();
    for (int k = 0; same && k < rows_->count(); ++k)
      same = rows_->item(k)->text() == q(list_.list(k));
    if (!same) {
      rows_->clear();
      for (const auto& r : list_.rows()) rows_->addItem(q(r));
    }
    rows_->setCurrentRow(list_.listIndex());
  }

  void paint(QPalette& palette, const QColor&, const QColor& back) override {
    palette.setColor(QPalette::Base, back);
  }

  bool pressRow(QObject* watched, const QPoint& at) override {
    if (watched == rows_) return false;
    int row = rows_->indexAt(at).row();
    if (row >= 0) host_.form().userPick(list_, row);
    return true;
  }

 private:
  forms::ListBox& list_;
  QListWidget* rows_;
};

}  // namespace

std::unique_ptr<Binder> bindListBox(forms::ListBox& list, QWidget* parent, BinderHost& host) {
  return std::make_unique<ListBinder>(list, parent, host);
}

}  // namespace qtshell
