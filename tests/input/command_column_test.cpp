#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fakes.h"

namespace brm::test {
namespace {

using platform::Answer;

struct CommandColumnTest : ::testing::Test, ProgramFixture {
  Form1& f1 = program.Form1;
  void SetUp() override {
    writeProgramFile("brmnoc.txt", "100000,500,700,900,1000,1100\r\n");
    f1.ap = programDir.str();
    f1.userp = homeDir.str();
    for (const std::string& row : Form1::navigatorRows()) f1.List1.addItem(row);
    f1.show();
  }
  void move(forms::Control& c) { c.MouseMove(0, 0, 10, 10); }
  std::string file(const std::string& name) {
    std::ifstream in(homeDir.path / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(CommandColumnTest, ButtonCaptions) {
  struct Row {
    forms::CommandButton& button;
    const char* caption;
  };
  const Row rows[] = {{f1.Command21, "About"},
                      {f1.Command14, "Affidavit"},
                      {f1.Command15, "Analysis"},
                      {f1.Command7, "Calculator"},
                      {f1.Command4, "CLIENT FILES Open and Save Files"},
                      {f1.Command24, "Client Info"},
                      {f1.Command22, "Find"},
                      {f1.Command5, "FORMS-PRINT"},
                      {f1.Command2, "Guidelines"},
                      {f1.Command6, "HELP"},
                      {f1.Command17, "Reverse"},
                      {f1.Command20, "Split"},
                      {f1.Command3, "Start Over"},
                      {f1.Command1, "EXIT"},
                      {f1.Command27, "Hourly and Overtime Wage Calculator"},
                      {f1.Command23, "Additional Tax Credits - School Tax - Age of Dependents"},
                      {f1.Command18, "IPERS"},
                      {f1.Command19, "IPERS"},
                      {f1.Command8, "Health/Cash Medical Info"}};
  for (const Row& row : rows) EXPECT_EQ(row.button.caption, row.caption) << row.button.name();
}

TEST_F(CommandColumnTest, MenuRows) {
  const std::vector<std::string> documents = {"  Worksheet Form #1",
                                              "  Worksheet Form #2",
                                              "  Cover Page",
                                              "  Financial Affidavit",
                                              "  Client Questionnaire",
                                              "  Analysis",
                                              "  Confidentiality Form",
                                              "",
                                              "  Show Weekly Support - No",
                                              "",
                                              "",
                                              "  Select A Word Processor",
                                              "",
                                              "  Missing information?",
                                              "  As # of kids changes..."};
  EXPECT_EQ(f1.List4.rows(), documents);
  EXPECT_EQ(f1.List5.rows(),
            (std::vector<std::string>{"Desktop Calculator", "Finance Calculator"}));
  f1.fillMenus();
  EXPECT_EQ(f1.List4.rows(), documents) << "filling again starts from empty";
}

TEST_F(CommandColumnTest, HoverOpensAndClosesTheMenus) {
  enum Effect { Keep, Close, Open };
  struct Row {
    const char* name;
    forms::Control& over;
    Effect documentMenu, calculatorMenu;
  };
  const Row rows[] = {
      {"About leaves both", f1.Command21, Keep, Keep},
      {"Affidavit leaves both", f1.Command14, Keep, Keep},
      {"Reverse leaves both", f1.Command17, Keep, Keep},
      {"Analysis closes the calculator menu", f1.Command15, Keep, Close},
      {"HELP closes the document menu", f1.Command6, Close, Keep},
      {"EXIT closes the document menu", f1.Command1, Close, Keep},
      {"Guidelines closes the document menu", f1.Command2, Close, Keep},
      {"Find closes the document menu", f1.Command22, Close, Keep},
      {"Split closes the document menu", f1.Command20, Close, Keep},
      {"Start Over closes the document menu", f1.Command3, Close, Keep},
      {"FORMS-PRINT opens the document menu", f1.Command5, Open, Keep},
      {"CLIENT FILES closes both", f1.Command4, Close, Close},
      {"Client Info closes both", f1.Command24, Close, Close},
      {"Calculator opens the calculator menu", f1.Command7, Keep, Open},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (bool before : {true, false}) {
      f1.List4.visible = f1.List5.visible = before;
      move(row.over);
      EXPECT_EQ(f1.List4.visible, row.documentMenu == Open || (before && row.documentMenu == Keep));
      EXPECT_EQ(f1.List5.visible,
                row.calculatorMenu == Open || (before && row.calculatorMenu == Keep));
    }
  }
}

TEST_F(CommandColumnTest, OutsideTheButtonsTheMenusClose) {
  struct Row {
    const char* name;
    std::function<void()> move;
    bool calculatorMenu;
    bool clipboardCleared;
  };
  const Row rows[] = {
      {"the window's background", [&] { f1.hoverBackground(); }, false, true},
      {"the tax or deductions frame", [&] { f1.hoverSection(-1); }, false, false},
      {"the welcome panel closes only the document menu", [&] { f1.hoverWelcome(); }, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    f1.List4.visible = f1.List5.visible = true;
    clipboard.clears = 0;
    row.move();
    EXPECT_FALSE(f1.List4.visible);
    EXPECT_EQ(f1.List5.visible, row.calculatorMenu);
    EXPECT_EQ(clipboard.clears > 0, row.clipboardCleared);
  }
}

TEST_F(CommandColumnTest, BoldFollowsThePointer) {
  forms::CommandButton* twelve[] = {&f1.Command21, &f1.Command14, &f1.Command15, &f1.Command7,
                                    &f1.Command24, &f1.Command4,  &f1.Command22, &f1.Command2,
                                    &f1.Command6,  &f1.Command17, &f1.Command20, &f1.Command3};
  EXPECT_TRUE(f1.Command4.fontBold) << "CLIENT FILES is bold until the first hover";
  for (forms::CommandButton* hovered : twelve) {
    move(*hovered);
    for (forms::CommandButton* b : twelve)
      EXPECT_EQ(b->fontBold, b == hovered) << hovered->name() << " hovered, " << b->name();
    EXPECT_TRUE(f1.Command1.fontBold && f1.Command5.fontBold) << "EXIT and FORMS-PRINT stay bold";
  }
  f1.hoverBackground();
  for (forms::CommandButton* b : twelve) EXPECT_FALSE(b->fontBold) << b->name();
  EXPECT_EQ(f1.f, "0");
}

TEST_F(CommandColumnTest, ClickingTheMenuButtonsOpensNothing) {
  for (forms::CommandButton* b : {&f1.Command5, &f1.Command7}) {
    f1.userClick(*b);
    EXPECT_FALSE(f1.List4.visible || f1.List5.visible) << b->name();
  }
}

TEST_F(CommandColumnTest, WeeklyRowSwitchesAndChoosingItTwiceRestores) {
  move(f1.Command5);
  f1.userPick(f1.List4, 8);
  EXPECT_EQ(program.Form5.Check2.value(), 1);
  EXPECT_EQ(f1.List4.list(8), "  Show Weekly Support - Yes");
  EXPECT_EQ(file("brm-weekly.txt"), " 1 \r\n");
  f1.userPick(f1.List4, 8);
  EXPECT_EQ(program.Form5.Check2.value(), 0);
  EXPECT_EQ(f1.List4.list(8), "  Show Weekly Support - No");
  EXPECT_EQ(file("brm-weekly.txt"), " 0 \r\n");
  EXPECT_TRUE(f1.List4.visible) << "choosing a row leaves the document menu open";
}

TEST_F(CommandColumnTest, DocumentMenuRows) {
  struct Row {
    const char* name;
    int row;
    const char* children;
    std::vector<std::string> messages;
    int navigatorRow;
    std::vector<std::string> started;
  };
  const Row rows[] = {
      {"one support child needs no table",
       14,
       "1",
       {"There is only one child for support purposes, therefore no changes are required."},
       7,
       {}},
      {"two support children ask nothing", 14, "2", {}, 1, {}},
      {"the word-processor chooser starts", 11, "1", {}, 1, {"brmwpselect.exe"}},
      {"an empty row does nothing", 7, "1", {}, 1, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    f1.List1.setListIndex(1);
    f1.Combo13.setText(row.children);
    dialogs.messages.clear();
    program.WordProcessorChooser.hide();
    move(f1.Command5);
    f1.userPick(f1.List4, row.row);
    std::vector<std::string> prompts;
    for (const auto& m : dialogs.messages) prompts.push_back(m.prompt);
    EXPECT_EQ(prompts, row.messages);
    EXPECT_EQ(f1.List1.listIndex(), row.navigatorRow);
    EXPECT_EQ(program.WordProcessorChooser.visible(), !row.started.empty());
  }
}

TEST_F(CommandColumnTest, DocumentMenuPreparation) {
  struct Row {
    const char* name;
    bool chooserShown;
    int navigatorBefore;
    const char* petitionerBefore;
    int navigatorAfter;
    const char* petitionerAfter;
  };
  const Row rows[] = {
      {"the period chooser takes the focus back and nothing else runs", true, 12, "", 12, ""},
      {"from the case information row the screen goes back to row 0", false, 10, "", 0, "C"},
      {"an inner section stays and a set petitioner stays", false, 4, "NC", 4, "NC"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    f1.List3.visible = false;
    f1.List1.setListIndex(row.navigatorBefore);
    f1.show();
    program.Form5.petitioner = row.petitionerBefore;
    f1.List3.visible = row.chooserShown;
    f1.List4.visible = true;
    f1.userPick(f1.List4, 2);
    EXPECT_EQ(f1.List1.listIndex(), row.navigatorAfter);
    EXPECT_EQ(program.Form5.petitioner.str(), row.petitionerAfter);
    if (row.chooserShown) {
      EXPECT_EQ(f1.activeControl(), &f1.List3);
    }
  }
}

TEST_F(CommandColumnTest, CalculatorMenu) {
  struct Row {
    const char* name;
    bool starts;
    std::vector<std::string> messages;
  };
  const Row rows[] = {{"the desktop calculator starts", true, {}},
                      {"no calculator says so", false, {"No calculator found"}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    launcher.succeed = row.starts;
    launcher.calculators = 0;
    dialogs.messages.clear();
    move(f1.Command7);
    f1.userPick(f1.List5, 0);
    EXPECT_EQ(launcher.calculators, 1);
    EXPECT_FALSE(f1.List5.visible) << "choosing a row closes the calculator menu";
    std::vector<std::string> prompts;
    for (const auto& m : dialogs.messages) prompts.push_back(m.prompt);
    EXPECT_EQ(prompts, row.messages);
  }
}

TEST_F(CommandColumnTest, Keys) {
  struct Row {
    const char* name;
    int key;
    int shift;
    int ends;
    bool asked;  // the closing question
  };
  const Row rows[] = {
      {"Alt+F9 ends at once without a question", forms::key::F9, forms::key::AltMask, 1, false},
      {"Esc closes the window, which asks first", forms::key::Escape, 0, 0, true},
      {"F9 alone does not end", forms::key::F9, 0, 0, false},
      {"Enter does not close", forms::key::Return, 0, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    system.ends = 0;
    bool asked = false;
    f1.QueryUnload = [&](int& cancel, int) {
      asked = true;
      cancel = 1;
    };
    f1.userKey(row.key, row.shift);
    EXPECT_EQ(system.ends, row.ends);
    EXPECT_EQ(asked, row.asked);
    EXPECT_TRUE(f1.loaded());
  }
}

TEST_F(CommandColumnTest, EnterMovesToTheNavigatorUnlessThePeriodChooserWaits) {
  for (bool chooser : {false, true}) {
    SCOPED_TRACE(chooser ? "chooser shown" : "chooser hidden");
    f1.List1.setListIndex(1);
    ASSERT_TRUE(f1.Text1.setFocus());
    f1.List3.visible = chooser;
    f1.userKey(forms::key::Return);
    EXPECT_EQ(f1.activeControl() == &f1.List1, !chooser);
  }
}

TEST_F(CommandColumnTest, F1AfterAPensionCalculationShowsTheIpersBox) {
  f1.ip = 1;
  dialogs.answers = {Answer::No};
  f1.userKey(forms::key::F1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].prompt.rfind("IPERS - MANDATORY PENSION Information\r", 0), 0u);
}

TEST_F(CommandColumnTest, ActivationMirrorsTheWeeklySwitchAndFocusesTheNavigator) {
  for (int weekly : {1, 0}) {
    program.Form5.Check2.setValue(weekly);
    f1.hide();
    f1.List1.enabled = false;
    f1.show();
    EXPECT_EQ(f1.List4.list(8),
              weekly ? "  Show Weekly Support - Yes" : "  Show Weekly Support - No");
    EXPECT_TRUE(f1.List1.enabled);
    EXPECT_EQ(f1.activeControl(), &f1.List1);
  }
}

TEST_F(CommandColumnTest, LosingTheActivationClearsTheClipboard) {
  clipboard.clears = 0;
  program.Form9.show();
  EXPECT_GT(clipboard.clears, 0);
}

}  // namespace
}  // namespace brm::test
