// The check box, the option button and the command button: a click of the user's is the
// control's Click in the model. None wraps its caption by itself.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "qtshell/binder.h"

namespace qtshell {

namespace {

// Connects a button's click to the model's: a click the user makes, never one a refresh
// causes.
template <typename Button>
void clickToModel(Button* button, forms::Control& control, BinderHost& host) {
  QObject::connect(button, &Button::clicked, button, [&control, &host] {
    if (host.refreshing()) return;
    host.form().userClick(control);
    host.done();
  });
}

class CheckBinder : public Binder {
 public:
  CheckBinder(forms::CheckBox& box, QWidget* parent, BinderHost& host)
      : Binder(host), box_(box), check_(new QCheckBox(parent)) {
    widget_ = check_;
    clickToModel(check_, box, host);
  }

  void refresh() override {
    check_->setText(caption_.of(check_, q(box_.caption), host_.px(box_.width) - 24));
    check_->setCheckState(box_.value() == 1   ? Qt::Checked
                          : box_.value() == 2 ? Qt::PartiallyChecked
                                              : Qt::Unchecked);
  }

 private:
  forms::CheckBox& box_;
  QCheckBox* check_;
  WrappedCaption caption_;
};

class OptionBinder : public Binder {
 public:
  OptionBinder(forms::OptionButton& option, QWidget* parent, BinderHost& host)
      : Binder(host), option_(option), radio_(new QRadioButton(parent)) {
    widget_ = radio_;
    // The model keeps one option of a group on.
    radio_->setAutoExclusive(false);
    clickToModel(radio_, option, host);
  }

  void refresh() override {
    radio_->setText(caption_.of(radio_, q(option_.caption), host_.px(option_.width) - 24));
    radio_->setChecked(option_.value());
  }

 private:
  forms::OptionButton& option_;
  QRadioButton* radio_;
  WrappedCaption caption_;
};

class CommandBinder : public Binder {
 public:
  CommandBinder(forms::CommandButton& button, QWidget* parent, BinderHost& host)
      : Binder(host), button_(button), push_(new QPushButton(parent)) {
    widget_ = push_;
    push_->setAutoDefault(false);
    clickToModel(push_, button, host);
  }

  void refresh() override {
    push_->setText(caption_.of(push_, q(button_.caption), host_.px(button_.width) - 8));
  }

 private:
  forms::CommandButton& button_;
  QPushButton* push_;
  WrappedCaption caption_;
};

}  // namespace

std::unique_ptr<Binder> bindCheckBox(forms::CheckBox& box, QWidget* parent, BinderHost& host) {
  return std::make_unique<CheckBinder>(box, parent, host);
}

std::unique_ptr<Binder> bindOptionButton(forms::OptionButton& option, QWidget* parent,
                                         BinderHost& host) {
  return std::make_unique<OptionBinder>(option, parent, host);
}

std::unique_ptr<Binder> bindCommandButton(forms::CommandButton& button, QWidget* parent,
                                          BinderHost& host) {
  return std::make_unique<CommandBinder>(button, parent, host);
}

}  // namespace qtshell
