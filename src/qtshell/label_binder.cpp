// The label and the frame: captions that take no focus and have no click signal of their
// own, so the window takes a press on them for their Click. Their ground is drawn only where
// the model gives them a colour of their own.
#include <QGroupBox>
#include <QLabel>

#include "forms/layout.h"
#include "qtshell/binder.h"
#include "qtshell/form_window.h"

namespace qtshell {

namespace {

// They draw a background only when the model gives them a colour of their own.
void paintGround(const forms::Control& control, QWidget* widget, QPalette& palette,
                 const QColor& back) {
  palette.setColor(QPalette::Window, back);
  widget->setAutoFillBackground(control.backColor != forms::colour::kFace);
}

class LabelBinder : public Binder {
 public:
  LabelBinder(forms::Label& label, QWidget* parent, BinderHost& host)
      : Binder(host), label_(label), text_(new QLabel(parent)) {
    widget_ = text_;
  }

  void refresh() override {
    // A carriage return alone breaks the line, as it does in the program's messages.
    text_->setText(shownLines(label_.caption()));
    text_->setWordWrap(!label_.autoSize);
    text_->setAlignment(horizontal(label_.alignment) | Qt::AlignTop);
  }

  void paint(QPalette& palette, const QColor&, const QColor& back) override {
    paintGround(label_, text_, palette, back);
  }

  bool pressIsClick() const override { return true; }

 private:
  forms::Label& label_;
  QLabel* text_;
};

class FrameBinder : public Binder {
 public:
  FrameBinder(forms::Frame& frame, QWidget* parent, BinderHost& host)
      : Binder(host), frame_(frame), box_(new QGroupBox(parent)) {
    widget_ = box_;
  }

  void refresh() override { box_->setTitle(q(frame_.caption)); }

  void paint(QPalette& palette, const QColor&, const QColor& back) override {
    paintGround(frame_, box_, palette, back);
  }

  bool pressIsClick() const override { return true; }

 private:
  forms::Frame& frame_;
  QGroupBox* box_;
};

}  // namespace

std::unique_ptr<Binder> bindLabel(forms::Label& label, QWidget* parent, BinderHost& host) {
  return std::make_unique<LabelBinder>(label, parent, host);
}

std::unique_ptr<Binder> bindFrame(forms::Frame& frame, QWidget* parent, BinderHost& host) {
  return std::make_unique<FrameBinder>(frame, parent, host);
}

}  // namespace qtshell
