/*
 * Runs a mount monster's new name through the three decisions taken on it: whether the typed text
 * is accepted, whether and what a submission sends, and which endpoint it takes. Each test feeds a
 * table of cases to static functions, so no scene is opened and no request is made.
 */
#include "app/shell/GameManager.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "ingame/flow/InGameScene.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// The rename dialog's validator counts 16-bit units: 14 pass, 15 are refused with the message for at most 14.
TEST(InGameSceneRenameTest, ANameOfFifteenUnitsIsRefusedWithTheLimitOfFourteen) {
    LoadTexts();
    // Neither bytes nor code points give these results: fourteen kana take 42 bytes in UTF-8 and
    // pass, while the last long name has 14 code points but 2 + 11 + 2 = 15 units, as the emoji is
    // a surrogate pair. An empty name passes here because submitting one is how a name is removed.
    const struct {
        std::string name;
        bool refused;
    } cases[] = {
        {std::string(14, 'a'), false},
        {std::string(15, 'a'), true},
        {"ゆうがなるさばくのたびびとよ", false},
        {"ゆうがなるさばくのたびびとよう", true},
        {"雷牙" + std::string(11, 'x') + "\U0001F409", true},
        {"", false},
    };
    for (const auto& each : cases) {
        const std::string message = GameManager::OnValidateMountMonsterNameInput(each.name);
        EXPECT_EQ(!message.empty(), each.refused) << each.name;
        if (each.refused)
            EXPECT_NE(message.find("14"), std::string::npos) << message;
    }
}

// What a submission sends: nothing for the present name, no name for an empty or blank one.
TEST(InGameSceneRenameTest, TheUnchangedNameSendsNothingAndABlankOneSendsNoName) {
    const auto named = Record<UserMountMonsterModel>(R"({"UserMountMonsterId": "m1", "Name": "Pip"})");
    // With no name in the record, an empty submission counts as unchanged, whereas for the named
    // monster it is a change.
    const auto unnamed = Record<UserMountMonsterModel>(R"({"UserMountMonsterId": "m2"})");
    const struct {
        Ptr<UserMountMonsterModel> monster;
        std::string submitted;
        bool sends;
        // Compared only where `sends` is true: there nullopt means a submission without a name,
        // while the {} of the other rows is never read. The ideographic space U+3000 counts as
        // blank too.
        std::optional<std::string> sent;
    } cases[] = {
        {named, "Pip", false, {}},       {named, "Pipkin", true, "Pipkin"},
        {named, "", true, std::nullopt}, {named, "  \u3000", true, std::nullopt},
        {unnamed, "", false, {}},        {unnamed, "Ash", true, "Ash"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(!InGameScene::IsUnchangedName(*each.monster, each.submitted), each.sends)
            << "'" << each.submitted << "' for " << std::string(each.monster->Name);
        if (each.sends)
            EXPECT_EQ(InGameScene::NameToSend(each.submitted), each.sent) << "'" << each.submitted << "'";
    }
}

// Both conditions must hold: the farm breeding type without a running tutorial still takes the
// ordinary way.
TEST(InGameSceneRenameTest, OnlyTheFarmBreedingTutorialRenamesThroughItsOwnEndpoint) {
    const struct {
        bool running;
        TutorialType type;
        bool tutorialEndpoint;
    } cases[] = {
        {true, TutorialType::FarmBreed, true},
        {false, TutorialType::FarmBreed, false},
        {true, TutorialType::QuestAcceptance, false},
        {true, TutorialType{}, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(InGameScene::RenamesThroughTutorial(each.running, each.type), each.tutorialEndpoint)
            << each.running << " " << static_cast<int>(each.type);
}

} // namespace
} // namespace Velk
