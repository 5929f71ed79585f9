/*
 * Drives the main screen's buttons, its two hover menus and its keys, and checks the windows,
 * messages, files and focus that result. The fixture prepares and shows the screen once per test;
 * table rows then share that one program, so each loop first resets the state the previous row may
 * have changed. Dialog answers are queued before an action and the shown messages read after it,
 * while counters stand in for ending the program, clearing the clipboard and starting a
 * calculator. Several tests hide and show windows only to cause a fresh activation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "affidavit/affidavit_window.h"
#include "analysis/children_table.h"
#include "analysis/split_window.h"
#include "app/config_window.h"
#include "app/results_window.h"
#include "caseinfo/case_info_window.h"
#include "desktop/word_processor_chooser.h"
#include "fakes.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/wage_calculator.h"

namespace brm::test {
namespace {

using platform::Answer;

struct CommandColumnTest : ::testing::Test, ProgramFixture {
  Form1& f1 = program.Form1;
  void SetUp() override {
    prepareMainScreen();
    f1.show();
  }
  // Calls the control's MouseMove handler directly with fixed arguments; the tests tell hovers
  // apart by the control alone.
  void move(forms::Control& c) { c.MouseMove(0, 0, 10, 10); }
  // Binary mode keeps the CR LF line ends, which the tests compare byte for byte. A file that
  // cannot be opened gives an empty string, because the iterator is at its end from the start.
  std::string file(const std::string& name) {
    std::ifstream in(program.userp + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(CommandColumnTest, ButtonCaptions) {
  // The column from top to bottom, with the three buttons designed in bold type.
  forms::CommandButton* column[] = {&f1.Command21, &f1.Command14, &f1.Command15, &f1.Command7,
                                    &f1.Command4,  &f1.Command24, &f1.Command22, &f1.Command5,
                                    &f1.Command2,  &f1.Command6,  &f1.Command17, &f1.Command20,
                                    &f1.Command3,  &f1.Command1};
  std::vector<forms::CommandButton*> byTop(std::begin(column), std::end(column));
  // The expected captions follow the screen position, not the order of the array above. Buttons
  // with the same top keep their array order, so the result is the same on each run.
  std::stable_sort(byTop.begin(), byTop.end(), [](auto* a, auto* b) { return a->top < b->top; });
  std::vector<std::string> captions, bold;
  for (forms::CommandButton* b : byTop) {
    captions.push_back(b->caption);
    // Collected in the sorted order too, so the expected bold captions also run from top to
    // bottom.
    if (b->fontBold) bold.push_back(b->caption);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"About", "Affidavit", "Analysis", "Calculator",
                                                "CLIENT FILES Open and Save Files", "Client Info",
                                                "Find", "FORMS-PRINT", "Guidelines", "HELP",
                                                "Reverse", "Split", "Start Over", "EXIT"}));
  EXPECT_EQ(bold,
            (std::vector<std::string>{"CLIENT FILES Open and Save Files", "FORMS-PRINT", "EXIT"}));
  EXPECT_GT(f1.Command1.fontSize, f1.Command5.fontSize) << "EXIT is larger";

  // The buttons inside the section frames, each in its frame.
  struct Row {
    forms::CommandButton& button;
    forms::Control& frame;
    const char* caption;
  };
  const Row inFrames[] = {
      {f1.Command27, f1.Frame2, "Hourly and Overtime Wage Calculator"},
      {f1.Command23, f1.Frame4, "Additional Tax Credits - School Tax - Age of Dependents"},
      {f1.Command18, f1.Frame5, "IPERS"},
      {f1.Command19, f1.Frame5, "IPERS"},
      {f1.Command8, f1.Frame5, "Health/Cash Medical Info"},
  };
  for (const Row& row : inFrames) {
    EXPECT_EQ(row.button.caption, row.caption) << row.button.name();
    // Compares addresses: the container has to be that very frame object, not one that looks the
    // same.
    EXPECT_EQ(row.button.container, &row.frame) << row.button.name();
  }
  EXPECT_LT(f1.Command18.left, f1.Command19.left) << "the noncustodial IPERS button is left";
}

TEST_F(CommandColumnTest, MenuRows) {
  // The position counts, since other tests pick by index: 1 is Worksheet Form #2, 8 the weekly
  // switch, 11 the word-processor row and 14 the last row. The empty texts are rows as well, so
  // adding or dropping one shifts those picks.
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
  f1.commands.fillMenus();
  EXPECT_EQ(f1.List4.rows(), documents) << "filling again starts from empty";
}

TEST_F(CommandColumnTest, HoverOpensAndClosesTheMenus) {
  // Keep means the menu stays as it was, which can only be told from Open or Close by trying both
  // starting states.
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
      // With both menus open before, Keep and Open expect open and Close expects closed. With both
      // closed before, only Open expects open. Hovering HELP from the open state therefore expects
      // the document menu closed and the calculator menu still open.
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
    // True for the window's background alone; the frames and the welcome panel must leave the
    // clipboard as it is.
    bool clipboardCleared;
  };
  const Row rows[] = {
      {"the window's background", [&] { f1.commands.hoverBackground(); }, false, true},
      {"the tax or deductions frame", [&] { f1.commands.hoverSection(-1); }, false, false},
      {"the welcome panel closes only the document menu", [&] { f1.commands.hoverWelcome(); }, true,
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    f1.List4.visible = f1.List5.visible = true;
    // The counter keeps adding up across rows, so it is zeroed right before the move whose effect
    // is measured.
    clipboard.clears = 0;
    row.move();
    EXPECT_FALSE(f1.List4.visible);
    EXPECT_EQ(f1.List5.visible, row.calculatorMenu);
    EXPECT_EQ(clipboard.clears > 0, row.clipboardCleared);
  }
}

TEST_F(CommandColumnTest, BoldFollowsThePointer) {
  // The column's fourteen buttons without EXIT and FORMS-PRINT, which keep their designed bold
  // type and are checked separately after each hover.
  forms::CommandButton* twelve[] = {&f1.Command21, &f1.Command14, &f1.Command15, &f1.Command7,
                                    &f1.Command24, &f1.Command4,  &f1.Command22, &f1.Command2,
                                    &f1.Command6,  &f1.Command17, &f1.Command20, &f1.Command3};
  // Has to come before the first move, because hovering any of the twelve takes the bold away from
  // the others.
  EXPECT_TRUE(f1.Command4.fontBold) << "CLIENT FILES is bold until the first hover";
  for (forms::CommandButton* hovered : twelve) {
    move(*hovered);
    // Checking all twelve after each hover also proves that the earlier button lost its bold. On
    // the first pass Command21 gains it and Command4 loses the bold it was designed with.
    for (forms::CommandButton* b : twelve)
      EXPECT_EQ(b->fontBold, b == hovered) << hovered->name() << " hovered, " << b->name();
    EXPECT_TRUE(f1.Command1.fontBold && f1.Command5.fontBold) << "EXIT and FORMS-PRINT stay bold";
  }
  f1.commands.hoverBackground();
  for (forms::CommandButton* b : twelve) EXPECT_FALSE(b->fontBold) << b->name();
  EXPECT_EQ(f1.f, "0");
}

TEST_F(CommandColumnTest, ClickingTheMenuButtonsOpensNothing) {
  // Hovering these two opens a menu, so no move comes before the click; the test shows that the
  // click by itself leaves both lists hidden.
  for (forms::CommandButton* b : {&f1.Command5, &f1.Command7}) {
    f1.userClick(*b);
    EXPECT_FALSE(f1.List4.visible || f1.List5.visible) << b->name();
  }
}

TEST_F(CommandColumnTest, WeeklyRowSwitchesAndChoosingItTwiceRestores) {
  // The document menu is hidden until its button is hovered, and the row can only be picked from a
  // list the user could see.
  move(f1.Command5);
  f1.userPick(f1.List4, 8);
  EXPECT_EQ(program.Form5.Check2.value(), 1);
  EXPECT_EQ(f1.List4.list(8), "  Show Weekly Support - Yes");
  // The number is stored with a blank on either side and a CR LF behind it, so the switched-on
  // state is exactly five bytes long.
  EXPECT_EQ(file("brm-weekly.txt"), " 1 \r\n");
  // No second hover is needed here, since the first pick leaves the menu open, as the last check
  // confirms.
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
    // The loop puts the navigator on 1 before each pick, so an expected 1 means the pick left it
    // alone, and the 7 of the first case means it was moved.
    int navigatorRow;
    std::vector<std::string> started;
    // Left out in the cases that expect no table; the default member value then fills in false.
    bool childrenTable = false;
  };
  const Row rows[] = {
      {"one support child needs no table",
       14,
       "1",
       {"There is only one child for support purposes, therefore no changes are required."},
       7,
       {}},
      {"two support children open the children table", 14, "2", {}, 1, {}, true},
      {"the word-processor chooser starts", 11, "1", {}, 1, {"brmwpselect.exe"}},
      {"an empty row does nothing", 7, "1", {}, 1, {}},
      {"Worksheet Form #2 is refused in split custody",
       1,
       "1",
       {"Form #2 is not yet configured for split custody.  Please use Form #1"},
       1,
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    f1.List1.setListIndex(1);
    f1.Combo13.setText(row.children);
    dialogs.messages.clear();
    // Both windows are hidden before the pick, so a window opened by an earlier row cannot pass
    // for one opened by this row.
    program.WordProcessorChooser.hide();
    program.Form16.hide();
    // The open Form19 is the only split-custody set-up in this test. The case stands last and does
    // not hide it again, so a case added behind it would start with split custody still on.
    if (row.row == 1) program.Form19.show();
    f1.show();
    move(f1.Command5);
    f1.userPick(f1.List4, row.row);
    std::vector<std::string> prompts;
    for (const auto& m : dialogs.messages) prompts.push_back(m.prompt);
    EXPECT_EQ(prompts, row.messages);
    EXPECT_EQ(f1.List1.listIndex(), row.navigatorRow);
    // A non-empty started list stands for the chooser window being visible, an empty one for it
    // being hidden.
    EXPECT_EQ(program.WordProcessorChooser.visible(), !row.started.empty());
    EXPECT_EQ(program.Form16.visible(), row.childrenTable);
    EXPECT_TRUE(f1.visible()) << "the main screen stays open beside any window";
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
  // In the first case nothing may change: navigator 12 and the empty petitioner come out as they
  // went in. In the second, 10 becomes 0 and the empty petitioner becomes C. In the third, both
  // values are already acceptable and stay.
  const Row rows[] = {
      {"the period chooser takes the focus back and nothing else runs", true, 12, "", 12, ""},
      {"from the case information row the screen goes back to row 0", false, 10, "", 0, "C"},
      {"an inner section stays and a set petitioner stays", false, 4, "NC", 4, "NC"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The period chooser stays hidden while the navigator and the window are set up, since a
    // waiting chooser pulls the focus to itself. Its state for the row is set only just before the
    // pick.
    f1.List3.visible = false;
    f1.List1.setListIndex(row.navigatorBefore);
    f1.show();
    // Set after show(), so that nothing done on activation can change the value before the pick is
    // made.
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
    // The attempt is counted even when the start fails, so both cases expect 1 and differ only in
    // the message.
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
    // Takes the place of the form's own closing question. Setting cancel to 1 keeps the window
    // loaded, so the next row can use it, and the flag tells whether the key went through closing
    // at all; Alt+F9 must not.
    f1.QueryUnload = [&](int& cancel, int) {
      asked = true;
      cancel = 1;
    };
    f1.userKey(row.key, row.shift);
    EXPECT_EQ(system.ends, row.ends);
    EXPECT_EQ(asked, row.asked);
    // Holds for Alt+F9 as well: the end of the program is only counted in system.ends, and the
    // form outlives it.
    EXPECT_TRUE(f1.loaded());
  }
}

TEST_F(CommandColumnTest, EnterMovesToTheNavigatorUnlessThePeriodChooserWaits) {
  for (bool chooser : {false, true}) {
    SCOPED_TRACE(chooser ? "chooser shown" : "chooser hidden");
    f1.List1.setListIndex(1);
    // The focus must start away from the navigator, or the check below could succeed without Enter
    // having moved anything. The chooser is made visible only afterwards, so that it does not
    // interfere with this step.
    ASSERT_TRUE(f1.Text1.setFocus());
    f1.List3.visible = chooser;
    f1.userKey(forms::key::Return);
    // Compares two truth values: with the chooser hidden the navigator must have the focus, and
    // with it shown the navigator must not.
    EXPECT_EQ(f1.activeControl() == &f1.List1, !chooser);
  }
}

TEST_F(CommandColumnTest, F1AfterAPensionCalculationShowsTheIpersBox) {
  f1.ip = 1;
  // The box asks a question; with No as the answer, the one message counted below is all that
  // appears.
  dialogs.answers = {Answer::No};
  f1.userKey(forms::key::F1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // Searching backwards from position 0 can match only at the very beginning, so this is a
  // starts-with test that leaves the rest of the long text open.
  EXPECT_EQ(dialogs.messages[0].prompt.rfind("IPERS - MANDATORY PENSION Information\r", 0), 0u);
}

TEST_F(CommandColumnTest, ActivationMirrorsTheWeeklySwitchAndFocusesTheNavigator) {
  // The switched-on state comes first because the menu starts with No; running 1 and then 0 shows
  // the row changing in both directions.
  for (int weekly : {1, 0}) {
    program.Form5.Check2.setValue(weekly);
    // Hiding and showing again causes a new activation, which is when the menu row is brought into
    // line with Form5.
    f1.hide();
    // Disabled on purpose, since a disabled navigator could not take the focus; activation has to
    // enable it first.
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

// Another window of the program taking the activation closes the case-file panel, and the
// section the navigator stands on comes back in its place.
TEST_F(CommandColumnTest, LosingTheActivationClosesThePanelOverTheNavigatorsSection) {
  struct Row {
    int section;
    std::vector<forms::Control*> shown;
  } rows[] = {
      {2, {&f1.Frame2, &f1.Frame7}},
      {5, {&f1.Frame4}},
      {0, {&f1.Label32, &f1.Image4, &f1.Picture1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.section);
    // In later rows Form9 held the activation last, so the main screen has to take it back before
    // the panel is opened.
    f1.show();
    f1.List1.setListIndex(row.section);
    f1.Command4.press();
    // Stops the test if the panel did not open, because the two visibility checks that follow
    // would then mean nothing.
    ASSERT_TRUE(f1.Frame13.visible);
    for (forms::Control* c : row.shown) EXPECT_FALSE(c->visible) << c->name() << " under the panel";
    program.Form9.show();
    EXPECT_FALSE(f1.Frame13.visible);
    for (forms::Control* c : row.shown) EXPECT_TRUE(c->visible) << c->name();
    // Hidden again so that showing it in the next row is once more a real change of activation.
    program.Form9.hide();
  }
  // Relies on the order of the rows: the last one leaves the navigator on the welcome row, whose
  // text must have come back along with the label.
  EXPECT_EQ(f1.Label32.caption().rfind("Welcome to Brindlemark 2009 Revisions", 0), 0u);
}

TEST_F(CommandColumnTest, F1) {
  // A record begins with the section's number and name, has a title and a dashed line before its
  // text, and ends at a line with @. The last record lacks its @ on purpose, and section 4 has no
  // record, so both failure cases come from this one text.
  const std::string helpFile =
      "3 - Other Income\r\nOther Income\r\n------\r\nLine one\r\nLine two\r\n@\r\n"
      "6 - Other Deductions\r\nOther Deductions\r\n------\r\nDues\r\n@\r\n"
      "5 - Tax Information\r\nTax Information\r\n------\r\nunfinished\r\n";
  struct Row {
    const char* name;
    int section;
    bool panel;
    int ip;
    bool chooser;
    bool helpFile;
    std::vector<Answer> answers;
    std::vector<std::string> titles;  // of the boxes shown, in order
    int panelHelp;
  };
  const std::string ipersTitle = "2009 Brindlemark";
  const Row rows[] = {
      {"the welcome row shows nothing", 0, false, 0, false, true, {}, {}, 0},
      {"the case-file panel shows its own help whatever the row",
       0,
       true,
       1,
       false,
       true,
       {},
       {},
       1},
      {"after a pension calculation the IPERS box comes instead",
       3,
       false,
       1,
       false,
       true,
       {Answer::No},
       {ipersTitle},
       0},
      {"the section's help record", 3, false, 0, false, true, {}, {"Help - Other Income"}, 0},
      {"also while the period chooser waits",
       3,
       false,
       0,
       true,
       true,
       {},
       {"Help - Other Income"},
       0},
      {"a section without a record", 4, false, 0, false, true, {}, {"2009 Brindlemark"}, 0},
      {"a record running to the end of the file shows nothing",
       5,
       false,
       0,
       false,
       true,
       {},
       {},
       0},
      {"a missing help file shows nothing", 3, false, 0, false, false, {}, {}, 0},
      {"Yes on the deductions help goes on to the IPERS box",
       6,
       false,
       0,
       false,
       true,
       {Answer::Yes, Answer::No},
       {"Help - Other Deductions", ipersTitle},
       0},
  };
  int panelHelp = 0;
  // Replaces the panel's own help handler with a counter, so reaching it shows up as a number and
  // adds no box to the titles.
  f1.Command13.Click = [&] { ++panelHelp; };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The file outlives a row, so it is written or deleted each time instead of relying on what
    // the row before left.
    if (row.helpFile)
      writeProgramFile("brmhelp.txt", helpFile);
    else
      std::filesystem::remove(programDir.path / "brmhelp.txt");
    f1.List3.visible = false;
    // The navigator is moved while the chooser is still hidden; the panel, ip and the chooser are
    // set only afterwards, so that moving the navigator cannot undo them.
    f1.List1.setListIndex(row.section);
    f1.Frame13.visible = row.panel;
    f1.ip = row.ip;
    f1.List3.visible = row.chooser;
    dialogs.messages.clear();
    // Replaces the whole queue, which also drops answers that an earlier row did not use up. The
    // deductions case needs two: Yes to go on, then No to close the second box.
    dialogs.answers.assign(row.answers.begin(), row.answers.end());
    panelHelp = 0;
    f1.userKey(forms::key::F1);
    std::vector<std::string> titles;
    for (const auto& m : dialogs.messages) titles.push_back(m.title);
    EXPECT_EQ(titles, row.titles);
    EXPECT_EQ(panelHelp, row.panelHelp);
  }
  f1.List3.visible = false;
  f1.List1.setListIndex(3);
  f1.ip = 0;
  writeProgramFile("brmhelp.txt",
                   "3 - Other Income\r\nOther Income\r\n------\r\nLine one\r\n@\r\n");
  dialogs.messages.clear();
  f1.userKey(forms::key::F1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // The text starts below the dashed line and stops before the @, and the file's CR LF has become
  // a single CR.
  EXPECT_EQ(dialogs.messages[0].prompt, "Line one\r");
}

TEST_F(CommandColumnTest, AltF2OpensTheConfiguration) {
  f1.userKey(forms::key::F2, forms::key::AltMask);
  EXPECT_TRUE(program.Form17.visible());
}

TEST_F(CommandColumnTest, ActivationInSplitCustodyNamesWhoOwes) {
  struct Row {
    const char* name;
    const char* noncustodial;
    const char* custodial;
    const char* wage1;
    const char* wage2;
    const char* owed;
  };
  // Just one parent has a wage in each case, and that parent is the one named as owing. With an
  // empty name the label falls back on the parent's role.
  const Row rows[] = {
      {"the noncustodial parent by name", "Pat", "Sam", "60000.00", "", "Owed by Pat"},
      {"an empty noncustodial name", "", "Sam", "60000.00", "", "Owed by Noncustodial Parent"},
      {"the custodial parent by name", "Pat", "Sam", "", "60000.00", "Owed by Sam"},
      {"an empty custodial name", "Pat", "", "", "60000.00", "Owed by Custodial Parent"},
  };
  // A low income and a high one fall on different lines of the schedule.
  writeProgramFile("brmnoc.txt", "1000,100,150,200,250,300\r\n100000,500,700,900,1000,1100\r\n");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    f1.Text1.setText(row.noncustodial);
    f1.Text2.setText(row.custodial);
    f1.Text3.setText(row.wage1);
    f1.Text4.setText(row.wage2);
    f1.Combo13.setText("2");
    f1.split = 1;
    f1.splitx = 1;
    f1.splity = 1;
    // The label is written on activation, so the new names and wages show only after the window
    // has been hidden and shown again.
    f1.hide();
    f1.show();
    EXPECT_EQ(f1.Label8.caption(), row.owed);
  }
}

TEST_F(CommandColumnTest, SplitButtonSwitchesSplitCustody) {
  f1.userClick(f1.Command20);
  EXPECT_EQ(f1.Command20.caption, "UNSPLIT");
  EXPECT_TRUE(program.Form19.visible());
  EXPECT_EQ(program.Form19.form19visible.num(), 1);
  // The first click opened Form19, so the main screen is brought back to the front before the
  // second click undoes the split.
  f1.show();
  f1.userClick(f1.Command20);
  EXPECT_EQ(f1.Command20.caption, "Split");
  EXPECT_FALSE(program.Form19.visible());
  EXPECT_EQ(program.Form19.form19visible.num(), 0);
  EXPECT_EQ(program.Form19.splitform1.num(), 0);
}

TEST_F(CommandColumnTest, ButtonsThatWaitForThePeriodChooser) {
  struct Row {
    forms::CommandButton& button;
    bool waits;
  };
  // The three cases with false, FORMS-PRINT, Calculator and the wage calculator, must leave the
  // focus off the waiting chooser; the others must hand it over.
  const Row rows[] = {{f1.Command21, true}, {f1.Command14, true}, {f1.Command15, true},
                      {f1.Command24, true}, {f1.Command22, true}, {f1.Command1, true},
                      {f1.Command23, true}, {f1.Command5, false}, {f1.Command7, false},
                      {f1.Command27, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button.name());
    f1.show();
    // The wage calculator case opens Form9, so it and Form7 are closed before each press to keep
    // the rows independent.
    program.Form9.hide();
    program.Form7.hide();
    // The focus starts on the navigator, so finding it on the chooser later proves that the press
    // moved it.
    f1.List1.setFocus();
    f1.List3.visible = true;
    bool asked = false;
    f1.QueryUnload = [&](int& cancel, int) {
      asked = true;
      cancel = 1;
    };
    row.button.press();
    EXPECT_EQ(f1.activeControl() == &f1.List3, row.waits);
    // Matters for EXIT, which must stop at the waiting chooser before it gets as far as the
    // closing question. The check on Form7 does the same for the tax credits button.
    EXPECT_FALSE(asked);
    EXPECT_FALSE(program.Form7.visible());
    f1.List3.visible = false;
  }
}

TEST_F(CommandColumnTest, AnalysisSetsAnEmptyPetitionerFirst) {
  // Fixes an order inside the Analysis button: the empty petitioner has to be filled in before the
  // button gives way to the waiting chooser.
  f1.List3.visible = true;
  program.Form5.petitioner = "";
  f1.Command15.press();
  EXPECT_EQ(program.Form5.petitioner.str(), "C") << "even while the period chooser waits";
}

TEST_F(CommandColumnTest, ButtonsOpenTheirWindows) {
  struct Row {
    const char* name;
    forms::CommandButton& button;
    std::function<bool()> opened;
  };
  auto titled = [&](const char* title) {
    // The title is captured by value because the returned function outlives this call; a reference
    // to the parameter would dangle by the time a row is run.
    return [&, title] { return !dialogs.messages.empty() && dialogs.messages[0].title == title; };
  };
  const Row rows[] = {
      {"CLIENT FILES shows the case-file panel", f1.Command4, [&] { return f1.Frame13.visible; }},
      {"Start Over asks first", f1.Command3, titled("CLEARING ALL INFORMATION!")},
      {"the wage calculator", f1.Command27, [&] { return program.Form9.visible(); }},
      {"the additional tax credits window", f1.Command23, [&] { return program.Form7.visible(); }},
      {"the affidavit on its introduction, in place of the main screen", f1.Command14,
       [&] {
         return program.Form2.visible() && program.Form2.List1.listIndex() == 2 && !f1.visible();
       }},
      {"the case information window in place of the main screen", f1.Command24,
       [&] { return program.Form4.visible() && !f1.visible(); }},
      {"the cash medical report", f1.Command8,
       [&] {
         return !dialogs.messages.empty() && dialogs.messages[0].buttons == platform::Buttons::OK;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The affidavit and case information cases hide the main screen, so it is shown again before
    // each press.
    f1.show();
    dialogs.messages.clear();
    // Answers No to whatever a button asks, so the Start Over case proves that the question
    // appears without clearing the case for the rows behind it.
    dialogs.answers = {Answer::No};
    row.button.press();
    EXPECT_TRUE(row.opened());
  }
}

TEST_F(CommandColumnTest, ClosingAsksFirst) {
  struct Row {
    const char* name;
    std::function<void()> close;
    Answer answer;
    int ends;
  };
  // The case answered Yes stands last, since the form is required to be still loaded only after a
  // No.
  const Row rows[] = {
      {"EXIT, No keeps the case", [&] { f1.Command1.press(); }, Answer::No, 0},
      {"Esc, No keeps the case", [&] { f1.userKey(forms::key::Escape); }, Answer::No, 0},
      {"the close box, No keeps the case", [&] { f1.userClose(); }, Answer::No, 0},
      {"EXIT, Yes ends the program", [&] { f1.Command1.press(); }, Answer::Yes, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    f1.show();
    system.ends = 0;
    clipboard.clears = 0;
    dialogs.messages.clear();
    dialogs.answers = {row.answer};
    row.close();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "BRINDLEMARK 2009");
    EXPECT_EQ(system.ends, row.ends);
    // The clipboard has to be cleared as soon as closing is tried, even when the answer is No and
    // the program goes on.
    EXPECT_GT(clipboard.clears, 0);
    if (row.ends == 0) {
      EXPECT_TRUE(f1.loaded());
    }
  }
}

}  // namespace
}  // namespace brm::test
