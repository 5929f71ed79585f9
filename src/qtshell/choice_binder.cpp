// The choice box: a combo, editable where the model's box takes typed text. A pick reaches
// the model as the user's pick; a typed text goes through the window's keys.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleOptionComplex>

#include "qtshell/binder.h"

namespace qtshell {

namespace {

// A pick-only box drawn as the desktop draws it, its field in the box's background colour:
// the style would draw it as a button, lightening any colour it is given to near white.
class PickOnlyStyle : public QProxyStyle {
 public:
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ComboBox) return;
    QRect field = subControlRect(CC_ComboBox, option, SC_ComboBoxEditField, widget);
    painter->fillRect(field, option->palette.brush(QPalette::Base));
  }
  static PickOnlyStyle* instance() {
    static auto* style = [] {
      auto* made = new PickOnlyStyle;
      made->setParent(qApp);
      return made;
    }();
    return style;
  }
};

class ChoiceBinder : public Binder {
 public:
  ChoiceBinder(forms::ComboBox& box, QWidget* parent, BinderHost& host)
      : Binder(host), box_(box), combo_(new QComboBox(parent)) {
    widget_ = combo_;
    combo_->setEditable(forms::editsText(box));
    if (!combo_->isEditable()) combo_->setStyle(PickOnlyStyle::instance());
    combo_->setInsertPolicy(QComboBox::NoInsert);
    if (combo_->lineEdit()) host.watch(combo_->lineEdit(), box);
    QObject::connect(combo_, &QComboBox::activated, combo_, [&box, &host](int index) {
      if (host.refreshing()) return;
      host.form().userPick(box, index);
      host.done();
    });
  }

  void refresh() override {
    QStringList rows;
    for (const auto& r : box_.rows()) rows << q(r);
    QStringList current;
    for (int k = 0; k < combo_->count(); ++k) current << combo_->itemText(k);
    if (rows != current) {
      combo_->clear();
      combo_->addItems(rows);
    }
    // A text put in by code while no row is chosen (say before the rows were added) is
    // still the box's value: a pick-only box shows it. Set before the index, because an
    // emptied placeholder makes Qt choose the first row.
    if (!combo_->isEditable()) combo_->setPlaceholderText(q(box_.text()));
    combo_->setCurrentIndex(box_.listIndex());
    if (combo_->isEditable()) {
      QSignalBlocker blockEdit(combo_->lineEdit());
      if (combo_->currentText() != q(box_.text())) combo_->setEditText(q(box_.text()));
    }
  }

  void paint(QPalette& palette, const QColor& fore, const QColor& back) override {
    // A pick-only box showing a text that is none of its rows reads as a row does, not as the
    // grey hint of an empty box.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, QPalette::PlaceholderText, fore);
    palette.setColor(QPalette::Base, back);
  }

  void syncSelection() override {
    if (combo_->lineEdit()) editSelection(*combo_->lineEdit(), box_.selStart, box_.selLength);
  }

 private:
  forms::ComboBox& box_;
  QComboBox* combo_;
};

}  // namespace

std::unique_ptr<Binder> bindComboBox(forms::ComboBox& box, QWidget* parent, BinderHost& host) {
  return std::make_unique<ChoiceBinder>(box, parent, host);
}

}  // namespace qtshell
