// Esc leaves every dialog-like window of the program the way its own Close, OK, Cancel or
// close box does, wherever the focus stands in it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "affidavit/affidavit_window.h"
#include "analysis/children_table.h"
#include "analysis/every_other_year.h"
#include "analysis/split_window.h"
#include "app/config_window.h"
#include "app/start_window.h"
#include "app/startup.h"
#include "caseinfo/case_info_window.h"
#include "caseinfo/lawyer_list.h"
#include "desktop/word_processor_chooser.h"
#include "fakes.h"
#include "help/about_window.h"
#include "help/content_list.h"
#include "help/finance_window.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"
#include "input/wage_calculator.h"
#include "preview/preview_window.h"
#include "preview/printer_window.h"

namespace brm {
namespace {

struct EscapeKey : ::testing::Test, test::ProgramFixture {
  Form1& m = program.Form1;
  void SetUp() override {
    writeProgramFile("brmnoc.txt", test::scheduleFixture(50, 20000));
    ASSERT_TRUE(startup(program, ""));
    m.show();
    m.Text1.setText("Robert Harrington");
    m.Text2.setText("Mary Harrington");
    m.Text3.setText("52000.00");
    m.Text4.setText("31000.00");
    m.Combo13.setText("2");
    dialogs.messages.clear();
  }
};

TEST_F(EscapeKey, ClosesEveryDialogLikeWindowAsItsOwnWayOutDoes) {
  Program& p = program;
  auto click = [this](forms::CommandButton& button) {
    return [this, b = &button] { m.userClick(*b); };
  };
  struct Row {
    const char* name;
    forms::Form& window;
    bool mainScreenAfter;             // the way out shows the main screen
    std::function<void()> open = {};  // how the user opens it; else it is shown
  } rows[] = {
      {"About", p.Form12, false, click(m.Command21)},
      {"Program Configuration", p.Form17, true},
      {"start and update", p.Form14, false},
      {"word processor chooser", p.WordProcessorChooser, false},
      {"list of lawyers", p.Form10, false},
      {"printer choice", p.Form13, false},
      {"split custody", p.Form19, false, click(m.Command20)},
      {"children table", p.Form16, true},
      {"every other year", p.Form15, true},
      {"overrides", p.Form11, false, [&] { m.List1.setListIndex(8); }},
      {"additional tax credits", p.Form7, false},
      {"wage calculator", p.Form9, false},
      {"finance calculator", p.Finance, true},
      {"content list", p.Form6, true, click(m.Command22)},
      {"case information", p.Form4, true, click(m.Command24)},
      {"affidavit", p.Form2, true, click(m.Command14)},
      {"preview", p.Form8, true, [&] { m.userKey(forms::key::F9); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    forms::Form& w = row.window;
    if (row.open)
      row.open();
    else
      w.show();
    ASSERT_TRUE(w.visible());
    ASSERT_EQ(program.desktop.activeForm(), &w);
    w.userPress(forms::key::Escape, 0, "\x1b");
    EXPECT_FALSE(w.visible());
    if (row.mainScreenAfter) {
      EXPECT_TRUE(m.visible());
    }
    m.show();
    // Each way out leaves the main screen as it was: no question asked of the user.
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastPrompt();
    dialogs.messages.clear();
  }
}

// Esc leaves the window from wherever the focus stands: a box of the window too.
TEST_F(EscapeKey, LeavesAboutFromItsTextAndTheConfigurationFromTheFirmsName) {
  m.userClick(m.Command21);
  Form12& about = program.Form12;
  ASSERT_TRUE(about.Text1.setFocus());
  about.userPress(forms::key::Escape, 0, "\x1b");
  EXPECT_FALSE(about.loaded());

  Form17& config = program.Form17;
  config.show();
  ASSERT_TRUE(config.Text2.setFocus());
  config.userType("Brindle");
  config.userPress(forms::key::Escape, 0, "\x1b");
  EXPECT_FALSE(config.loaded());
  EXPECT_TRUE(m.visible());
}

}  // namespace
}  // namespace brm
