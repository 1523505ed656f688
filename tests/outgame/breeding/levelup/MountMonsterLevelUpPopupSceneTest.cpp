/*
 * Runs the level-up popup as a real screen, with its rows timed by their own clips. The fixture
 * stores a signed-in user's party, and Open pushes the scene with results for "a" and "b" only, so
 * the third place has nothing to show. The tests then watch the view model to learn when the rows
 * are done and tap the screen to skip or close. DisplayOrder is checked on its own, straight from
 * the party and without a scene.
 */
#include "outgame/breeding/levelup/MountMonsterLevelUpPopupScene.h"
#include "data/account/UserAttributeModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/stages/QuestResultRecords.h"
#include "outgame/breeding/levelup/MountMonsterLevelUpViewModels.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// A party of three units riding "a", "b" and "c".
struct MountMonsterLevelUpPopupSceneTest : testing::TestWithParam<Multilingual::Language> {
    // The order matters: the current party number is read from the signed-in user, and the party
    // is stored under that number so that it is the current one.
    MountMonsterLevelUpPopupSceneTest() {
        StartScreens(GetParam());
        SignIn("u1");
        const std::string no = std::to_string(UserManager::I()->My()->Attribute()->CurrentPartyNo);
        party = Store<UserPartyModel>(R"({"UserId": "u1", "UserPartyId": "p1", "No": )" + no + "}");
        Store<MountMonsterModel>(R"({"MountMonsterId": 1, "Name": "Thornback"})");
        for (const char* id : {"a", "b", "c"}) {
            // The letter gives the unit number: "a" is 1, "b" is 2 and "c" is 3.
            const std::string unitNo = std::to_string(id[0] - 'a' + 1);
            Store<UserMountMonsterModel>(std::string(R"({"UserMountMonsterId": ")") + id +
                                         R"(", "MountMonsterId": 1})");
            Store<UserPartyUnitModel>(R"({"UserPartyUnitId": "u)" + unitNo + R"(", "UserPartyId": "p1", "No": )" +
                                      unitNo + R"(, "UserMountMonsterId": ")" + id + R"("})");
        }
        party->SetCurrentUnitNo(1);
    }

    // Three raised statuses give the first frame three rows, while the second gets one row and the
    // mark for every level at maximum.
    Handle<MountMonsterLevelUpPopupScene> Open() {
        param->Model =
            Record<MountMonsterQuestResultDataSetModel>(R"({"TrainedExp": 30, "UserMountMonsterQuestResults": [
            {"UserMountMonsterId": "a", "LevelUpTrainedStatusTypes": [2, 8, 3]},
            {"UserMountMonsterId": "b", "LevelUpTrainedStatusTypes": [7], "IsAllLevelMax": true}]})");
        param->OnComplete = [this] { ++completions; };
        return PushScreen<MountMonsterLevelUpPopupScene>(Value(param));
    }

    std::string Shot(const std::string& name) const {
        return name + (GetParam() == Multilingual::Language::English ? "-en" : "-ja");
    }

    Ptr<UserPartyModel> party;
    Ptr<MountMonsterLevelUpPopupScene::Parameter> param = Make<MountMonsterLevelUpPopupScene::Parameter>();
    int completions = 0;
    OffScreen screen;
};

TEST_P(MountMonsterLevelUpPopupSceneTest, TheCurrentUnitsMonsterComesFirst) {
    // Joins the ids in display order, with "-" for a null entry, so that order and gaps show in
    // one string.
    const auto ids = [this] {
        std::string shown;
        for (const Ptr<UserMountMonsterModel>& monster : MountMonsterLevelUpPopupScene::DisplayOrder(*party))
            shown += monster ? std::string(monster->UserMountMonsterId) : "-";
        return shown;
    };
    EXPECT_EQ(ids(), "abc");
    // Only the current unit's monster moves, to the front; the others keep their order, so "abc"
    // becomes "bac".
    party->SetCurrentUnitNo(2);
    EXPECT_EQ(ids(), "bac");
    // The id "u3" is already stored, so this changes that unit and adds no fourth one.
    Store<UserPartyUnitModel>(R"({"UserPartyUnitId": "u3", "UserPartyId": "p1", "No": 3, "UserMountMonsterId": ""})");
    party->SetCurrentUnitNo(3);
    EXPECT_EQ(ids(), "-ab") << "a unit without a mount monster keeps its place, empty";
}

TEST_P(MountMonsterLevelUpPopupSceneTest, TheRowsRunOnTheirClipsAndTheNextTapCloses) {
    const auto popup = Open();
    const Ptr<MountMonsterLevelUpViewModel> viewModel = popup->ViewModel();
    ASSERT_TRUE(viewModel);
    EXPECT_TRUE(viewModel->IsMountMonster(0));
    EXPECT_TRUE(viewModel->IsMountMonster(1));
    EXPECT_FALSE(viewModel->IsMountMonster(2)) << "no record for the third monster";
    EXPECT_FALSE(viewModel->NextButtonActivated());
    const auto rows = viewModel->Frame(0)->Statuses().ToArray();
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_TRUE(RunUntil([&] { return rows[2]->IsActive(); }, 5)) << "the last row starts on the first's second loop";
    EXPECT_FALSE(rows[0]->IsStopped());
    RunSeconds(0.3);
    screen.Screenshot(Shot("mount-levelup-rows"));
    // The one-row frame needs a single loop and the three-row frame needs three, so the button
    // waits for the longer one.
    EXPECT_FALSE(viewModel->NextButtonActivated()) << "the three-row frame is still running";

    ASSERT_TRUE(RunUntil([&] { return viewModel->NextButtonActivated(); }, 5))
        << "each row's clip marks its loops, and the frames stop on the first row's last";
    // Rows that ran to their end are stopped and show their effect.
    for (const Ptr<MountMonsterLevelUpStatusViewModel>& row : viewModel->Frame(0)->Statuses()) {
        EXPECT_TRUE(row->IsStopped());
        EXPECT_TRUE(row->LevelUpEffect());
    }
    RunSeconds(0.3);
    screen.Screenshot(Shot("mount-levelup-done"));
    Tap(FindUI("Tap"));
    SettleScreens();
    // The handle is empty once the scene has closed, and completion is reported exactly once.
    EXPECT_FALSE(popup);
    EXPECT_EQ(completions, 1);
}

TEST_P(MountMonsterLevelUpPopupSceneTest, ATapSkipsTheRowsAndEscapeIsRefused) {
    const auto popup = Open();
    // Taken while the rows still run, so this tap ends them and leaves the popup open.
    RunSeconds(0.7);
    Tap(FindUI("Tap"));
    EXPECT_TRUE(popup->ViewModel()->NextButtonActivated());
    for (const Ptr<MountMonsterLevelUpStatusViewModel>& row : popup->ViewModel()->Frame(0)->Statuses())
        EXPECT_TRUE(row->IsActive());
    // Pressed when a tap would already close the popup, so the refusal is not merely the wait for
    // the rows.
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_TRUE(popup);
    Tap(FindUI("Tap"));
    SettleScreens();
    EXPECT_FALSE(popup);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, MountMonsterLevelUpPopupSceneTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

} // namespace
} // namespace Velk
