#pragma once
// The vocabulary a window is laid out with, so that its geometry reads as a table: one row
// per control, with its place in its frame (or the window), its size, its caption and how it
// looks, as the window's design gives them. The handlers live apart from the table.
//
//   constexpr forms::Rows rows{480, 330};  // a row every 330 twips from 480
//   forms::layOut(Frame1, {
//       // control  left   top                  width  height  caption / look
//       {Label4,     90,   rows.caption(0),     2340,  255,    "Federal Tax Override"},
//       {Text31,   2450,   rows[0],             1120,  285,    nullptr, amount},
//   });

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "forms/forms.h"

namespace forms {

// A colour from its red, green and blue parts: rgb(226, 196, 160) is 0xE2C4A0.
constexpr Color rgb(int red, int green, int blue) {
  return static_cast<Color>((red << 16) | (green << 8) | blue);
}
// A colour as the Windows designs write it, &H00BBGGRR&: bgr(0x00A0C4E2) is rgb(226, 196, 160).
constexpr Color bgr(std::uint32_t value) {
  return rgb(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
             static_cast<int>((value >> 16) & 0xFF));
}

// The colours the program's windows share.
namespace colour {
constexpr Color kInputWindow = bgr(0x00A0C4E2);  // the tan of the input windows and dialogs
constexpr Color kPanel = bgr(0x00E0E0E0);        // grey panels and computed boxes
constexpr Color kFace = 0xF0F0F0;                // labels and frames showing the window behind
constexpr Color kBlue = rgb(0, 0, 255);          // party-role headings
constexpr Color kLinkBlue = rgb(0, 0, 192);      // captions that open help or a page
constexpr Color kDarkRed = rgb(128, 0, 0);
constexpr Color kGrey = rgb(128, 128, 128);
constexpr Color kTeal = rgb(0, 128, 128);
constexpr Color kLightOrange = rgb(255, 224, 192);  // lists of sections and folders
}  // namespace colour

enum class Align { Left = 0, Right = 1, Centre = 2 };

// How a control looks where its design differs from the control's own; a field left unset
// keeps what the control has. Windows name the looks they use: Look amount{.align = Right}.
struct Look {
  std::optional<Color> fore = {}, back = {};
  std::optional<Align> align = {};  // text boxes and labels
  std::optional<bool> bold = {};
  std::optional<double> size = {};       // points
  std::optional<std::string> font = {};  // "Courier New"
  bool oneLine = false;                  // a label that never wraps (its design sizes it)
};

// Gives `control` what `look` sets.
void apply(Control& control, const Look& look);

// One row of a layout table: the control, its left, top, width and height in twips, its
// caption (labels, buttons, check boxes, option buttons, frames; nullptr keeps the control's
// own) and its look.
struct Place {
  Control& control;
  int left, top, width, height;
  const char* caption = nullptr;
  Look look = {};
};

// Places each control of the table inside `frame`, sets its caption and look.
void layOut(Frame& frame, std::initializer_list<Place> table);
// The same for controls that stand on the window itself.
void layOut(std::initializer_list<Place> table);

// Rows at a step: the top of row k, and where a caption beside that row's box stands (a little
// lower, so that their texts line up). Rows{480, 330}[2] is 1140, .caption(2) 1170.
struct Rows {
  int first, step;
  static constexpr int kCaptionDrop = 30;
  constexpr int operator[](int k) const { return first + k * step; }
  constexpr int caption(int k) const { return (*this)[k] + kCaptionDrop; }
};

// The tab order: tab indexes from `first` up, in the order given; returns the next index.
int tabOrder(std::initializer_list<Control*> controls, int first = 0);

}  // namespace forms
