/*
 * Tests the configuration window (Form17), the start window (Form14) and the word processor
 * chooser against settings files and faked dialogs, launcher and screen. The table tests write a
 * settings file, unload the window and show it so that it loads again, then compare its boxes, the
 * flags in Form5 and the messages. The other direction is covered by clicking or typing and
 * reading the file back. The windows share state through those files and through fields of Form1
 * and Form5, so loops reset what an earlier row left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/config_window.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "app/start_window.h"
#include "caseinfo/lawyer_list.h"
#include "common/settings_file.h"
#include "common/text_file.h"
#include "desktop/word_processor_chooser.h"
#include "fakes.h"
#include "input/main_screen.h"

namespace brm {
namespace {

using platform::Answer;

struct ConfigWindowsTest : ::testing::Test, test::ProgramFixture {
  std::string file(const char* name) { return program.userp + name; }
  std::vector<std::string> lines(const char* name) { return common::readLines(file(name)); }
  void setting(const char* name, const char* line) { common::writeLines(file(name), {line}); }
};

// Each opening centres the configuration window on the screen, wherever the main screen is.
TEST_F(ConfigWindowsTest, TheConfigurationWindowOpensCentredOnTheScreen) {
  auto& f = program.Form17;
  program.Form1.move(300, 450, program.Form1.width, program.Form1.height);
  for (auto [screenWidth, screenHeight] : {std::pair{19200, 15360}, std::pair{28800, 16200}}) {
    screen.widthTwips = screenWidth;
    screen.heightTwips = screenHeight;
    f.show();
    // Half the screen less half the window: the middle is 9600 on a screen 19200 wide and 14400 on
    // one 28800 wide. Closing the window at the end of the pass makes the next show place it
    // again.
    EXPECT_EQ(f.left, screenWidth / 2 - f.width / 2) << screenWidth;
    EXPECT_EQ(f.top, screenHeight / 2 - f.height / 2) << screenWidth;
    f.Command1.press();
  }
}

TEST_F(ConfigWindowsTest, ColourOptionsStoreTheirValuesAndPaintTheSample) {
  auto& f = program.Form17;
  f.show();
  f.userClick(f.Option5);
  // The number is stored with blue in the highest byte: 14745599 is hex E0FFFF, blue E0 with green
  // and red FF, which in red, green, blue order is the FFFFE0 painted below. The blanks around it
  // are part of the line compared.
  EXPECT_EQ(lines("brm-ccolor.txt"), std::vector<std::string>{" 14745599 "});
  EXPECT_EQ(f.Text1.backColor, 0xFFFFE0u);
  f.userClick(f.Option1);
  EXPECT_EQ(lines("brm-ccolor.txt"), std::vector<std::string>{"&H80000005"});
  EXPECT_EQ(f.Text1.backColor, 0xFFFFFFu);
  f.userClick(f.Option3);
  EXPECT_EQ(f.Text1.backColor, 0xFFF0F0u);
  f.Command1.press();
  EXPECT_FALSE(f.loaded());
  f.show();
  for (auto* o : {&f.Option1, &f.Option2, &f.Option3, &f.Option4, &f.Option5})
    EXPECT_FALSE(o->value()) << "reopening shows no colour chosen";
}

TEST_F(ConfigWindowsTest, SwitchesMirrorTheirSettingsFiles) {
  // The files are read in the order update, weekly, medical. A missing update file or a weekly
  // text that is no number ends the reading there, so later boxes stay 0 whatever their files
  // hold. Another number does not end it: a weekly 2 leaves Check1 and its flag at 0, yet the
  // medical 1 is still taken up. For the update value only 0 counts as off, so 2147483648, one
  // above the largest 32-bit int, ticks Check3 without a message.
  struct Row {
    const char* name;
    const char* update;  // nullptr: no file
    const char* weekly;
    const char* medical;
    int check3, check1, weeklyFlag, check2, medicalFlag;
    size_t messages;
  } rows[] = {
      {"all stored", " 1 ", " 1 ", " 1 ", 1, 1, 1, 1, 1, 0},
      {"update warning off shows the message", " 0 ", " 0 ", " 0 ", 0, 0, 0, 0, 0, 1},
      {"missing update file stops the loading", nullptr, " 1 ", " 1 ", 1, 0, 0, 0, 0, 0},
      {"a weekly number other than 0 and 1 leaves the box and goes on", " 1 ", " 2 ", " 1 ", 1, 0,
       0, 1, 1, 0},
      {"a weekly text that is no number stops the loading", " 1 ", "yes", " 1 ", 1, 0, 0, 0, 0, 0},
      {"a weekly value beyond an int is another number", " 0 ", "-1e300", " 1 ", 0, 0, 0, 1, 1, 1},
      {"an update value beyond an int is another number", "2147483648", " 1 ", " 1 ", 1, 1, 1, 1, 1,
       0},
      {"an update value of 1e10 is another number", "1e10", " 1 ", " 0 ", 1, 1, 1, 0, 0, 0},
      {"an update value of nan is another number", "nan", " 0 ", " 1 ", 1, 0, 0, 1, 1, 0},
  };
  for (const auto& r : rows) {
    // Unloading makes show read the files again. The two flags belong to Form5 and outlast this
    // window, so a 1 from the row before would remain wherever the reading stops early.
    program.Form17.unload();
    program.Form5.Check2.setValue(0);
    program.Form5.Check1.setValue(0);
    dialogs.messages.clear();
    std::remove(file("brm-autoupdateconfig.txt").c_str());
    if (r.update) setting("brm-autoupdateconfig.txt", r.update);
    setting("brm-weekly.txt", r.weekly);
    setting("brm-medpercent.txt", r.medical);
    program.Form17.show();
    EXPECT_EQ(program.Form17.Check3.value(), r.check3) << r.name;
    EXPECT_EQ(program.Form17.Check1.value(), r.check1) << r.name;
    EXPECT_EQ(program.Form5.Check2.value(), r.weeklyFlag) << r.name;
    EXPECT_EQ(program.Form17.Check2.value(), r.check2) << r.name;
    EXPECT_EQ(program.Form5.Check1.value(), r.medicalFlag) << r.name;
    EXPECT_EQ(dialogs.messages.size(), r.messages) << r.name;
  }
  // Goes on from the last row: its update value nan left Check3 ticked and its weekly 0 left
  // Check1 clear, so these clicks turn the first off and the second on.
  auto& f = program.Form17;
  f.userClick(f.Check3);
  EXPECT_EQ(lines("brm-autoupdateconfig.txt"), std::vector<std::string>{" 0 "});
  EXPECT_NE(dialogs.lastPrompt().find("has been turned off"), std::string::npos);
  f.userClick(f.Check1);
  EXPECT_EQ(program.Form5.Check2.value(), 1);
  EXPECT_EQ(lines("brm-weekly.txt"), std::vector<std::string>{" 1 "});
}

TEST_F(ConfigWindowsTest, TheDesktopIconReportsWhetherItWasMade) {
  program.Form17.show();
  program.Form17.Command2.press();
  EXPECT_EQ(dialogs.lastPrompt(), "A desktop icon has been created");
  // With no home folder the icon cannot be made, and the click on the caption has to report that
  // failure.
  system.home = std::nullopt;
  program.Form17.Label3.Click();
  EXPECT_EQ(dialogs.lastPrompt(), "Unable to create the desktop icon");
}

TEST_F(ConfigWindowsTest, ActivatingAnotherWindowClosesTheConfiguration) {
  program.Form1.show();
  program.Form17.show();
  program.Form1.show();
  EXPECT_FALSE(program.Form17.loaded());
  EXPECT_EQ(program.desktop.activeForm(), &program.Form1);
}

// The word-processor chooser runs beside the window that opened it, placed over it, and the
// user comes back to that window when it closes.
TEST_F(ConfigWindowsTest, TheWordProcessorChooserOpensOverTheWindowThatOpenedItAndLeavesItOpen) {
  auto& chooser = program.WordProcessorChooser;
  auto& f = program.Form17;
  prepareMainScreen();
  program.Form1.move(300, 450, program.Form1.width, program.Form1.height);
  program.Form1.show();
  struct Row {
    const char* name;
    forms::Form& opener;
    std::function<void()> open;
  };
  const Row rows[] = {
      {"the configuration's button", f, [&] { f.Command3.press(); }},
      {"the configuration's caption", f, [&] { f.Label4.Click(); }},
      {"the main screen's document menu", program.Form1,
       [&] { program.Form1.List4.setListIndex(11); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.opener.show();
    r.open();
    ASSERT_TRUE(chooser.visible());
    // The chooser is an exception here: when the main screen becomes active instead, the
    // configuration window closes.
    EXPECT_TRUE(r.opener.visible()) << "the window stays open";
    EXPECT_EQ(program.desktop.activeForm(), &chooser);
    // Centred over the window, as far as the screen lets it.
    auto centred = [](int size, int over, int overSize, int room) {
      // Half the difference in size is added to the opener's edge, and the result is held between
      // 0 and the last place that fits. A chooser 4000 wide over a window 3000 wide at 300 gives
      // 300 - 500 = -200, held at 0. The chooser must not be larger than the screen, since
      // std::clamp needs a lower limit no higher than the upper one.
      return std::clamp(over + (overSize - size) / 2, 0, room - size);
    };
    EXPECT_EQ(chooser.left,
              centred(chooser.width, r.opener.left, r.opener.width, screen.widthTwips));
    EXPECT_EQ(chooser.top,
              centred(chooser.height, r.opener.top, r.opener.height, screen.heightTwips));
    // Both edges held at 0 could satisfy the two checks above without showing any centring.
    EXPECT_GT(chooser.left + chooser.top, 0) << "not at the screen's corner";
    chooser.Command2.press();
    EXPECT_FALSE(chooser.loaded());
    EXPECT_EQ(program.desktop.activeForm(), &r.opener) << "back to the window that opened it";
  }
}

TEST_F(ConfigWindowsTest, TheStartWindowAsksWhileTheUpdateWarningIsOff) {
  // Only a stored 0 brings the question. Yes rewrites the file as 1 and No keeps the 0; a missing
  // file is created with 1, and other numbers stay in the file as they are.
  struct Row {
    const char* name;
    const char* stored;  // nullptr: no file
    std::deque<Answer> answers;
    size_t questions;
    const char* after;
  } rows[] = {
      {"on: no question", " 1 ", {}, 0, " 1 "},
      {"off and Yes turns it on", " 0 ", {Answer::Yes}, 1, " 1 "},
      {"off and No keeps it off", " 0 ", {Answer::No}, 1, " 0 "},
      {"missing: created on, no question", nullptr, {}, 0, " 1 "},
      {"beyond an int: another number, no question", "2147483648", {}, 0, "2147483648"},
      {"nan: another number, no question", "nan", {}, 0, "nan"},
  };
  for (const auto& r : rows) {
    program.Form14.unload();
    dialogs.messages.clear();
    std::remove(file("brm-autoupdateconfig.txt").c_str());
    if (r.stored) setting("brm-autoupdateconfig.txt", r.stored);
    dialogs.answers = r.answers;
    program.Form14.show();
    EXPECT_EQ(dialogs.messages.size(), r.questions) << r.name;
    if (r.questions) {
      EXPECT_EQ(dialogs.messages[0].title, "Update Warnings Turned Off  (Not recommended)");
      EXPECT_EQ(dialogs.messages[0].defaultButton, 1);
    }
    EXPECT_EQ(lines("brm-autoupdateconfig.txt"), std::vector<std::string>{r.after}) << r.name;
    // Check2 tells what was found at loading, not what the answer made of it: it is 0 after Yes
    // too, although the file then holds 1.
    EXPECT_EQ(program.Form14.Check2.value(), r.questions ? 0 : 1) << r.name;
  }
}

TEST_F(ConfigWindowsTest, TheStartWindowsButtons) {
  program.Form1.show();
  auto& w = program.Form14;
  w.show();
  EXPECT_EQ(w.activeControl(), &w.Command6);
  EXPECT_EQ(w.Command2.caption, "Visit our website at " + program.siteaddress);
  w.Command4.press();
  w.Label1.Click();
  // The list is compared whole, so the order of the two pages counts and an extra launch would
  // fail as well.
  EXPECT_EQ(launcher.urls, (std::vector<std::string>{
                               program.siteaddress + "/2009freeforms/freeform.htm",
                               program.siteaddress + "/support/newsletter?source=software"}));
  launcher.succeed = false;
  w.Image2.Click();
  EXPECT_EQ(dialogs.messages.back().title, "Brindlemark 2009 - Internet Support");
  // There is no online update here: the button says how updates come, and only that; it
  // warns of no restart and no lost information, for nothing of the kind happens.
  dialogs.messages.clear();
  w.Command1.press();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Free Online Update");
  EXPECT_EQ(dialogs.messages[0].buttons, platform::Buttons::OK);
  EXPECT_NE(dialogs.messages[0].prompt.find("installed package"), std::string::npos);
  EXPECT_EQ(dialogs.messages[0].prompt.find("lost"), std::string::npos);
  EXPECT_EQ(system.ends, 0) << "the program goes on";
  w.Command5.press();
  EXPECT_TRUE(program.Form17.visible());
  EXPECT_FALSE(w.loaded()) << "the configuration window became active";
}

// The firm name box: stored when it is left or however the window closes, only when it was
// changed, and shown by an open About window at once.
TEST_F(ConfigWindowsTest, TheFirmNameIsStoredWhenLeftOrWhenTheWindowCloses) {
  auto& f = program.Form17;
  // Two different names to begin with: the box has to show the one held by the main screen, not
  // the one a case file put into Form5.
  program.Form1.firmname = "Hart & Lee";
  program.Form5.firmname = "A firm from a case file";
  struct Row {
    const char* name;
    std::function<void()> close;
  } rows[] = {
      {"leaving the box", [&] { f.Command1.setFocus(); }},
      {"Close Window", [&] { f.userClick(f.Command1); }},
      {"the close box", [&] { f.userClose(); }},
      {"another window becoming active", [&] { program.Form1.show(); }},
  };
  int k = 0;
  for (const Row& row : rows) {
    // A new name per row makes each way of closing store a real change; a repeated name would
    // already be in the file from the row before.
    const std::string firm = "Firm " + std::to_string(++k) + " & Partners";
    f.show();
    EXPECT_EQ(f.Text2.text(), program.Form1.firmname.str()) << row.name;
    ASSERT_TRUE(f.Text2.setFocus());
    f.Text2.selStart = 0;
    f.Text2.selLength = static_cast<int>(f.Text2.text().size());
    f.userType(firm);
    row.close();
    EXPECT_EQ(program.Form1.firmname.str(), firm) << row.name;
    EXPECT_EQ(program.Form5.firmname.str(), firm) << row.name;
    EXPECT_EQ(lines(kFirmNameFile), std::vector<std::string>{firm}) << row.name;
    // Needed after the first row, which only moves the focus and leaves the window open.
    f.unload();
  }
  // Opening and closing without a change leaves the case's own firm name.
  program.Form5.firmname = "A firm from a case file";
  // The box now opens with Firm 4 & Partners, so storing it on closing without regard to a change
  // would overwrite the case's own name.
  f.show();
  f.userClick(f.Option2);
  f.userClick(f.Command1);
  EXPECT_EQ(program.Form5.firmname.str(), "A firm from a case file");
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastPrompt();
}

// A file that cannot be written (a folder stands in its way) is reported; the firm name is
// used all the same, the list of lawyers shows what is stored.
TEST_F(ConfigWindowsTest, WhatCannotBeStoredIsReported) {
  auto& f = program.Form17;
  struct Row {
    const char* file;
    forms::TextBox& box;
    forms::Control& button;
    std::string says;
  } rows[] = {
      {kFirmNameFile, f.Text2, f.Command1,
       "Unable to store the law firm name: the file " + file(kFirmNameFile) +
           " cannot be written.  The name is used until the program ends."},
      {kLawyersFile, f.Text3, f.Command4,
       "Unable to store the list of lawyers.  Cannot write " + file(kLawyersFile) +
           ": a folder has that name."},
  };
  for (const Row& row : rows) {
    std::filesystem::create_directory(file(row.file));
    f.show();
    row.box.setFocus();
    f.userType("Hart & Lee");
    f.userClick(row.button);
    EXPECT_EQ(dialogs.lastPrompt(), row.says) << row.file;
    f.unload();
  }
  EXPECT_EQ(program.Form1.firmname.str(), "Hart & Lee");
  // Shown afresh, so the list is filled from what is stored and not from the entry typed before.
  f.show();
  EXPECT_EQ(f.List1.listCount(), 0);
}

}  // namespace
}  // namespace brm
