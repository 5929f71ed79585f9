// The case information window's geometry: the window and its category list, and the
// templates that each control array's members start from before a page places them (the
// pages themselves are laid out as they are built, in case_info_pages.cpp).
#include "caseinfo/case_info_window.h"
#include "forms/layout.h"

namespace brm {

namespace {

constexpr forms::Color kWindowGrey = forms::colour::kPanel;
constexpr forms::Color kTransparent = forms::colour::kFace;

void toControlTemplate(forms::Control& c, int width, int height) {
  c.visible = false;
  c.enabled = true;
  c.left = 0;
  c.top = 0;
  c.width = width;
  c.height = height;
  c.foreColor = forms::kBlack;
  c.fontBold = false;
  c.fontSize = 8.25;
  c.fontName = "Arial";
}

}  // namespace

void Form4::layOut() {
  left = 3930;
  top = 2400;
  width = 9615;
  height = 6600;
  backColor = kWindowGrey;
  keyPreview = true;
  border = Border::FixedSingle;  // without a maximise box
  maxButton = false;
  forms::layOut({{List1, 75, 150, 2865, 6300, nullptr, {.back = forms::bgr(0x00C0E0FF)}}});

  Label1.toTemplate = [](forms::Label& l) {
    toControlTemplate(l, 2115, 240);
    l.backColor = kTransparent;
    l.setCaption("");
    l.alignment = 0;
    l.autoSize = false;
  };
  auto textTemplate = [](bool multiLine) {
    return [multiLine](forms::TextBox& b) {
      toControlTemplate(b, 1140, 315);
      b.backColor = forms::kWhite;
      b.setText("");
      b.selStart = b.selLength = 0;
      b.maxLength = 0;
      b.locked = false;
      b.alignment = 0;
      b.multiLine = multiLine;
      b.scrollBars = multiLine ? forms::TextBox::Vertical : forms::TextBox::NoScrollBars;
    };
  };
  Text1.toTemplate = textTemplate(false);
  Text2.toTemplate = textTemplate(true);
  Combo1.toTemplate = [](forms::ComboBox& c) {
    toControlTemplate(c, 2340, 315);
    c.backColor = forms::kWhite;
    c.clear();
    c.setText("");
  };
  Check1.toTemplate = [](forms::CheckBox& c) {
    toControlTemplate(c, 2115, 315);
    c.backColor = kWindowGrey;
    c.caption.clear();
    c.setDesignValue(0);
  };
  List2.toTemplate = [](forms::ListBox& l) {
    toControlTemplate(l, 1140, 270);
    l.fontName = "Courier New";  // the dependent lines' columns line up
    l.backColor = forms::kWhite;
    l.clear();
  };
  Command1.toTemplate = [](forms::CommandButton& b) {
    toControlTemplate(b, 990, 315);
    b.caption.clear();
  };
  // Every member starts as its template, out of sight until a page makes it; the shell makes
  // a multi-line box of a box that is one from the start.
  auto toTemplates = [](auto& array) {
    for (int k = 1; k <= array.size(); ++k) array.toTemplate(array(k));
  };
  toTemplates(Label1);
  toTemplates(Text1);
  toTemplates(Text2);
  toTemplates(Combo1);
  toTemplates(Check1);
  toTemplates(List2);
  toTemplates(Command1);
}

}  // namespace brm
