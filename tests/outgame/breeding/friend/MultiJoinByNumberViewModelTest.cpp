/*
 * Types strings of keys into the join-by-number keypad and checks what its boxes, its number and
 * its two click events then give. Press sends each key through the keypad's click methods and
 * Boxes joins the box texts into one string to compare. A new keypad is made and set up for each
 * case, so no digits carry over.
 */
#include "outgame/breeding/friend/MultiJoinByNumberViewModel.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

/// Keys: a digit types it, "<" goes back, "c" clears.
void Press(MultiJoinByNumberViewModel& keypad, std::string_view keys) {
    // "123<" types 1, 2 and 3 and goes back once, which leaves 12. A character other than '<' and
    // 'c' is taken as a digit through key - '0', so the string must hold nothing else.
    for (const char key : keys) {
        if (key == '<')
            keypad.ClickBack();
        else if (key == 'c')
            keypad.ClickClear();
        else
            keypad.ClickNumber(key - '0');
    }
}

std::string Boxes(const MultiJoinByNumberViewModel& keypad) {
    std::string boxes;
    // Box 0 holds the digit typed last, so 123 reads "321---".
    for (int box = 0; box < MultiJoinByNumberViewModel::DIGITS; ++box)
        boxes += keypad.NumberText(box);
    return boxes;
}

TEST(MultiJoinByNumberViewModelTest, TheBoxesShowTheDigitsFromTheLastTypedAndSixMakeANumber) {
    const struct {
        const char* keys;
        const char* boxes;
        int number;
        bool isValid;
    } cases[] = {
        {"", "------", 0, false},           {"123", "321---", 123, false},
        {"123456", "654321", 123456, true}, {"1234567", "754321", 123457, true},
        {"012345", "543210", 12345, true},  {"123<", "21----", 12, false},
        {"<<", "------", 0, false},         {"123456<", "54321-", 12345, false},
        {"123c9", "9-----", 9, false},
    };
    // A seventh digit takes the place of the sixth: 1234567 becomes 123457. Validity goes by the
    // digits typed and not by the value: "012345" and "123456<" both give 12345, but only the
    // first has six digits.
    for (const auto& [keys, boxes, number, isValid] : cases) {
        const auto keypad = Make<MultiJoinByNumberViewModel>();
        keypad->Setup();
        Press(*keypad, keys);
        EXPECT_EQ(Boxes(*keypad), boxes) << keys;
        EXPECT_EQ(keypad->Number(), number) << keys;
        EXPECT_EQ(keypad->IsValidNumber(), isValid) << keys;
    }
}

TEST(MultiJoinByNumberViewModelTest, JoinPassesWhatIsTypedEvenWhenIncomplete) {
    const auto keypad = Make<MultiJoinByNumberViewModel>();
    keypad->Setup();
    std::vector<int> joined;
    int cancelled = 0;
    keypad->OnClickJoin.Add([&](int number) { joined.push_back(number); });
    keypad->OnClickCancel.Add([&] { ++cancelled; });
    // Two digits do not make a valid number, yet the join event still passes on 42.
    Press(*keypad, "42");
    keypad->ClickJoin();
    keypad->ClickCancel();
    EXPECT_EQ(joined, std::vector<int>{42});
    EXPECT_EQ(cancelled, 1);
}

} // namespace
} // namespace Velk
