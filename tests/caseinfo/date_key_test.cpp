/*
 * Checks the date filter one key at a time: dateKey gets the text already in the box and the key
 * pressed, may change the text itself, and returns the key to pass on, or 0 for none. The loop
 * then does what a text box would do with that key.
 */
#include "caseinfo/date_key.h"

#include <gtest/gtest.h>

#include "forms/forms.h"

namespace brm {
namespace {

TEST(DateKey, BuildsMonthDayYearAsTyped) {
  struct Row {
    const char* name;
    std::string text;
    int key;
    std::string becomes;  // the box's text once the key is through; unchanged when refused
  };
  const int back = forms::key::Back;
  const Row rows[] = {
      {"a slash after a one-digit month pads it", "3", '/', "03/"},
      {"a slash after a one-digit day pads it", "03/5", '/', "03/05/"},
      {"a third digit of the month brings the slash", "12", '3', "12/3"},
      {"a third digit of the day brings the slash", "03/15", '0', "03/15/0"},
      {"a second month digit above 12 is refused", "1", '3', "1"},
      {"a month of 12 is taken", "1", '2', "12"},
      {"a day above 31 is refused", "03/3", '5', "03/3"},
      {"a day of 31 is taken", "03/3", '1', "03/31"},
      {"no month 00", "0", '0', "0"},
      {"no month 100", "10", '0', "10"},
      {"a slash after 10 is taken", "10", '/', "10/"},
      {"no day 00", "03/0", '0', "03/0"},
      {"the year may end in 0", "03/15/0", '0', "03/15/00"},
      {"a slash alone after 0 is refused", "0", '/', "0"},
      {"no slash after a slash", "03/", '/', "03/"},
      {"no slash first", "", '/', ""},
      {"no third slash", "03/15/0", '/', "03/15/0"},
      {"letters are refused", "03/1", 'a', "03/1"},
      {"blanks are refused", "", ' ', ""},
      {"Backspace always goes through", "03/", back, "03"},
  };
  for (const Row& r : rows) {
    std::string text = r.text;
    // Only the final text is compared, whichever part dateKey did itself: "3" and a slash must end
    // as "03/".
    int key = dateKey(text, r.key);
    // Backspace is passed on as a key, and the box takes off the last character.
    if (key == back)
      text.pop_back();
    else if (key)
      text += static_cast<char>(key);
    EXPECT_EQ(text, r.becomes) << r.name;
  }
}

}  // namespace
}  // namespace brm
