/*
 * Drives the alphabetical content list as a user would: a topic is picked, the go-to button is
 * clicked, and the place reached is read from the active window, its navigator line, the visible
 * frames and the focused box. The ContentList struct builds a whole program with the list already
 * open, so each test, and each topic of the big table, starts from the same state. The remaining
 * tests cover the letter search, jumps that cannot be completed, the list's position, and what
 * hiding, closing and reopening do to the selection.
 */
#include "help/content_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "affidavit/affidavit_window.h"
#include "analysis/split_window.h"
#include "app/results_window.h"
#include "caseinfo/case_info_window.h"
#include "common/letter_case.h"
#include "fakes.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm::test {
namespace {

using platform::Answer;

// The main screen shown, then the content list opened by its "Find".
struct ContentList : ProgramFixture {
  Form1& f1 = program.Form1;
  Form6& w = program.Form6;
  int analyses = 0, coverPages = 0;

  ContentList() {
    prepareMainScreen();
    fillVisitationBands();
    // As after the first amount: the cash medical box can take the focus.
    f1.Text14.enabled = true;
    // This handler and the cover page's build step keep the this pointer, so the struct has to
    // stay at the address where it was constructed.
    program.Form5.Command8.Click = [this] { ++analyses; };
    // The cover page as the document menu's row 2 lists it.
    auto& documents = program.documents.documents;
    // Takes out whatever row 2 holds already, so that the counting cover page added below is the
    // only document with that menu row.
    documents.erase(std::remove_if(documents.begin(), documents.end(),
                                   [](const Document& d) { return d.menuRow == 2; }),
                    documents.end());
    Document cover;
    cover.id = DocumentId::CoverPage;
    cover.title = "Cover Page";
    cover.menuRow = 2;
    cover.fileName = "~coverpage.rtf";
    cover.build = [this](DocumentContext&) -> std::optional<std::string> {
      ++coverPages;
      return std::nullopt;
    };
    documents.push_back(cover);
    f1.move(5000, 600, 9780, 7230);
    f1.show();
    f1.List1.setListIndex(2);
    f1.userClick(f1.Command22);
  }
  // For a topic that is not in the list this gives the number of rows, 111, and not -1, because
  // find then returns the end. The big table's check for a row below 111 relies on it.
  int rowOf(const std::string& topic) const {
    const auto& rows = w.List1.rows();
    return static_cast<int>(std::find(rows.begin(), rows.end(), topic) - rows.begin());
  }
  void goTo(const std::string& topic) {
    w.userPick(w.List1, rowOf(topic));
    w.userClick(w.Command1);
  }
  // Collects names, not pointers, so that a failed comparison prints which frames were up.
  std::set<std::string> framesShown() const {
    std::set<std::string> shown;
    for (const forms::Frame* fr : {&f1.Frame1, &f1.Frame2, &f1.Frame3, &f1.Frame4, &f1.Frame5,
                                   &f1.Frame6, &f1.Frame7, &f1.Frame13})
      if (fr->visible) shown.insert(fr->name());
    return shown;
  }
  // With no active form the name is empty, so a comparison fails in the ordinary way and no null
  // pointer is read.
  std::string active() const {
    forms::Form* form = program.desktop.activeForm();
    return form ? form->name() : "";
  }
};

TEST(ContentListTopics, HundredElevenTopicsSortedWithoutRegardToCase) {
  ContentList s;
  const auto& rows = s.w.List1.rows();
  ASSERT_EQ(rows.size(), 111u);
  EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()).size(), 111u) << "each topic once";
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return common::lower(a) < common::lower(b);
  }));
  // Tells an order without case from plain byte order: small n comes before small p, but capital P
  // (0x50) comes before small n (0x6E), which would put IPERS ahead of Income.
  EXPECT_LT(s.rowOf("Income"), s.rowOf("IPERS"));
  EXPECT_LT(s.rowOf("Interest - Finance"), s.rowOf("IPERS"));
  EXPECT_LT(s.rowOf("Petitioner / Respondent"), s.rowOf("PIN # of Lawyer"));
  EXPECT_EQ(rows.front(), "Additional Tax Credits");
  EXPECT_EQ(rows.back(), "Worksheet Information");
  EXPECT_EQ(s.w.List1.listIndex(), -1) << "no topic selected at first";
  EXPECT_EQ(s.w.caption, "Alphabetical Content List");
  EXPECT_EQ(s.w.Command1.caption, "Go To Location");
  EXPECT_EQ(s.w.Command2.caption, "Help!");
}

TEST(ContentListSearch, ATypedCharacterSelectsTheFirstTopicOfItsLetterOrOfTheNearestBefore) {
  ContentList s;
  s.w.List1.setFocus();
  // A letter without topics falls back to the nearest earlier letter that has some: g has none and
  // neither has f, so the first E topic is taken. Characters below A end on the first topic of the
  // list, and those past W on Wages, the first W topic. The brace is 0x7B, and 0x20 less is 0x5B,
  // the bracket, which is still above Z.
  struct Row {
    const char* name;
    const char* typed;
    const char* topic;
  } rows[] = {
      {"q", "q", "Qualified Additional Dependents"},
      {"Q", "Q", "Qualified Additional Dependents"},
      {"j: no J, the first I", "j", "Income"},
      {"k: no K either", "k", "Income"},
      {"i", "i", "Income"},
      {"x: no X, Y or Z", "x", "Wages"},
      {"y", "y", "Wages"},
      {"z", "Z", "Wages"},
      {"g: no G, the first E", "g", "Earned Income Credit"},
      {"a", "a", "Additional Tax Credits"},
      {"p", "p", "Parent Financial Statement"},
      {"o", "o", "Other Assets - Assets, Affidavit"},
      {"u", "u", "Union Dues"},
      {"a digit", "5", "Additional Tax Credits"},
      {"a blank", " ", "Additional Tax Credits"},
      {"a backspace", "\b", "Additional Tax Credits"},
      {"{ counts as [, below a", "{", "Wages"},
      {"~ counts as ^", "~", "Wages"},
      {"a letter beyond ASCII", "\xC3\xA9", "Wages"},
  };
  for (const Row& row : rows) {
    // Without this a key that did nothing could pass: j and k both expect Income, so the selection
    // left by j would satisfy the row for k.
    s.w.List1.setListIndex(-1);
    s.w.userType(row.typed);
    EXPECT_EQ(s.w.List1.text(), row.topic) << row.name;
  }
  EXPECT_TRUE(s.f1.visible()) << "a search goes nowhere";
  EXPECT_TRUE(s.dialogs.messages.empty());
}

// Where every topic leads: the window that ends up shown and active, and what it shows.
TEST(ContentListTargets, EveryTopicReachesItsPlace) {
  struct Row {
    const char* topic;
    std::function<void(ContentList&)> check;
  };
  // focus nullptr: the navigator, as the main screen's activation leaves it.
  auto section = [](int line, std::set<std::string> frames, const char* focus = nullptr) {
    // Copies line, frames and focus into the check, which runs long after section has returned;
    // references to its parameters would dangle by then.
    return [=](ContentList& s) {
      EXPECT_TRUE(s.f1.visible());
      EXPECT_EQ(s.active(), "Form1");
      EXPECT_EQ(s.f1.List1.listIndex(), line);
      EXPECT_EQ(s.framesShown(), frames);
      EXPECT_EQ(s.f1.activeControl()->name(), focus ? focus : "List1");
    };
  };
  auto page = [](int line) {
    return [=](ContentList& s) {
      // These pages replace the main screen, so it must be hidden, and the line is read from
      // Form4's own navigator, not from the main screen's.
      EXPECT_FALSE(s.f1.visible());
      EXPECT_TRUE(s.program.Form4.visible());
      EXPECT_EQ(s.active(), "Form4");
      EXPECT_EQ(s.program.Form4.List1.listIndex(), line);
    };
  };
  auto affidavit = [](int line) {
    return [=](ContentList& s) {
      EXPECT_FALSE(s.f1.visible());
      EXPECT_TRUE(s.program.Form2.visible());
      EXPECT_EQ(s.active(), "Form2");
      EXPECT_EQ(s.program.Form2.List1.listIndex(), line);
    };
  };
  auto window = [](const char* name, bool mainShown) {
    // mainShown separates windows opened beside the main screen from those that take its place:
    // Child Tax Credit and Tax Credits both reach Form7, but only the first leaves the main screen
    // up. Either way no section frame may remain visible.
    return [=](ContentList& s) {
      EXPECT_EQ(s.active(), name);
      EXPECT_EQ(s.f1.visible(), mainShown);
      EXPECT_TRUE(s.framesShown().empty());
    };
  };
  const std::set<std::string> income{"Frame2", "Frame7"};
  const Row rows[] = {
      {"Parent Names", section(1, {"Frame1"}, "Text1")},
      {"Alimony - Income", section(2, income)},
      {"Income", section(2, income)},
      {"Interest - Income", section(2, income)},
      {"Self-Employment", section(2, income, "Text5")},
      {"Wages", section(2, income, "Text3")},
      {"Other Income", section(3, income)},
      {"Qualified Additional Dependents", section(4, {"Frame3"})},
      {"Blind Tax Credit", section(5, {"Frame4"})},
      {"Dependents - Tax", section(5, {"Frame4"})},
      {"Earned Income Credit", section(5, {"Frame4"})},
      {"Over Age 65 Tax Credit", section(5, {"Frame4"})},
      {"Tax Filing Status", section(5, {"Frame4"})},
      {"Tax Information", section(5, {"Frame4"})},
      {"Alimony - Prior Order - Deduction", section(6, {"Frame5"})},
      {"Child Support - Deduction", section(6, {"Frame5"})},
      {"Child Care", section(6, {"Frame5"})},
      {"IPERS", section(6, {"Frame5"})},
      {"Other Deductions", section(6, {"Frame5"})},
      {"Union Dues", section(6, {"Frame5"})},
      {"Mandatory Pension", section(6, {"Frame5"}, "Text12")},
      {"Medical Insurance", section(6, {"Frame5"}, "Text13")},
      {"Medical Support Paid", section(6, {"Frame5"}, "Text14")},
      {"Spousal Support - Deduction", section(6, {"Frame5"}, "Text16")},
      {"Extraordinary Visitation", section(7, {"Frame6"})},
      {"Noncustodial Visitation Days", section(7, {"Frame6"})},
      {"Number Of Children For Support", section(7, {"Frame6"})},
      {"Shared Custody", section(7, {"Frame6"})},
      {"Tax Overrides",
       [](ContentList& s) {
         EXPECT_EQ(s.f1.List1.listIndex(), 8);
         EXPECT_EQ(s.active(), "Form11");
         EXPECT_TRUE(s.program.Form11.Frame1.visible);
       }},
      {"Worksheet Information",
       [](ContentList& s) {
         EXPECT_EQ(s.f1.List1.listIndex(), 10);
         EXPECT_EQ(s.active(), "Form4");
         EXPECT_FALSE(s.f1.visible());
       }},
      {"Additional Tax Credits", window("Form7", true)},
      {"Child Tax Credit", window("Form7", true)},
      {"School District Surtax", window("Form7", false)},
      {"Tax Credits", window("Form7", false)},
      {"Calculation Overrides", window("Form11", false)},
      {"Claiming Children Every Other Year", window("Form15", false)},
      {"Interest - Finance", window("Finance", false)},
      {"Analysis",
       [](ContentList& s) {
         // The replaced click handler opens no window, so the count and the hidden main screen are
         // what is left to check.
         EXPECT_EQ(s.analyses, 1);
         EXPECT_FALSE(s.f1.visible());
       }},
      {"Cover Page - Child Support",
       [](ContentList& s) {
         EXPECT_EQ(s.coverPages, 1);
         EXPECT_FALSE(s.f1.visible());
       }},
      {"Clear",
       [](ContentList& s) {
         EXPECT_EQ(s.active(), "Form1");
         // Exactly one message can be expected because each topic has a program of its own. A
         // failed ASSERT leaves only this lambda, before messages[0] is read from an empty list.
         ASSERT_EQ(s.dialogs.messages.size(), 1u);
         EXPECT_EQ(s.dialogs.messages[0].title, "CLEARING ALL INFORMATION!");
       }},
      {"Reversing Information",
       [](ContentList& s) {
         EXPECT_EQ(s.active(), "Form1");
         ASSERT_FALSE(s.dialogs.messages.empty());
         EXPECT_EQ(s.dialogs.messages[0].title, "Reversing Information") << "it asks first";
       }},
      {"Split Custody",
       [](ContentList& s) {
         EXPECT_TRUE(s.f1.visible());
         EXPECT_TRUE(s.program.Form19.visible());
         // The changed caption shows that the split is switched on, not merely that a second
         // window was opened.
         EXPECT_EQ(s.f1.Command20.caption, "UNSPLIT");
       }},
      {"Petitioner / Respondent", page(2)},
      {"Who You Represent", page(2)},
      {"Address - Custodial", page(3)},
      {"Address - Noncustodial", page(3)},
      {"Date Of Marriage", page(3)},
      {"Dates Of Birth", page(3)},
      {"Driver's License Number", page(3)},
      {"Mailing Address - Custodial", page(3)},
      {"Mailing Address - Noncustodial", page(3)},
      {"Social Security Numbers", page(3)},
      {"Telephone Number - Custodial", page(3)},
      {"Telephone Number - Noncustodial", page(3)},
      {"Employer Address", page(4)},
      {"Employer Information", page(4)},
      {"Employer Phone Number", page(4)},
      {"Lawyer's Name & Pin #", page(5)},
      {"PIN # of Lawyer", page(5)},
      {"Address - Law Firm", page(6)},
      {"County Where Filing", page(7)},
      {"Exhibit Notice", page(8)},
      {"Case / Docket / Equity", page(9)},
      {"Income Imputed To Custodial", page(14)},
      {"Income Imputed To Noncustodial", page(14)},
      {"Estimated Income Of Custodial", page(15)},
      {"Estimated Income Of Noncustodial", page(15)},
      {"Deviations From Guidelines", page(16)},
      {"Recommended Support Amount", page(17)},
      {"Date", page(23)},
      {"Dependents - Worksheet Form #2", page(24)},
      {"Income Sources", page(25)},
      {"Parent Financial Statement", page(25)},
      {"Source of Income", page(25)},
      {"Qualified Dependents Information", page(26)},
      {"Affidavit Of Financial Status", affidavit(2)},
      {"Cover Page - Affidavit", affidavit(3)},
      {"Date - Affidavit", affidavit(3)},
      {"Division I - Net Worth - Affidavit", affidavit(4)},
      {"Real Estate - Assets, Affidavit", affidavit(5)},
      {"Vehicles - Assets, Affidavit", affidavit(6)},
      {"Securities - Assets, Affidavit", affidavit(8)},
      {"Cash And Bank Accounts - Affidavit", affidavit(9)},
      {"Household Contents - Assets, Affidavit", affidavit(10)},
      {"Other Assets - Assets, Affidavit", affidavit(11)},
      {"Pension's, Keogh's, Ira's - Assets, Affidavit", affidavit(12)},
      {"Less Other Debts - Assets, Affidavit", affidavit(13)},
      {"Retainer Fee - Attorney, Affidavit", affidavit(14)},
      {"Division II - Income & Expenses - Affidavit", affidavit(15)},
      {"Income Information - Affidavit", affidavit(16)},
      {"Residential Arrangements - Affidavit", affidavit(17)},
      {"House & Residence - Expenses, Affidavit", affidavit(19)},
      {"Personal & Incidental - Expenses, Affidavit", affidavit(20)},
      {"Personal Expenses - Expenses, Affidavit", affidavit(20)},
      {"Transportation - Expenses, Affidavit", affidavit(21)},
      {"Medical - Expenses, Affidavit", affidavit(22)},
      {"Education - Expenses, Affidavit", affidavit(23)},
      {"Insurance - Expenses, Affidavit", affidavit(24)},
      {"Life Insurance - Expenses, Affidavit", affidavit(24)},
      {"Child Care - Expense, Affidavit", affidavit(25)},
      {"Child And Spouse Support - Expenses, Affidavit", affidavit(26)},
      {"Recreation And Hobbies - Expenses, Affidavit", affidavit(27)},
      {"Donations And Gifts - Expenses, Affidavit", affidavit(28)},
      {"Monetary, Banking, Legal - Expenses, Affidavit", affidavit(29)},
      {"Miscellaneous - Expenses, Affidavit", affidavit(30)},
      {"Installments And Other Debts - Affidavit", affidavit(31)},
      {"Affiant Requests - Affidavit", affidavit(32)},
      // The four that had no place of their own go to the page of their subject.
      {"Child Names & Information", page(26)},
      {"Cover Sheet", page(30)},
      {"Docket / Equity Number", page(9)},
      {"State Where Married", page(3)},
  };
  // Ties the table to the size of the list: a topic added to the list calls for a row here and for
  // a new count in both tests.
  ASSERT_EQ(std::size(rows), 111u);
  for (const Row& row : rows) {
    // The checks are shared lambdas, so a failure inside one gives a line that many topics have in
    // common; the trace adds which topic was running.
    SCOPED_TRACE(row.topic);
    // Built anew for each topic, so that windows, messages and counters left by one cannot affect
    // the next.
    auto s = std::make_unique<ContentList>();
    // Failing here ends the whole test, not just this topic, unlike an ASSERT inside one of the
    // check lambdas.
    ASSERT_LT(s->rowOf(row.topic), 111) << "a topic of the list";
    s->goTo(row.topic);
    row.check(*s);
    EXPECT_TRUE(s->w.visible()) << "the list stays open";
    // The affidavit and Form7 may be visible only when they are the window reached; neither may be
    // left standing behind another one.
    EXPECT_FALSE(s->program.Form2.visible() && s->active() != "Form2");
    EXPECT_FALSE(s->program.Form7.visible() && s->active() != "Form7");
  }
}

TEST(ContentListGoTo, WithNoTopicItAsksForOneAndChangesNothing) {
  ContentList s;
  s.w.userClick(s.w.Command1);
  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].title, "2009 Brindlemark");
  EXPECT_EQ(s.dialogs.messages[0].prompt,
            "Highlight a subject above and click on Go To Location.  You will then be taken to "
            "the spot in the program where this information can be found.");
  EXPECT_TRUE(s.f1.visible());
  // The list keeps the activation, so a topic can be picked straight after the message.
  EXPECT_EQ(s.active(), "Form6");
}

TEST(ContentListGoTo, AFrameIsMadeVisibleEvenWhenTheNavigatorStandsOnItsLineAlready) {
  ContentList s;
  s.goTo("Other Income");
  ASSERT_EQ(s.f1.List1.listIndex(), 3);
  // Pressed in code, without coming back to the list: the navigator stays on its line and
  // shows nothing by itself.
  auto inCode = [&](const char* topic) {
    s.w.List1.setListIndex(s.rowOf(topic));
    s.w.Command1.press();
  };
  inCode("Other Income");
  EXPECT_EQ(s.framesShown(), std::set<std::string>{"Frame7"});
  inCode("Income");
  EXPECT_EQ(s.framesShown(), (std::set<std::string>{"Frame2", "Frame7"}));
  inCode("Self-Employment");
  EXPECT_EQ(s.framesShown(), std::set<std::string>{"Frame2"});
  EXPECT_EQ(s.f1.activeControl(), &s.f1.Text5);
}

TEST(ContentListGoTo, ABoxThatCannotTakeTheFocusEndsItSilently) {
  ContentList s;
  // Undoes what the constructor enabled. The section is still reached and its frame shown; only
  // the last step, moving the focus to the box, is left out, and the navigator keeps it.
  s.f1.Text14.enabled = false;
  s.goTo("Medical Support Paid");
  EXPECT_EQ(s.framesShown(), std::set<std::string>{"Frame5"});
  EXPECT_EQ(s.f1.activeControl(), &s.f1.List1);
  EXPECT_TRUE(s.dialogs.messages.empty());
}

TEST(ContentListGoTo, EnterAndADoubleClickGoToo) {
  ContentList s;
  s.w.List1.setFocus();
  s.w.userType("w");
  // The w has selected Wages, so Enter in the list must end in that topic's box, Text3.
  s.w.userPress(forms::key::Return, 0, "\r");
  EXPECT_EQ(s.f1.activeControl(), &s.f1.Text3);
  s.w.show();
  s.w.userPick(s.w.List1, s.rowOf("Tax Credits"));
  // Calls the handler directly; the pick before it supplies the selection that a real double click
  // would have made.
  s.w.List1.DblClick();
  EXPECT_EQ(s.active(), "Form7");
}

TEST(ContentListWindow, EachActivationResetsTheMainScreenAndPlacesTheListBesideIt) {
  ContentList s;
  EXPECT_EQ(s.f1.List1.listIndex(), 0) << "Find came from the income section";
  struct Row {
    const char* name;
    // The list is placed 3975 twips left of the main screen when that fits: 5000 - 3975 = 1025.
    // With only 100 on the left it goes to the right edge, 100 + 9780 = 9880. In the last row 3000
    // is too little, and the right edge lies at 17000, so it takes the main screen's own left.
    int mainLeft, mainWidth, listLeft;
  } rows[] = {
      {"room on the left: just left of it", 5000, 9780, 1025},
      {"room on the right: at its right edge", 100, 9780, 9880},
      {"room on neither side: over its left edge", 3000, 14000, 3000},
  };
  for (const Row& row : rows) {
    // The top is 750, not the constructor's 600, so the list has to follow the main screen to
    // pass.
    s.f1.move(row.mainLeft, 750, row.mainWidth, 7230);
    s.f1.show();
    s.f1.List1.setListIndex(5);
    s.w.show();
    EXPECT_EQ(s.w.left, row.listLeft) << row.name;
    EXPECT_EQ(s.w.top, 750) << row.name;
    EXPECT_EQ(s.f1.List1.listIndex(), 0) << row.name;
  }
}

TEST(ContentListWindow, EscHidesItAndShowsTheMainScreenTheSelectionStays) {
  ContentList s;
  s.w.userPick(s.w.List1, s.rowOf("Date"));
  // Hidden first, so that finding it visible afterwards is the work of Esc.
  s.f1.hide();
  // The focus is on a button, so Esc has to work from outside the list box too.
  s.w.Command2.setFocus();
  s.w.userPress(forms::key::Escape, 0, "\x1b");
  EXPECT_FALSE(s.w.visible());
  EXPECT_TRUE(s.f1.visible());
  EXPECT_EQ(s.active(), "Form1");
  s.f1.userClick(s.f1.Command22);
  EXPECT_EQ(s.w.List1.text(), "Date") << "only hidden";
}

TEST(ContentListWindow, TheCloseBoxShowsTheMainScreenOnlyWhenNoTopicIsSelected) {
  ContentList s;
  // No topic is selected yet, so closing must bring the hidden main screen back. Further down the
  // same steps with row 3 selected leave it hidden.
  s.f1.hide();
  EXPECT_TRUE(s.w.userClose());
  EXPECT_TRUE(s.f1.visible());

  s.f1.userClick(s.f1.Command22);
  // Closing unloads the window and loses the selection, whereas Esc keeps it.
  EXPECT_EQ(s.w.List1.listIndex(), -1) << "opened afresh";
  s.w.userPick(s.w.List1, 3);
  s.f1.hide();
  EXPECT_TRUE(s.w.userClose());
  EXPECT_FALSE(s.f1.visible());
  EXPECT_FALSE(s.w.loaded());
}

TEST(ContentListWindow, FindOpensItFromTheMainScreenAndTheAffidavit) {
  ContentList s;
  s.w.hide();
  // From the outer rows the main screen first goes back to its first one.
  s.f1.List1.setListIndex(10);
  s.f1.show();
  s.program.Form4.hide();
  s.f1.userClick(s.f1.Command22);
  EXPECT_EQ(s.active(), "Form6");
  EXPECT_EQ(s.f1.List1.listIndex(), 0);
  s.w.hide();
  s.f1.show();
  s.f1.List3.visible = true;
  s.f1.Command22.press();
  EXPECT_FALSE(s.w.visible()) << "the period chooser waits first";
  s.f1.List3.visible = false;

  s.program.Form2.open(5);
  s.program.Form2.userClick(s.program.Form2.Command3);
  EXPECT_EQ(s.active(), "Form6");
  EXPECT_TRUE(s.program.Form2.visible()) << "the affidavit stays open";
  // Opening the list puts the main screen's navigator back on its first line but leaves the
  // affidavit's where it was.
  EXPECT_EQ(s.program.Form2.List1.listIndex(), 5);
}

}  // namespace
}  // namespace brm::test
