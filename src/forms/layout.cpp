/*
 * Copies a layout table into its controls, row by row; both layOut forms share one loop and differ
 * only in the container they pass, the frame or null for the window itself.
 */
#include "forms/layout.h"

namespace forms {

void apply(Control& control, const Look& look) {
  if (look.fore) control.foreColor = *look.fore;
  if (look.back) control.backColor = *look.back;
  if (look.bold) control.fontBold = *look.bold;
  if (look.size) control.fontSize = *look.size;
  if (look.font) control.fontName = *look.font;
  if (control.kind() == Kind::Label) {
    auto& label = static_cast<Label&>(control);
    if (look.align) label.alignment = static_cast<int>(*look.align);
    // A look can only turn autoSize on: oneLine left false keeps what the label has.
    if (look.oneLine) label.autoSize = true;
  } else if (control.kind() == Kind::TextBox && look.align) {
    static_cast<TextBox&>(control).alignment = static_cast<int>(*look.align);
  }
}

namespace {

void setCaption(Control& control, const char* caption) {
  switch (control.kind()) {
    case Kind::Label:
      static_cast<Label&>(control).setCaption(caption);
      break;
    case Kind::CommandButton:
      static_cast<CommandButton&>(control).caption = caption;
      break;
    case Kind::CheckBox:
      static_cast<CheckBox&>(control).caption = caption;
      break;
    case Kind::OptionButton:
      static_cast<OptionButton&>(control).caption = caption;
      break;
    case Kind::Frame:
      static_cast<Frame&>(control).caption = caption;
      break;
    // Text boxes, list and choice boxes and page areas have no caption, so one given for them is
    // ignored.
    default:
      break;
  }
}

void layOutIn(Control* frame, std::initializer_list<Place> table) {
  for (const Place& row : table) {
    row.control.container = frame;
    place(row.control, row.left, row.top, row.width, row.height);
    // A label whose caption differs runs its Change here, with its place already set but its look
    // not yet applied.
    if (row.caption) setCaption(row.control, row.caption);
    apply(row.control, row.look);
  }
}

}  // namespace

void layOut(Frame& frame, std::initializer_list<Place> table) { layOutIn(&frame, table); }

void layOut(std::initializer_list<Place> table) { layOutIn(nullptr, table); }

int tabOrder(std::initializer_list<Control*> controls, int first) {
  // From first = 5, three controls get 5, 6 and 7, and 8 is returned to start the next group.
  for (Control* c : controls) c->tabIndex = first++;
  return first;
}

}  // namespace forms
