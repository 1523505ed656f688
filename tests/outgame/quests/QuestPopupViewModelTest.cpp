/*
 * Hands quests built from JSON records to the quest panel's view model and checks what the panel
 * then offers, without starting a screen. Setup is the step that matters: it takes a quest's kind,
 * state and flags into the panel, and several tests call it twice on one panel to see what a later
 * quest replaces and what it leaves behind. The other tests follow the lock animation, the
 * buttons' listeners and the lines that tell how a locked quest is opened.
 */
#include "data/monsters/MountMonsterModel.h"
#include "data/quests/QuestModel.h"
#include "data/quests/TriggerRecords.h"
#include "outgame/quests/list/QuestListViewModels.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Record;
using Testing::Store;

/// What the panel offers for a quest, as one line.
std::string Offers(const QuestPopupViewModel& panel) {
    std::string text;
    // Joins the names with one blank and none in front. A flag that is off adds nothing, so
    // comparing the whole line also proves which flags are off.
    const auto add = [&text](const char* name, bool on) {
        if (on)
            text += std::string(text.empty() ? "" : " ") + name;
    };
    // The order of these calls is the order of the words in the expected lines below; a flag added
    // here must take the same place there.
    add("condition", panel.HasClearCondition());
    add("rechallenge", panel.IsReChallengeable());
    add("available", panel.IsAvailable());
    add("in-game", panel.IsInGameQuest());
    add("episode", panel.IsEpisodeQuest());
    add("confirm", panel.IsConfirmOk());
    add("depart", panel.IsDepartureQuest());
    add("before-order", panel.IsBeforeOrder());
    add("has-episodes", panel.HasEpisodeQuest());
    add("read-episode", panel.CanReadEpisode());
    return text;
}

TEST(QuestPopupViewModel, OffersWhatTheQuestsKindAndStateCallFor) {
    Testing::LoadTexts();
    struct Case {
        const char* name;
        const char* quest;
        const char* offers;
        // Both flags default to false, so only the cases that give them set them; they go onto the
        // model directly and not through the JSON.
        bool isBeforeOrder = false;
        bool isNextQuest = false;
    };
    // The clear limit decides the last cases: with ClearableCount 2 and ClearCount 2 a cleared
    // quest is neither available nor open to a rechallenge, while ClearableCount 0 sets no limit
    // and keeps both. A limit of 1 takes the rechallenge away even before the first clear, but the
    // quest stays available.
    const Case cases[] = {
        {"locked", R"({"State": 2, "ClearAction": 4, "UnlockTriggers": [{"Message": "a"}, {"Message": "b"}]})",
         "available depart"},
        {"locked and handed out", R"({"State": 2})", "available confirm before-order", true},
        {"open", R"({"State": 5, "ClearAction": 4})", "condition rechallenge available in-game depart"},
        {"episode only", R"({"State": 5, "ClearAction": 2, "Description": "story", "Episodes": [{}]})",
         "available episode"},
        {"cleared with episodes", R"({"State": 7, "ClearAction": 1, "Episodes": [{}], "ClearableCount": 0})",
         "condition rechallenge available in-game depart has-episodes read-episode"},
        {"cleared as often as it may be", R"({"State": 7, "ClearAction": 1, "ClearableCount": 2, "ClearCount": 2})",
         "condition in-game depart"},
        {"next quest", R"({"State": 5, "ClearAction": 1, "ClearableCount": 1})", "condition available in-game confirm",
         false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A new panel for each case, since a panel keeps some values of the quest it showed
        // before.
        QuestPopupViewModel panel;
        const Ptr<QuestModel> quest = Record<QuestModel>(each.quest);
        quest->IsBeforeOrder = each.isBeforeOrder;
        quest->IsNextQuest = each.isNextQuest;
        panel.Setup(quest);
        EXPECT_EQ(Offers(panel), each.offers);
    }
}

// The picture follows each quest, but the element does not: its value outlives the quest that set
// it, so HasReccomendedElementalType has to be asked before the value is used.
TEST(QuestPopupViewModel, KeepsTheLastRecommendedElementAndShowsTheQuestsMapPicture) {
    QuestPopupViewModel panel;
    panel.Setup(Record<QuestModel>(R"({"State": 5, "VisualImageId": 12, "RecommendedElementalType": 3})"));
    EXPECT_TRUE(panel.HasReccomendedElementalType());
    EXPECT_EQ(panel.ReccomendedElementType(), ElementalType::Thunder);
    // The picture's number is padded to six digits: 12 becomes 000012.
    EXPECT_EQ(panel.BgImage().AssetBundleName, "ui/questmenu/questmenumapimage/000012");
    panel.Setup(Record<QuestModel>(R"({"State": 5})"));
    EXPECT_TRUE(panel.BgImage().AssetBundleName.empty()) << "a quest without a picture asks for none";
    EXPECT_FALSE(panel.HasReccomendedElementalType());
    EXPECT_EQ(panel.ReccomendedElementType(), ElementalType::Thunder) << "kept while not shown";
}

TEST(QuestPopupViewModel, AnAbsentQuestLeavesThePanelAsItWas) {
    Testing::LoadTexts();
    QuestPopupViewModel panel;
    const Ptr<QuestModel> quest =
        Record<QuestModel>(R"({"State": 5, "Name": "Meadow", "ClearRewards": [{"ClearReward": {"Count": 3}}]})");
    panel.Setup(quest);
    // Without a reward at the start, the same count after the null quest would prove nothing.
    ASSERT_EQ(panel.Rewards().Count(), 1);
    panel.Setup(nullptr);
    EXPECT_EQ(panel.Quest(), quest) << "the buttons still act on the quest shown";
    EXPECT_EQ(panel.Rewards().Count(), 1);
}

// The panel starts as "unlocked" without any call, and playing the opening leaves it at "unlock",
// a different name. IsLocked is true for "locked" alone.
TEST(QuestPopupViewModel, PlaysTheLockAndTheUnlockAndPassesItsButtonsOn) {
    QuestPopupViewModel panel;
    EXPECT_EQ(panel.LockAnimation(), "unlocked");
    EXPECT_FALSE(panel.IsLocked());
    panel.PlayLockAnimation();
    EXPECT_EQ(panel.LockAnimation(), "locked");
    EXPECT_TRUE(panel.IsLocked());
    panel.PlayUnlockAnimation();
    EXPECT_EQ(panel.LockAnimation(), "unlock");
    EXPECT_FALSE(panel.IsLocked());

    // The click methods take the panel itself as a Ptr, so this one is made with Make and not as a
    // local value.
    const auto shown = Make<QuestPopupViewModel>();
    std::string pressed;
    shown->OnClickDetail = [&pressed](const Ptr<QuestPopupViewModel>&) { pressed += "detail "; };
    shown->OnClickEpisode = [&pressed](const Ptr<QuestPopupViewModel>&) { pressed += "episode "; };
    shown->OnClickCancel = [&pressed] { pressed += "cancel"; };
    shown->ClickDetailButton(shown);
    // No listener is set for this button, so the click must pass without a call and without a word
    // in the text.
    shown->ClickConfirmOk(shown);
    shown->ClickEpisode(shown);
    shown->ClickCancel();
    EXPECT_EQ(pressed, "detail episode cancel") << "a button without a listener does nothing";
}

TEST(QuestPopupViewModel, ALockedQuestListsItsUnlockConditionsUnderTheFirstAsHeading) {
    Store<MountMonsterModel>(R"({"MountMonsterId": 5, "IconId": 5})");
    QuestPopupViewModel panel;
    panel.Setup(Record<QuestModel>(R"({"State": 2, "UnlockTriggers": [
        {"Message": "Clear the meadow", "TriggerType": 3},
        {"Message": "Reach rank 3", "TriggerType": 4},
        {"Message": "Ride a thornback", "TriggerType": 7,
         "MountMonsterObtain": {"ObtainTargetMountMonsterQuestDrop": {"MountMonster": {"MountMonsterId": 5, "IconId": 5}}}},
        {"Message": "Become a breeder", "TriggerType": 8, "BreederRankAchieve": {"IconId": 12}},
        {"Message": "Meet Aria", "TriggerType": 9, "PlayableCharacterObtain": {"PlayableCharacterId": 404}}]})"));
    const auto lines = panel.UnlockConditions().ToArray();
    ASSERT_EQ(lines.size(), 5u);
    std::vector<std::string> shown;
    // Folds each line into its message, its trigger's number and its marks, so one comparison
    // covers the order, the single heading and which kinds bring a thumbnail.
    for (const Ptr<QuestUnlockConditionViewModel>& line : lines)
        shown.push_back(line->UnlockMessage() + " " + std::to_string(line->UnlockTriggerType()) +
                        (line->IsHeading() ? " heading" : "") + (line->UnlockThumbnail() ? " thumbnail" : ""));
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Clear the meadow 3 heading", "Reach rank 3 4", "Ride a thornback 7 thumbnail",
                                        "Become a breeder 8", "Meet Aria 9 thumbnail"}));
    // The two pictures pad their numbers differently: a monster's icon 5 to seven digits, a
    // breeder rank's icon 12 to six.
    EXPECT_EQ(lines[2]->UnlockThumbnail()->IconAssetPath().AssetBundleName, "ui/monster/icon/m_0000005");
    EXPECT_EQ(lines[3]->RankImageAsset().AssetBundleName, "ui/item/breedermissionemblem/small/bme_000012");
    EXPECT_TRUE(lines[4]->UnlockThumbnail()->IsUndefinedObject()) << "an unknown character shows the undefined look";

    // Only a locked quest rewrites the lines. The open one leaves all five, so their presence does
    // not tell that the quest shown is locked; the locked one without triggers empties them.
    panel.Setup(Record<QuestModel>(R"({"State": 5})"));
    EXPECT_EQ(panel.UnlockConditions().Count(), 5) << "an open quest leaves the lines as they were";
    panel.Setup(Record<QuestModel>(R"({"State": 2})"));
    EXPECT_EQ(panel.UnlockConditions().Count(), 0);
}

TEST(QuestPopupViewModel, AnUnlockLinesTapReachesTheScreenWithTheLine) {
    const auto panel = Make<QuestPopupViewModel>();
    panel->Setup(Record<QuestModel>(R"({"State": 2, "UnlockTriggers": [{"Message": "a", "TriggerType": 8}]})"));
    Ptr<QuestUnlockConditionViewModel> tapped;
    panel->OnClickUnlockGetInfo = [&tapped](const Ptr<QuestUnlockConditionViewModel>& line) { tapped = line; };
    panel->ClickUnlockGetInfo(panel->UnlockConditions().GetAt(0));
    // Stops here if the listener was not called, as the next lines read through the pointer.
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->Model()->TriggerType, TriggerType::BreederRankAchieve);
    // Emptying the line sets its type to 0 and its message to an empty text, although it was set
    // up from a trigger before.
    tapped->SetupEmpty();
    EXPECT_EQ(tapped->UnlockTriggerType(), 0);
    EXPECT_EQ(tapped->UnlockMessage(), "");
}

} // namespace
} // namespace Velk
