/*
 * Checks what InGameScene does to open detail popups over play. The first tests call its Fit
 * functions directly on popup parameters: these settle the home, rename and favourite switches
 * according to whether a quest is on and whether the thing belongs to the signed-in player. The
 * tests built on PlayScreenTest send events through AppGameSceneManager instead and look at the
 * scene that ends up on top. The item dialog is also tried by itself, without play below it.
 */
#include "PlayRig.h"
#include "app/root/GameCommonScene.h"
#include "app/root/RootScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "data/items/GeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "episode/EpisodeScene.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/thumbnails/ItemDetailDialogScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// A weapon's detail that knows whose it is, or, without an owner, one that does not.
class OwnedWeapon final : public Object, public IHasWeaponDetail, public IHasMyItemFlag {
public:
    explicit OwnedWeapon(bool mine) : m_Mine(mine) {}
    bool IsMyItem() const override { return m_Mine; }
    Ptr<UIGenericStatus> Status() const override { return {}; }
    Ptr<WeaponModel> Weapon() const override { return {}; }
    const std::vector<Ptr<PassiveSkillModel>>& PassiveSkills() const override { return m_PassiveSkills; }

private:
    bool m_Mine;
    // Kept as a member because PassiveSkills returns a reference, which must outlive the call.
    std::vector<Ptr<PassiveSkillModel>> m_PassiveSkills;
};

// Without IHasMyItemFlag, a cast to that interface gives null, which is how a record that belongs
// to nobody is told from a player's weapon.
class MasterWeapon final : public Object, public IHasWeaponDetail {
public:
    Ptr<UIGenericStatus> Status() const override { return {}; }
    Ptr<WeaponModel> Weapon() const override { return {}; }
    const std::vector<Ptr<PassiveSkillModel>>& PassiveSkills() const override { return m_PassiveSkills; }

private:
    std::vector<Ptr<PassiveSkillModel>> m_PassiveSkills;
};

/// A detail of some other kind than a general item, as lists make for things that are no item.
class Riddle final : public ItemDetailParameter {
public:
    Ptr<ThumbnailViewModel> CreateThumbnailViewModel() const override { return Make<ThumbnailViewModel>(); }
    std::string Name() const override { return "Riddle of the Well"; }
    std::string Description() const override { return "Nobody knows what it opens."; }
};

// Without an owner id the popup keeps no info at all, which is a different case from a monster
// owned by someone else.
Ptr<DetailPopParameterMountMonster> MountMonsterPop(const char* ownerId) {
    const auto popup = Make<DetailPopParameterMountMonster>();
    if (ownerId)
        popup->SetInfo(Make<MountMonsterInfo>(Record<UserMountMonsterModel>(
            std::string(R"({"UserMountMonsterId": "m1", "UserId": ")") + ownerId + "\"}")));
    return popup;
}

// Home only outside a quest; renaming and the favourite mark only for the player's own monster.
TEST(InGameSceneDetailPopupsTest, AMountMonsterPopupOffersRenameAndFavouriteOnlyForThePlayersOwn) {
    // Ownership is judged against the signed-in user, so this has to come before any fitting.
    SignIn("me");
    const struct {
        const char* owner;
        bool inQuest;
        bool home, rename, favourite;
    } cases[] = {
        {"me", false, true, true, true},        {"me", true, false, true, true},
        {"someone", false, true, false, false}, {"someone", true, false, false, false},
        {nullptr, false, true, false, false},
    };
    for (const auto& each : cases) {
        const auto popup = MountMonsterPop(each.owner);
        InGameScene::FitMountMonsterDetailPop(*popup, each.inQuest);
        const std::string label = std::string(each.owner ? each.owner : "none") + (each.inQuest ? " in a quest" : "");
        EXPECT_EQ(popup->isExistHome, each.home) << label;
        EXPECT_EQ(popup->isExistChangeNickName, each.rename) << label;
        EXPECT_EQ(popup->isExistFavorite, each.favourite) << label;
    }
    // A switch that an upper screen has turned off stays off for the player's own monster too.
    const auto fromFriend = MountMonsterPop("me");
    fromFriend->isExistFavorite = false;
    InGameScene::FitMountMonsterDetailPop(*fromFriend, false);
    EXPECT_FALSE(fromFriend->isExistFavorite);
    // Rename is judged apart from the favourite mark, so one switch being off does not take the
    // other with it.
    EXPECT_TRUE(fromFriend->isExistChangeNickName);
}

TEST(InGameSceneDetailPopupsTest, AnEquipmentFavouriteNeedsAnInfoThatKnowsItIsThePlayers) {
    const struct {
        Ptr<IHasWeaponDetail> info;
        const char* label;
        bool favourite;
    } cases[] = {
        {Make<OwnedWeapon>(true), "mine", true},
        {Make<OwnedWeapon>(false), "another's", false},
        {Make<MasterWeapon>(), "a master record", false},
        {nullptr, "none", false},
    };
    for (const auto& each : cases) {
        for (const bool inQuest : {false, true}) {
            const auto popup = Make<DetailPopParameterWeapon>();
            popup->SetInfo(each.info);
            // This casts across to a sibling interface: it gives null for MasterWeapon and for no
            // info, while another's weapon gives a flag whose IsMyItem is false. Both must lead to
            // no favourite mark.
            const auto* flag = dynamic_cast<const IHasMyItemFlag*>(each.info.Get());
            InGameScene::FitEquipmentDetailPop(*popup, flag, inQuest);
            EXPECT_EQ(popup->isExistFavorite, each.favourite) << each.label;
            EXPECT_EQ(popup->isExistHome, !inQuest) << each.label;
        }
    }
}

TEST(InGameSceneDetailPopupsTest, AParameterShowsTheEntryAtItsIndexAndNoneOutsideTheList) {
    const auto popup = Make<DetailPopParameterWeapon>();
    EXPECT_FALSE(popup->Info());
    const Ptr<IHasWeaponDetail> first = Make<MasterWeapon>();
    const Ptr<IHasWeaponDetail> second = Make<MasterWeapon>();
    popup->infoList = std::vector{first, second};
    popup->initialIndex = 1;
    EXPECT_EQ(popup->Info(), second);
    // Index 2 is one past the end of a two-entry list, and Info answers with nothing.
    popup->initialIndex = 2;
    EXPECT_FALSE(popup->Info());
    // SetInfo replaces the whole list and takes the index back to 0; with the index left at 2 the
    // single new entry could not be reached.
    popup->SetInfo(first);
    EXPECT_EQ(popup->initialIndex, 0);
    EXPECT_EQ(popup->infoList->size(), 1u);
    EXPECT_EQ(popup->Info(), first);
}

/// Play's scene on top of the stack, at home.
struct InGameSceneDetailPopupsScreenTest : PlayScreenTest {
    static void Dispatch(InGameScene::Event event, Value param) {
        EXPECT_TRUE(AppGameSceneManager::I()->Dispatch(event, std::move(param))) << EnumName(event);
        // Gives the pushed scene time to settle, as the callers look at TopScreen straight
        // afterwards.
        RunSeconds(2);
    }
};

// The one event carries either a general item or a ready detail; whichever it is, the dialog opens with it.
TEST_F(InGameSceneDetailPopupsScreenTest, AnItemDetailOpensForAGeneralItemAndForAnyOtherDetail) {
    const auto coins = GeneralItemModel::Create(GeneralItemType::Money, 0, 300);
    // Typed as ItemDetailParameter and not Riddle, because a Value is asked for the type it was
    // made from, as item.Is does below.
    const Ptr<ItemDetailParameter> riddle = Make<Riddle>();
    for (const Value& item : {Value(coins), Value(riddle)}) {
        Dispatch(InGameScene::Event::DetailItem, item);
        const Handle<ItemDetailDialogScene> dialog = TopScreen().As<ItemDetailDialogScene>();
        ASSERT_TRUE(dialog);
        // The dialog holds an ItemDetailParameter in both cases, so the general item has been
        // wrapped in one on the way.
        const Ptr<ItemDetailParameter> shown = dialog->Param();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->Name(), item.Is<Ptr<GeneralItemModel>>() ? "Coins" : "Riddle of the Well");
        // The dialog must be gone before the next round, so that play is the top screen again when
        // the second event is sent.
        dialog->Complete();
        RunSeconds(2);
    }
}

// The dialog shows the detail's own name and description beside its thumbnail.
TEST(ItemDetailDialogSceneTest, ShowsTheNameAndDescriptionOfTheDetail) {
    StartScreens();
    // A common scene below gives the stack something to return to, which the last check relies on.
    PushScreen<GameCommonScene>();
    PushScreen<ItemDetailDialogScene>(Value(Ptr<ItemDetailParameter>(Make<Riddle>())));
    EXPECT_EQ(TextOfUI("Frame/Body/Item/Name"), "Riddle of the Well");
    EXPECT_EQ(TextOfUI("Frame/Body/Description"), "Nobody knows what it opens.");
    ASSERT_TRUE(FindUI("Frame/Body/Item/Thumbnail"));
    TopScreen()->Complete();
    SettleScreens();
    EXPECT_TRUE(TopScreen().Is<GameCommonScene>());
}

TEST_F(InGameSceneDetailPopupsScreenTest, EachDetailEventOpensItsPopupWithTheFittedParameter) {
    SignIn("me");
    const auto another = MountMonsterPop("someone");
    Dispatch(InGameScene::Event::DetailPopMountMonster, Value(another));
    ASSERT_TRUE(TopScreen().Is<PartyDetailPopupSceneMountMonster>());
    // The parameter sent with the event is fitted in place, so the change is seen through the
    // caller's own pointer.
    EXPECT_FALSE(another->isExistChangeNickName);
    EXPECT_TRUE(another->isExistHome);

    TopScreen()->Complete();
    RunSeconds(2);
    Dispatch(InGameScene::Event::DetailPopCharacter, Value(Make<DetailPopParameterCharacter>()));
    EXPECT_TRUE(TopScreen().Is<PartyDetailPopupSceneCharacter>());
}

TEST_F(InGameSceneDetailPopupsScreenTest, AnEpisodeIsPushedOverPlay) {
    // This event belongs to GameCommonScene, so it cannot go through the Dispatch helper, which
    // takes only events of InGameScene.
    EXPECT_TRUE(AppGameSceneManager::I()->Dispatch(GameCommonScene::OPEN_EPISODE, Value(Make<Object>())));
    RunSeconds(2);
    EXPECT_TRUE(TopScreen().Is<EpisodeScene>());
}

} // namespace
} // namespace Velk
