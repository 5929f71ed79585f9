#pragma once
// Whether the windows show what they hold: every caption whole, and the rows of a list with
// fixed columns, or the values in labels, under the headings of their columns.

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace brm::test {

// What of a widget's caption does not show, "" when all of it does: a line too wide for the
// widget, more lines than its height holds, or a row wider than a choice box's field.
inline std::string hidden(QWidget* w) {
  QFontMetrics metrics(w->font());
  auto lines = [&](const QString& text, int width, int height, bool wraps) -> std::string {
    if (text.isEmpty()) return "";
    QStringList broken = text.split('\n');
    int count = 0;
    for (const QString& line : broken) {
      if (!wraps && metrics.horizontalAdvance(line) > width) return line.toStdString();
      for (const QString& word : line.split(' '))
        if (metrics.horizontalAdvance(word) > width) return word.toStdString();
      count +=
          wraps ? metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, line).height() /
                      metrics.lineSpacing()
                : 1;
    }
    if (count * metrics.lineSpacing() > height + 2) return "the lines below " + text.toStdString();
    return "";
  };
  if (auto* label = qobject_cast<QLabel*>(w))
    return lines(label->text(), label->contentsRect().width(), label->contentsRect().height(),
                 label->wordWrap());
  if (auto* button = qobject_cast<QPushButton*>(w))
    return lines(button->text(), button->width() - 6, button->height() - 4, false);
  if (auto* box = qobject_cast<QAbstractButton*>(w)) {  // check boxes and option buttons
    int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) + 6;
    return lines(box->text(), box->width() - indicator, box->height(), false);
  }
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    int field =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    for (int k = 0; k < combo->count(); ++k)
      if (metrics.horizontalAdvance(combo->itemText(k)) > field)
        return combo->itemText(k).toStdString();
    return "";
  }
  if (auto* frame = qobject_cast<QGroupBox*>(w))
    return lines(frame->title(), frame->width(), frame->height(), false);
  return "";
}

// The runs of a line that two blanks or more part ("Family home", "W", "150000.00"), each with
// the first and last character it covers.
inline std::vector<std::pair<int, int>> runs(const QString& line) {
  std::vector<std::pair<int, int>> out;
  int k = 0, n = static_cast<int>(line.size());
  while (k < n) {
    while (k < n && line[k] == ' ') ++k;
    if (k == n) break;
    int first = k;
    while (k < n && !(line[k] == ' ' && (k + 1 == n || line[k + 1] == ' '))) ++k;
    out.emplace_back(first, k - 1);
  }
  return out;
}

// Whether a value that covers `value` of the window's width stands under a heading that covers
// `heading`: its middle lies under the heading, or the heading's middle over it.
inline bool under(std::pair<int, int> value, std::pair<int, int> heading) {
  auto inside = [](int x, std::pair<int, int> s) { return x >= s.first && x <= s.second; };
  return inside((value.first + value.second) / 2, heading) ||
         inside((heading.first + heading.second) / 2, value);
}

// Where the rows of a list with fixed columns stray from the headings above them, "" when
// every value stands under its heading: the middle of the k-th run of each row lies under the
// k-th run of the heading's text, or the heading's middle over the value, for each row with
// as many runs as the heading.
inline std::string strayColumns(QLabel* heading, QListWidget* list) {
  const QString head = heading->text();
  const auto heads = runs(head);
  QFontMetrics headMetrics(heading->font()), rowMetrics(list->font());
  auto span = [](QWidget* w, const QFontMetrics& m, const QString& text, std::pair<int, int> run,
                 int origin) {
    int from = origin + m.horizontalAdvance(text.left(run.first));
    int to = origin + m.horizontalAdvance(text.left(run.second + 1));
    QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return std::pair<int, int>{at.x() + from, at.x() + to};
  };
  const int headOrigin = heading->contentsRect().left();
  QWidget* rows = list->viewport();
  const int rowOrigin = list->visualItemRect(list->item(0)).left() +
                        list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  for (int r = 0; r < list->count(); ++r) {
    const QString row = list->item(r)->text();
    const auto values = runs(row);
    if (values.size() != heads.size()) continue;
    for (std::size_t k = 0; k < values.size(); ++k) {
      auto h = span(heading, headMetrics, head, heads[k], headOrigin);
      auto v = span(rows, rowMetrics, row, values[k], rowOrigin);
      if (!under(v, h))
        return "\"" +
               row.mid(values[k].first, values[k].second - values[k].first + 1).toStdString() +
               "\" of row " + std::to_string(r) + " is not under \"" +
               head.mid(heads[k].first, heads[k].second - heads[k].first + 1).toStdString() + "\"";
    }
  }
  return "";
}

// Where the rows of a list with fixed columns part from one another, "" when they line up:
// among rows with as many runs, each run starts where the others start (a description) or ends
// where they end (an amount), on the screen.
inline std::string unevenColumns(QListWidget* list) {
  QFontMetrics metrics(list->font());
  auto x = [&](const QString& row, int characters) {
    return metrics.horizontalAdvance(row.left(characters));
  };
  for (int r = 1; r < list->count(); ++r) {
    const QString first = list->item(0)->text(), row = list->item(r)->text();
    const auto a = runs(first), b = runs(row);
    if (a.size() != b.size()) continue;
    for (std::size_t k = 0; k < a.size(); ++k)
      if (x(first, a[k].first) != x(row, b[k].first) &&
          x(first, a[k].second + 1) != x(row, b[k].second + 1))
        return "\"" + row.mid(b[k].first, b[k].second - b[k].first + 1).toStdString() +
               "\" of row " + std::to_string(r) + " stands apart from row 0's";
  }
  return "";
}

// Where a label's value strays from the heading label above it, "" when it stands under it:
// each one's text where its alignment puts it, and the value's under the heading's as in a list.
inline std::string strayValue(QLabel* heading, QLabel* value) {
  auto span = [](QLabel* label) {
    QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : label->text().split('\n'))
      widest = std::max(widest, metrics.horizontalAdvance(line));
    const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                           QSize(widest, 1), label->contentsRect());
    const int at = label->mapTo(label->window(), QPoint(0, 0)).x();
    return std::pair<int, int>{at + text.left(), at + text.right()};
  };
  if (value->text().isEmpty() || under(span(value), span(heading))) return "";
  return "\"" + value->text().toStdString() + "\" is not under \"" + heading->text().toStdString() +
         "\"";
}

}  // namespace brm::test
