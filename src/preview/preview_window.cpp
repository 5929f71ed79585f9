#include "preview/preview_window.h"

#include "app/program.h"

namespace brm {

Form8::Form8(Program& program) : forms::Form(program.desktop, "Form8"), p(program) {
  width = 12000;
  height = 9000;
}

platform::RichTextControl* Form8::control() const { return p.svc.richText; }

Form8::Shown Form8::previewfile(const std::string& name) {
  load();
  platform::RichTextControl* c = control();
  if (!c) return Shown::NotEmptied;
  c->clear();
  if (!c->loadRtf(p.Form1.userp + name).ok) return Shown::NotLoaded;
  caption = kCaptionPrefix + name;
  show();
  return Shown::Yes;
}

}  // namespace brm
