/*
 * Turns a control into its widget's binder by its kind, and holds what the binders share: text
 * conversion, alignment and the wrapping of captions. A button's binder asks its WrappedCaption
 * for the text at every refresh, and that calls wrapped only when its kept result no longer
 * applies.
 */
#include "qtshell/binder.h"

#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

namespace qtshell {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Any value but 1 and 2 aligns left; no vertical flag is set.
Qt::Alignment horizontal(int alignment) {
  return alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

namespace {

QString wrapped(const QFont& font, const QString& text, int width) {
  QFontMetrics metrics(font);
  // Most captions are far shorter than their button: as many of the font's widest characters
  // would fit, so the caption need not be laid out to know it fits.
  if (width <= 0 || text.size() * metrics.maxWidth() <= width ||
      metrics.horizontalAdvance(text) <= width)
    return text;
  QStringList lines;
  QString line;
  for (const QString& word : text.split(' ')) {
    QString candidate = line.isEmpty() ? word : line + ' ' + word;
    // In a font of 6 pixels a character and a width of 60, "Print all" (54) stays together and
    // "pages" would make it 90, so it starts a new line. A single word wider than the width stands
    // unbroken on its own line.
    if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
      lines << line;
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines.join('\n');
}

}  // namespace

const QString& WrappedCaption::of(const QWidget* w, const QString& text, int width) {
  // The starting width of -1 forces the first measuring. The returned reference shows the new text
  // after a later call measures again.
  if (width_ < 0 || text != text_ || width != width_ || w->font() != font_) {
    text_ = text;
    width_ = width;
    font_ = w->font();
    shown_ = wrapped(font_, text, width);
  }
  return shown_;
}

std::unique_ptr<Binder> bind(forms::Control& c, QWidget* parent, BinderHost& host) {
  // The casts are unchecked: kind() must match the control's real class.
  switch (c.kind()) {
    case forms::Kind::TextBox:
      return bindTextBox(static_cast<forms::TextBox&>(c), parent, host);
    case forms::Kind::Label:
      return bindLabel(static_cast<forms::Label&>(c), parent, host);
    case forms::Kind::CheckBox:
      return bindCheckBox(static_cast<forms::CheckBox&>(c), parent, host);
    case forms::Kind::OptionButton:
      return bindOptionButton(static_cast<forms::OptionButton&>(c), parent, host);
    case forms::Kind::ComboBox:
      return bindComboBox(static_cast<forms::ComboBox&>(c), parent, host);
    case forms::Kind::ListBox:
      return bindListBox(static_cast<forms::ListBox&>(c), parent, host);
    case forms::Kind::CommandButton:
      return bindCommandButton(static_cast<forms::CommandButton&>(c), parent, host);
    case forms::Kind::Frame:
      return bindFrame(static_cast<forms::Frame&>(c), parent, host);
    case forms::Kind::PageArea:
      return bindPageArea(static_cast<forms::PageArea&>(c), parent, host);
  }
  // FormWindow::built takes the widget from the result at once, so a kind used on a form needs its
  // case above.
  return nullptr;
}

}  // namespace qtshell
