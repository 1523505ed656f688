/*
 * Reads a table of five text getters twice, once with the English texts loaded and once with the
 * Japanese, and compares each result with its expected wording.
 */
#include "outgame/breeding/friend/FriendBreedingText.h"

#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

TEST(FriendBreedingTextTest, EachFixedTextReadsItsOwnEntryInTheLanguageLoaded) {
    const struct {
        // The getter is kept and called only after each load, so both loops read the texts loaded
        // at that moment.
        const std::string& (*text)();
        const char* english;
        const char* japanese;
    } cases[] = {
        {&FriendBreedingText::ConfirmLeave, "Leave friend breeding?", "フレンド配合をやめますか？"},
        {&FriendBreedingText::ConfirmSetMountMonster, "Settle on this mount?", "このモンスターで決定しますか？"},
        {&FriendBreedingText::ConfirmDisappearMonster, "Your mount will leave after breeding.",
         "配合すると自分のモンスターはいなくなります。"},
        {&FriendBreedingText::DisconnectSelf, "The connection was lost.", "通信が切断されました。"},
        {&FriendBreedingText::DisconnectFriend, "Your friend has left.", "フレンドが退出しました。"},
    };
    Testing::LoadTexts();
    for (const auto& c : cases)
        EXPECT_EQ(c.text(), c.english);
    Testing::LoadTexts(Multilingual::Language::Japanese);
    for (const auto& c : cases)
        EXPECT_EQ(c.text(), c.japanese);
    // Puts the default texts back, so that Japanese does not stay loaded for tests that run later
    // in the same process.
    Testing::LoadTexts();
}

} // namespace
} // namespace Velk
