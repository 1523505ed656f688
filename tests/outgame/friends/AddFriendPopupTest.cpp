#include "outgame/friends/AddFriendPopupScene.h"

#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

TEST(AddFriendPopup, OnlyANineCharacterIdIsSent) {
    Testing::LoadTexts();
    const std::string lengthMessage = "Use 9 or more characters.";
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"", false}, {"10000000", false}, {"1000000001", false}, {"100000001", true}, {"ABCDEFGHI", true},
    };
    for (const auto& c : cases) {
        const std::string error = AddFriendPopupScene::ValidatePersonalCode(c.text);
        EXPECT_EQ(error.empty(), c.accepted) << '"' << c.text << '"';
        if (!c.accepted)
            EXPECT_EQ(error, lengthMessage) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace Velk
