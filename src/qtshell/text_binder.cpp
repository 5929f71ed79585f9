// The text box: a line edit, or a plain text edit for a multi-line box. The model holds line
// breaks as CR LF, Qt as "\n": positions are counted over.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "qtshell/binder.h"
#include "qtshell/form_window.h"

namespace qtshell {

namespace {

// A multi-line box's shown text as the model holds it: "\r\n" for each "\n".
std::string heldLines(const QString& shown) {
  QString held = shown;
  held.replace('\n', "\r\n");
  return held.toStdString();
}

// A position in the shown text as the model counts it (a line break counts two), and back.
int heldPosition(const QString& shown, int position) {
  return position + static_cast<int>(shown.left(position).count('\n'));
}

int shownPosition(const QString& shown, int held) {
  int position = 0;
  for (int k = 0; k < shown.size() && held > 0; ++k, ++position) held -= shown[k] == '\n' ? 2 : 1;
  return position;
}

class LinesBinder : public Binder {
 public:
  LinesBinder(forms::TextBox& box, QWidget* parent, BinderHost& host)
      : Binder(host), box_(box), lines_(new QPlainTextEdit(parent)) {
    widget_ = lines_;
    lines_->setTabChangesFocus(true);
    // Presses and double-clicks land on the viewport: the model sees them there.
    host.watch(lines_->viewport(), box);
    QObject::connect(lines_, &QPlainTextEdit::textChanged, lines_, [&box, &host, lines = lines_] {
      // Edits that bypass typing (paste, cut, undo) reach the model as a new
      // text.
      if (host.refreshing()) return;
      QString shown = lines->toPlainText();
      box.setText(heldLines(shown));
      box.selStart = heldPosition(shown, lines->textCursor().position());
      host.done();
    });
  }

  void refresh() override {
    QString shown = shownLines(box_.text());
    if (lines_->toPlainText() != shown) {
      lines_->setPlainText(shown);
      QTextCursor cursor = lines_->textCursor();
      cursor.setPosition(
          std::min<int>(shownPosition(shown, box_.selStart), static_cast<int>(shown.size())));
      lines_->setTextCursor(cursor);
    }
    lines_->setReadOnly(box_.locked);
    lines_->document()->setDefaultTextOption(QTextOption(horizontal(box_.alignment)));
    bool across = box_.scrollBars & forms::TextBox::Horizontal;
    lines_->setLineWrapMode(across ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    lines_->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    lines_->setVerticalScrollBarPolicy(box_.scrollBars & forms::TextBox::Vertical
                                           ? Qt::ScrollBarAlwaysOn
                                           : Qt::ScrollBarAlwaysOff);
  }

  void paint(QPalette& palette, const QColor&, const QColor& back) override {
    palette.setColor(QPalette::Base, back);
  }

  void syncSelection() override {
    QTextCursor cursor = lines_->textCursor();
    QString shown = lines_->toPlainText();
    int start = heldPosition(shown, cursor.selectionStart());
    box_.selStart = start;
    box_.selLength = heldPosition(shown, cursor.selectionEnd()) - start;
  }

 private:
  forms::TextBox& box_;
  QPlainTextEdit* lines_;
};

class LineBinder : public Binder {
 public:
  LineBinder(forms::TextBox& box, QWidget* parent, BinderHost& host)
      : Binder(host), box_(box), edit_(new QLineEdit(parent)) {
    widget_ = edit_;
    QObject::connect(edit_, &QLineEdit::textEdited, edit_,
                     [&box, &host, edit = edit_](const QString& text) {
                       // Edits that bypass typing (paste, cut, undo) reach the model as a new
                       // text.
                       if (host.refreshing()) return;
                       box.setText(text.toStdString());
                       box.selStart = edit->cursorPosition();
                       host.done();
                     });
  }

  void refresh() override {
    if (edit_->text() != q(box_.text())) {
      edit_->setText(q(box_.text()));
      edit_->setCursorPosition(box_.selStart);
    }
    edit_->setReadOnly(box_.locked);
    // Setting the limit puts the text in anew, which drops the selection: only a new one.
    int limit = box_.maxLength > 0 ? box_.maxLength : 32767;
    if (edit_->maxLength() != limit) edit_->setMaxLength(limit);
    edit_->setEchoMode(box_.passwordChar ? QLineEdit::Password : QLineEdit::Normal);
    edit_->setAlignment(horizontal(box_.alignment));
  }

  void paint(QPalette& palette, const QColor&, const QColor& back) override {
    palette.setColor(QPalette::Base, back);
  }

  void syncSelection() override { editSelection(*edit_, box_.selStart, box_.selLength); }

 private:
  forms::TextBox& box_;
  QLineEdit* edit_;
};

}  // namespace

void editSelection(const QLineEdit& edit, int& selStart, int& selLength) {
  selStart = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
  selLength = edit.hasSelectedText() ? static_cast<int>(edit.selectedText().size()) : 0;
}

std::unique_ptr<Binder> bindTextBox(forms::TextBox& box, QWidget* parent, BinderHost& host) {
  if (box.multiLine) return std::make_unique<LinesBinder>(box, parent, host);
  return std::make_unique<LineBinder>(box, parent, host);
}

}  // namespace qtshell
