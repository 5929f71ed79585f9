#pragma once
// Form8: the document preview window. Every document arrives here through previewfile; the
// window shows it in the rich-text control of the platform services.
//
// Data flow: a generator's text -> the road (documents/document_road.h) writes the file ->
// previewfile loads it into the control, names it in the caption, shows the window.
// The "20%" menu -> twentypercentnc / twentypercentc -> calc runs twentycalc -> the tax
// override boxes of Form11 -> the ordinary override rule in calc.

#include <string>

#include "common/variant.h"
#include "forms/forms.h"

namespace platform {
class RichTextControl;
}

namespace brm {

class Program;

struct Form8 : forms::Form {
  explicit Form8(Program& program);
  Program& p;

  // 1 while the twenty-percent mode is on for the noncustodial, the custodial parent.
  common::Variant twentypercentnc, twentypercentc;
  // Above 0 while the twenty-percent mode is on at all.
  common::Variant twentypercent;

  // The caption names the document shown: kCaptionPrefix and its file name.
  static constexpr const char* kCaptionPrefix = "PREVIEW - ";

  enum class Shown { Yes, NotEmptied, NotLoaded };
  // Shows the file `name` of the user data folder ("~form2.rtf"): empties the control
  // (loading the window first when needed), loads the file, names it in the caption and
  // shows the window. NotEmptied when the control cannot be reached, NotLoaded when it
  // refuses the file; the window is then left as it was.
  Shown previewfile(const std::string& name);

  // The rich-text control that shows the document; null when there is none.
  platform::RichTextControl* control() const;
};

}  // namespace brm
