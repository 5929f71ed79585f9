// The affidavit window's three list editors, what sets them apart, and the buttons and keys
// that belong to them alone: the ownership keys and the "Tips" button.
#include <cctype>
#include <utility>

#include "affidavit/affidavit_window.h"
#include "affidavit/item_lines.h"
#include "app/program.h"
#include "common/fixed_columns.h"
#include "common/text_value.h"
#include "common/trim.h"

namespace brm {

namespace {

// An amount of the box whose "###0.00" form its column does not hold.
bool beyond(const std::string& text, double limit) {
  // Rounding to cents comes before the test, because the amount is judged as it would be printed.
  // With a limit of 1,000,000, an entry of 999999.996 rounds to 1000000.00 and is refused although
  // the typed number lies below the limit.
  return common::roundDecimal(common::val(text), 2) >= limit;
}

// An asset amount as the entry box shows a chosen line: "###0.00", or "Unknown".
std::string shownAsset(const std::string& field) {
  // The word is tested before any number is read, so an unknown amount goes back to the box as the
  // word and not as a formatted figure.
  if (common::trimmed(field) == "Unknown") return "Unknown";
  return common::format(common::val(field), "###0.00");
}

}  // namespace

// Hands ListEditor its controls, its texts and a set of callbacks. The callbacks capture `this`
// and reach the window's own boxes, so the editor must not outlive the window.
ListEditor Form2::makeAssetEditor() {
  return ListEditor(
      {Text3, List2, Command1, Command2, Command17},
      {"Add", "Replace", "Please enter an asset description in the above boxes.", nullptr},
      {.build = [this]() -> std::optional<std::string> {
         // The trimmed copies serve both the limit test and the finished line, so the amount that
         // is checked is the amount that is written.
         std::string market = common::trimmed(Text4.text());
         std::string encumbrance = common::trimmed(Text5.text());
         // Either amount at or over the limit refuses the whole entry. The empty optional tells
         // the editor that there is no line, and the boxes keep what was typed so it can be
         // corrected.
         if (beyond(market, kAssetAmountLimit) || beyond(encumbrance, kAssetAmountLimit)) {
           p.msgbox("Please enter a market value and an encumbrance below 100,000,000.");
           return std::nullopt;
         }
         return assetline(Text3.text(), Combo1.text(), market, encumbrance);
       },
       .choose =
           [this](const std::string& line) {
             AssetFields asset = readAssetLine(line);
             Text3.setText(asset.description);
             // A null result means the line's ownership letter matches no choice. The box then
             // keeps what it showed, and no null pointer reaches setText.
             if (const char* owner = ownershipChoice(asset.ownership)) Combo1.setText(owner);
             Text4.setText(shownAsset(asset.market));
             // The encumbrance is cut directly from columns 47 to 58, while `matched` below takes
             // it from readAssetLine(). A change to the layout of the asset line has to be carried
             // into these two numbers as well.
             Text5.setText(shownAsset(common::columns(line, 47, 58)));
           },
       .matched =
           [this](const std::string& line) {
             // Only the two amounts are filled in here; the description and the ownership stay as
             // the user has them.
             AssetFields asset = readAssetLine(line);
             Text4.setText(common::trimmed(asset.market));
             Text5.setText(common::trimmed(asset.encumbrance));
           },
       .emptyEntries =
           [this] {
             // These are the same resting values that dispatch() gives the boxes when a menu line
             // is chosen, so keep the two in step.
             Text3.setText("");
             Combo1.setText("Joint");
             Text4.setText("");
             Text5.setText("");
           },
       .changed = [this] { storeassets(); },
       .beforeAdd = nullptr,
       .message = [this](const std::string& text) { p.msgbox(text); }},
      {.skipFlag = &old, .focusListAfterAdd = true});
}

// Differs from the other two editors in having a text for a delete without a selection, and in
// clearing the suggestion flag of its category whenever the list changes.
ListEditor Form2::makeExpenseEditor() {
  return ListEditor(
      {Text12, List3, Command11, Command16, Command8},
      {"Add Item", "Replace Item", "Please enter a description to add",
       "Please select an item to delete by clicking on that item"},
      {.build = [this]() -> std::optional<std::string> {
         if (beyond(Text13.text(), kExpenseAmountLimit)) {
           p.msgbox("Please enter a monthly amount below 1,000,000.");
           return std::nullopt;
         }
         return expenseline(Text12.text(), Text13.text());
       },
       .choose =
           [this](const std::string& line) {
             // Both fields go back as readExpenseLine() returns them, without the "###0.00"
             // formatting that the asset and installment editors apply on choosing a line.
             ExpenseFields expense = readExpenseLine(line);
             Text12.setText(expense.description);
             Text13.setText(expense.amount);
           },
       .matched = [this](const std::string& line) { Text13.setText(readExpenseLine(line).amount); },
       .emptyEntries =
           [this] {
             Text12.setText("");
             Text13.setText("");
           },
       .changed =
           [this] {
             // The category's suggested items have reached the store with the list.
             if (ItemList* list = lists.expenseListToStore(Label15.caption()))
               templateFlag(static_cast<int>(list - lists.expenselists.data()) + 1) = -1;
             // The subtraction above turns the list's place in the array into a flag number: the
             // third list has offset 2 and sets flag 3. It needs a pointer into lists.expenselists
             // itself. With the flag at -1, dispatch() no longer adds the suggestions on top of
             // the stored rows, which would show them twice.
             storeexpenses();
           },
       .beforeAdd = nullptr,
       .message = [this](const std::string& text) { p.msgbox(text); }},
      {.clearDeselects = true});
}

ListEditor Form2::makeInstallmentEditor() {
  return ListEditor(
      {Text14, List4, Command13, Command14, Command12},
      {"Add", "Replace", "Please enter an installment description and amounts in the above boxes.",
       nullptr},
      {.build = [this]() -> std::optional<std::string> {
         std::string payment = common::trimmed(Text15.text());
         std::string balance = common::trimmed(Text16.text());
         // Payment and balance share one limit, and one failure refuses both. The test stands
         // before installmentline() so that no oversized amount gets as far as the fixed columns.
         if (beyond(payment, kInstallmentAmountLimit) || beyond(balance, kInstallmentAmountLimit)) {
           p.msgbox("Please enter a monthly payment and a balance due below 10,000,000.");
           return std::nullopt;
         }
         return installmentline(Text14.text(), payment, balance);
       },
       .choose =
           [this](const std::string& line) {
             InstallmentFields installment = readInstallmentLine(line);
             Text14.setText(installment.description);
             Text15.setText(common::format(common::val(installment.payment), "###0.00"));
             Text16.setText(common::format(common::val(installment.balance), "###0.00"));
           },
       .matched =
           [this](const std::string& line) {
             // The amounts pass through amountText() here, the same formatting the boxes apply
             // when the focus leaves them.
             InstallmentFields installment = readInstallmentLine(line);
             Text15.setText(amountText(common::trimmed(installment.payment)));
             Text16.setText(amountText(common::trimmed(installment.balance)));
           },
       .emptyEntries =
           [this] {
             Text14.setText("");
             Text15.setText("");
             Text16.setText("");
           },
       .changed = [this] { storeinstallments(); },
       .beforeAdd = [this] { List1.width = kMenuNarrow; },
       .message = [this](const std::string& text) { p.msgbox(text); }},
      {.focusListAfterAdd = true});
}

// Runs last in the constructor. It assigns its handlers outright instead of wrapping earlier ones,
// so another handler set on the same event before this would be lost.
void Form2::wireEditors() {
  // The ownership keys choose; nothing typed stays in the box. A pick moves on to the value.
  Combo1.KeyPress = [this](int& key) {
    // The digit 3 picks the letter T, which the legend under the list explains as "With 3rd
    // Party". The letter t itself is not among the keys and picks nothing.
    const std::pair<int, char> keys[] = {
        {'j', 'J'}, {'h', 'H'}, {'w', 'W'}, {'c', 'C'}, {'3', 'T'}};
    // std::tolower is defined only for unsigned char values and EOF, so keys outside 1 to 127
    // become 0, which matches no entry. Capital and small letters choose alike: 'J' and 'j' both
    // arrive as 'j'.
    const int typed = key > 0 && key < 128 ? std::tolower(key) : 0;
    for (const auto& [k, letter] : keys)
      if (typed == k) Combo1.setText(ownershipChoice(letter));
    key = 0;
  };
  Combo1.Click = [this] { Text4.setFocus(); };
  Text12.LostFocus = [this] { Text12.setText(common::trimmed(Text12.text())); };

  // "Tips" offers every category's suggested items again, "No Tips" none; the category is
  // shown afresh through the line above it.
  Command19.Click = [this] {
    // The caption is the switch's state and is read before it is changed. Flags set to -1 make
    // dispatch() leave the suggestions out.
    const bool offer = Command19.caption == "Tips";
    Command19.caption = offer ? "No Tips" : "Tips";
    for (int n = 1; n <= kExpenseLists; ++n)
      templateFlag(n) = offer ? common::Variant("") : common::Variant(-1);
    const int line = List1.listIndex();
    List1.setListIndex(line - 1);
    List1.setListIndex(line);
    List1.setFocus();
  };
}

}  // namespace brm
