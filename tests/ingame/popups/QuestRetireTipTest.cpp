#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerDead.h"
#include "app/root/GameCommonScene.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/GeneralItemParams.h"
#include "data/items/MaterialRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/popups/DropItemGetters.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "ingame/popups/QuestRetire.h"
#include "ingame/popups/QuestRetireScenes.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// A quest with one retire tip that always holds, and a party of one unit that can fall.
struct RetireTipTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        StartAssets();
        const Handle<QuestManager> quest = SceneObject::Create("Quests")->AddComponent<QuestManager>();
        quest->InitalizeQuest(
            Record<QuestStageModel>(R"({"QuestId": 100200001, "StageType": 1})"),
            Record<QuestCurrentFloorModel>(R"({"Floor": 1})"), nullptr,
            Record<QuestOtherDataModel>(
                R"({"QuestTips": [{"DisplayCondition": 100, "DialogName": "QuestTip/RetireShortSample"}]})"));
        const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = SceneObject::Create("Unit1")->AddComponent<Character>();
        player->AttachDead(Make<PlayerDead>());
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        PushScreen<GameCommonScene>();
        retire->onRetire.Add([this] { retired.push_back(tipShown); });
    }

    void BackHomeFromTheBonus() {
        PushScreen<QuestRetireBonusScene>(retire);
        Tap(FindUI("Buttons/Home"));
        // The screens load between frames, so the tip comes in time however busy the machine is.
        EXPECT_TRUE(RunUntil(
            [&] {
                if (!retired.empty())
                    return true;
                tipShown = tipShown || TopScreen().Is<InGameTutorialDialogScene>();
                // The tip is a single page of text: its message box is read and closed.
                if (tipShown && !AppGameSceneManager::I()->IsBusy())
                    if (const Handle<SceneObject> ok = FindUI("Buttons/Submit"))
                        Tap(ok);
                return false;
            },
            5));
        SettleScreens();
    }

    Handle<Character> player;
    Ptr<QuestRetire> retire = Make<QuestRetire>();
    bool tipShown = false;
    /// For each retire, whether the tip dialog had opened before it.
    std::vector<bool> retired;
};

TEST_F(RetireTipTest, AFallenControlledCharacterSeesTheTipBeforeTheRetireGoesOn) {
    player->GetDead()->Activate(DeadReason::Damage);
    ASSERT_TRUE(player->IsDead());
    BackHomeFromTheBonus();
    EXPECT_EQ(retired, std::vector<bool>{true}) << "the tip takes the bonus screen's place and the retire follows it";
    EXPECT_TRUE(TopScreen().Is<GameCommonScene>());
}

TEST_F(RetireTipTest, ALivingControlledCharacterGoesHomeWithoutATip) {
    BackHomeFromTheBonus();
    EXPECT_EQ(retired, std::vector<bool>{false});
    EXPECT_TRUE(TopScreen().Is<GameCommonScene>());
}

/// What a quest had found when its time ran out.
class Found final : public Object, public IDropItemGetter {
public:
    std::vector<Ptr<GeneralItemModel>> GetItems() const override { return items; }
    std::vector<Ptr<UserMountMonsterModel>> GetDropMountMonster() const override { return {}; }
    std::vector<Ptr<GeneralItemModel>> items;
};

// The time-up notice names what was lost under its message; with nothing lost its message says so, and no line that
// says otherwise follows it.
TEST(QuestTimeLimitRetireDrawn, TheNoticeSaysWhatWasLostOrThatNothingWas) {
    OffScreen screen;
    StartScreens();
    StartAssets();
    PushScreen<GameCommonScene>();
    Found found;
    PushScreen<QuestTimeLimitRetireScene>(Make<QuestRetire>(found));
    screen.Screenshot("time-up-nothing-lost");
    EXPECT_EQ(TextOfUI("Body/Message"), "Time ran out. Nothing you found was lost.");
    EXPECT_EQ(TextOfUI("Body/Items"), "");
    EXPECT_FALSE(FindUI("Body/Items")) << "no list, only its note";

    Store<MaterialModel>(R"({"MaterialId": 7, "Name": "River Stone"})");
    found.items = {GeneralItemModel::Create(GeneralItemType::Material, 7, 2)};
    PushScreen<QuestTimeLimitRetireScene>(Make<QuestRetire>(found));
    screen.Screenshot("time-up-items-lost");
    EXPECT_EQ(TextOfUI("Body/Message"), "Time ran out, and the items you found were lost.");
    EXPECT_EQ(TextOfUI("Body/Items"), "River Stone x2");
    EXPECT_FALSE(FindUI("Body/NoItems"));
}

} // namespace
} // namespace Velk
