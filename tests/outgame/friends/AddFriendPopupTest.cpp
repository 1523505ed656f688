#include "outgame/friends/AddFriendPopupScene.h"

#include "data/account/UserAttributeModel.h"
#include "data/characters/CharacterRecords.h"
#include "outgame/friends/AddFriendViewModel.h"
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

// The found player's character shows with its rarity and element, never marked as a friend's, even on a view model
// that showed a friend before; a record without a character shows the unset look.
TEST(AddFriendPopup, TheFoundCharacterIsNotMarkedAsAFriend) {
    AddFriendViewModel view;
    auto friendCharacter = Make<CharacterThumbnailModel>();
    view.CharacterThumbnail()->Setup(*friendCharacter, /*isFriend=*/true);
    ASSERT_TRUE(view.CharacterThumbnail()->IsFriend());

    UserAttributeModel attribute;
    attribute.CharacterThumbnail = Make<CharacterThumbnailModel>();
    attribute.CharacterThumbnail->Rarity = Rarity::Star3;
    attribute.CharacterThumbnail->ElementalType = ElementalType::Fire;
    view.Setup(attribute);
    EXPECT_FALSE(view.CharacterThumbnail()->IsFriend());
    EXPECT_EQ(view.CharacterThumbnail()->GetRarity(), ThumbnailStarType::RarityThree);
    EXPECT_EQ(view.CharacterThumbnail()->Element(), ElementalType::Fire);

    view.Setup(UserAttributeModel());
    EXPECT_TRUE(view.CharacterThumbnail()->IsDisplayUnset());
}

} // namespace
} // namespace Velk
