#pragma once
// The affidavit window as the user reaches it: the main screen shown, then its navigator's
// affidavit line, which opens the window on its introduction.

#include <gtest/gtest.h>

#include <string>

#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "fakes.h"
#include "input/main_screen.h"

namespace brm::test {

struct AffidavitFixture : ::testing::Test, ProgramFixture {
  Form2& a = program.Form2;
  Form1& f1 = program.Form1;

  void SetUp() override {
    prepareMainScreen();
    f1.show();
    open();
  }
  void open() {
    f1.List1.setListIndex(0);
    f1.List1.setListIndex(12);
  }
  // A click on a menu line.
  void choose(int line) { a.userPick(a.List1, line); }
  // Types where the caret stands.
  void typeInto(forms::Control& box, const std::string& typed) {
    box.setFocus();
    a.userType(typed);
  }
  // Types over the box's whole text, as the user does after selecting it.
  void typeOver(forms::TextBox& box, const std::string& typed) {
    box.setFocus();
    box.selStart = 0;
    box.selLength = static_cast<int>(box.text().size());
    a.userType(typed);
  }
};

}  // namespace brm::test
