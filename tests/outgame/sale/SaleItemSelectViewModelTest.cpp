/*
 * Checks the sale view model's preview of the selected entry for five kinds of item: which detail
 * pages it steps through, and whether a model, an icon or a thumbnail is drawn. The fixture puts
 * records in the registry, a SaleItemSelect is made for one kind, and Setup hands it to the view
 * model, whose getters are then read. Records therefore go in before the view model is opened.
 * Further tests cover the turning tween of a loaded weapon, the state left once the last entry is
 * sold, and the skill taps of a mount monster.
 */
#include "outgame/sale/SaleListViewModels.h"

#include "assets/AssetPath.h"
#include "data/battle/BattleRecords.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/MaterialRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/skills/SkillFrameViewModel.h"
#include "outgame/units/status/GenericStatusViewModel.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "support/game/CombatPower.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

/// The player "me" with two weapons of one master with two abilities, an accessory and a stack of herbs.
struct SaleItemSelectViewModelTest : testing::Test {
    // The user records carry the id given to SignIn, which ties them to the signed-in player. Both
    // w1 and w2 point at WeaponId 1, so they share one master name, attack and ability list. No
    // monsters are stored here; the tests that need one add it themselves.
    void SetUp() override {
        LoadTexts();
        SignIn("me");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 1, "Name": "Keen", "Rarity": 2})");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 2, "Name": "Swift", "Rarity": 3})");
        Store<WeaponModel>(R"({"WeaponId": 1, "Name": "Sword", "Rarity": 3, "Attack": 40, "PassiveSkillIds": [1, 2]})");
        Store<UserWeaponModel>(R"({"UserId": "me", "UserWeaponId": "w1", "WeaponId": 1})");
        Store<UserWeaponModel>(R"({"UserId": "me", "UserWeaponId": "w2", "WeaponId": 1})");
        Store<AccessoryModel>(R"({"AccessoryId": 7, "Name": "Ring", "Rarity": 2})");
        Store<UserAccessoryModel>(R"({"UserId": "me", "UserAccessoryId": "a1", "AccessoryId": 7})");
        Store<MaterialModel>(R"({"MaterialId": 1, "Name": "Herb", "Price": 20})");
        Store<UserMaterialModel>(R"({"UserId": "me", "UserMaterialId": "m1", "MaterialId": 1, "Count": 5})");
    }
    // Builds a fresh list and view model per call, so no page or tween carries over from an
    // earlier one. The list is reachable only through the view model afterwards, so a test that
    // has to act on the list itself builds the pair by hand.
    static Ptr<SaleItemSelectViewModel> Open(GeneralItemType type) {
        const auto viewModel = Make<SaleItemSelectViewModel>();
        viewModel->Setup(Make<SaleItemSelect>(type, 1, false));
        return viewModel;
    }
};

TEST_F(SaleItemSelectViewModelTest, EachKindPagesThroughItsOwnDetailPages) {
    // The first number in pages is the page on opening and each later one is the page after one
    // more flip, so n entries mean n - 1 flips. The closing 0 proves the wrap back to the item
    // view. Page numbers are shared between kinds and may skip: a mount monster goes from 2 to 4,
    // an option monster straight from 0 to 3 and back.
    const struct {
        GeneralItemType type;
        std::vector<int32_t> pages;
        bool favorite;
    } kinds[] = {
        {GeneralItemType::MountMonster, {0, 1, 2, 4, 5, 0}, true},
        {GeneralItemType::OptionMonster, {0, 3, 0}, true},
        {GeneralItemType::Weapon, {0, 1, 2, 0}, true},
        {GeneralItemType::Accessory, {0, 1, 2, 0}, true},
        {GeneralItemType::Material, {0, 0}, false},
    };
    for (const auto& kind : kinds) {
        // The fixture holds no monsters, so for the two monster kinds this also shows that the
        // pages and the favorite flag follow from the kind and not from a selected entry.
        const auto viewModel = Open(kind.type);
        // A kind with one page is listed as {0, 0}, size 2, and must not offer switching; {0, 3,
        // 0} has size 3 and must.
        EXPECT_EQ(viewModel->CanSwitchDetail(), kind.pages.size() > 2) << static_cast<int>(kind.type);
        EXPECT_EQ(viewModel->IsActiveFavorite(), kind.favorite) << static_cast<int>(kind.type);
        // Seeded with the page before the first flip, which is why the loop starts at 1. For a
        // material the single flip is still made and has to leave page 0 in place.
        std::vector<int32_t> shown{viewModel->CurrentDetailPage()};
        for (size_t flip = 1; flip < kind.pages.size(); ++flip) {
            viewModel->SwitchDetailView();
            shown.push_back(viewModel->CurrentDetailPage());
            EXPECT_EQ(viewModel->IsActiveItemView(), shown.back() == 0);
        }
        EXPECT_EQ(shown, kind.pages) << static_cast<int>(kind.type);
    }
}

TEST_F(SaleItemSelectViewModelTest, AWeaponTurnsInThreeDimensionsAnAccessoryShowsItsIconAndAStackItsThumbnail) {
    const auto weapons = Open(GeneralItemType::Weapon);
    EXPECT_TRUE(weapons->ModelActive());
    // Negating the "or" requires both flags to be off, so exactly one of the three ways of drawing
    // is active for the weapon.
    EXPECT_FALSE(weapons->ImageActive() || weapons->ThumbnailImageActive());
    ASSERT_TRUE(weapons->ItemModel() && weapons->RenderData());
    const auto shown = weapons->RenderData()->GetRenderingModel().As<WeaponModel>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->WeaponId, 1) << "the master record's model";
    EXPECT_TRUE(weapons->Parameter().As<GenericStatusViewModel>()) << "the master's numbers";
    // The count comes from the two PassiveSkillIds of the weapon's master record.
    EXPECT_EQ(weapons->Ability()->AbilitiyCount(), 2);
    EXPECT_EQ(weapons->Status()->Name(), "Sword");

    const auto accessories = Open(GeneralItemType::Accessory);
    EXPECT_TRUE(accessories->ImageActive());
    EXPECT_FALSE(accessories->ModelActive());
    // The icon is looked up by the master's AccessoryId, 7, and not by the user's record id "a1".
    EXPECT_EQ(accessories->ItemImage(), AssetPath::AccessoryIcon_L::NameData(7)) << "its large icon";

    // A companion shows its own numbers, and its master's model.
    Store<OptionMonsterModel>(R"({"OptionMonsterId": 3, "Name": "Imp", "Rarity": 2})");
    // Attack is set on the user's record alone, so the 57 read back below cannot have come from
    // the master.
    Store<UserOptionMonsterModel>(R"({"UserId": "me", "UserOptionMonsterId": "o1", "OptionMonsterId": 3,
                                      "Attack": 57})");
    const auto companions = Open(GeneralItemType::OptionMonster);
    EXPECT_TRUE(companions->ModelActive());
    const auto numbers = companions->Parameter().As<GenericStatusViewModel>();
    ASSERT_TRUE(numbers) << "the companion's numbers";
    ASSERT_TRUE(numbers->Status());
    EXPECT_EQ(numbers->Status()->PhysicalAttack(), 57);

    const auto materials = Open(GeneralItemType::Material);
    EXPECT_TRUE(materials->ThumbnailImageActive());
    EXPECT_FALSE(materials->ModelActive() || materials->ImageActive());
    EXPECT_EQ(materials->Status()->Name(), "Herb");
}

TEST_F(SaleItemSelectViewModelTest, OneWeaponTurnsAtATime) {
    const auto viewModel = Open(GeneralItemType::Weapon);
    const auto first = SceneObject::Create();
    const auto firstBlade = SceneObject::Create();
    // The tween is looked for on the child's transform, not on the object handed to OnLoadWeapon,
    // so the loaded object needs a child for there to be something to turn.
    firstBlade->GetTransform()->SetParent(first->GetTransform());
    viewModel->OnLoadWeapon(first);
    const Ptr<Tween> turn = viewModel->CurrentTween();
    ASSERT_TRUE(turn);
    EXPECT_TRUE(Tweens::IsTweening(firstBlade->GetTransform()));
    viewModel->OnLoadWeapon(first);
    EXPECT_EQ(viewModel->CurrentTween(), turn) << "the same model loaded again keeps its one turn";

    const auto second = SceneObject::Create();
    const auto secondBlade = SceneObject::Create();
    secondBlade->GetTransform()->SetParent(second->GetTransform());
    // A different object has to replace the turn: a new tween on the second child, and none left
    // on the first.
    viewModel->OnLoadWeapon(second);
    EXPECT_NE(viewModel->CurrentTween(), turn);
    EXPECT_TRUE(Tweens::IsTweening(secondBlade->GetTransform()));
    EXPECT_FALSE(Tweens::IsTweening(firstBlade->GetTransform())) << "the earlier weapon's turn stopped";
}

TEST_F(SaleItemSelectViewModelTest, AfterASaleThatEmptiesTheListThePreviewIsHidden) {
    // The list is kept in a variable because the test completes a sale on it and then passes the
    // same list to Setup again.
    const auto model = Make<SaleItemSelect>(GeneralItemType::Accessory, 1, false);
    const auto viewModel = Make<SaleItemSelectViewModel>();
    viewModel->Setup(model);
    // Leaving page 0 first gives the later check its meaning: without this flip, page 0 after the
    // sale would prove no reset.
    viewModel->SwitchDetailView();
    ASSERT_EQ(viewModel->CurrentDetailPage(), 1);
    // The record is marked and stays in the registry, so the list has to go by Status to count it
    // as gone. "a1" is the only accessory, hence one mark empties the list. The mark comes before
    // CompleteSale, as it stands for the sale's result.
    Database::I().UserAccessories().FindByKey("a1")->Status = EquipmentStatus::Deleted;
    model->CompleteSale();
    viewModel->Setup(model);
    EXPECT_FALSE(viewModel->CurrentDetailViewItem());
    EXPECT_EQ(viewModel->CurrentDetailPage(), 0);
    EXPECT_FALSE(viewModel->ImageActive() || viewModel->ModelActive() || viewModel->ThumbnailImageActive());
    // Status must still return an object when no entry is selected, since its name is read without
    // a null check.
    EXPECT_EQ(viewModel->Status()->Name(), "");
}

TEST_F(SaleItemSelectViewModelTest, AMountMonsterShowsItsModelItsPlayerSkillsAndItsLongTapSkillWhoseTapsNameTheEntry) {
    // Skills 11 and 12 are listed in the user monster's PlayerSkills, while 20 is named only by
    // the master's LongTapSkillId. That split gives the two flick skills and the one long-tap
    // skill expected below.
    Store<PlayerSkillModel>(R"({"PlayerSkillId": 11, "Name": "Dash"})");
    Store<PlayerSkillModel>(R"({"PlayerSkillId": 12, "Name": "Roar"})");
    Store<PlayerSkillModel>(R"({"PlayerSkillId": 20, "Name": "Charge"})");
    Store<MountMonsterModel>(R"({"MountMonsterId": 5, "Name": "Drake", "LongTapSkillId": 20})");
    Store<UserMountMonsterModel>(R"({"UserId": "me", "UserMountMonsterId": "mm1", "MountMonsterId": 5,
        "PlayerSkills": [{"PlayerSkillId": 11, "Level": 2}, {"PlayerSkillId": 12, "Level": 1}]})");
    // The boot data's, which this test does not load.
    UsePlainCombatPower();
    const auto viewModel = Open(GeneralItemType::MountMonster);
    EXPECT_TRUE(viewModel->ModelActive());
    EXPECT_FALSE(viewModel->ThumbnailImageActive() || viewModel->ImageActive());
    ASSERT_TRUE(viewModel->RenderData());
    // Compares pointers, so an equal copy would not pass. This differs from the weapon, whose
    // rendering model is the master record.
    EXPECT_EQ(viewModel->RenderData()->GetRenderingModel().As<UserMountMonsterModel>(),
              Database::I().UserMountMonsters().FindByKey("mm1"))
        << "the user monster's own model, as its detail draws it";
    const auto flick = viewModel->FlickSkills();
    ASSERT_EQ(flick.size(), 2u);
    ASSERT_EQ(viewModel->LongTapSkills().size(), 1u);
    Ptr<ProvidableItemInfo> tappedEntry;
    Ptr<PlayerSkillInfo> tapped;
    // One handler serves both skill lists and writes to the two locals above by reference, so each
    // tap overwrites what the previous one left.
    viewModel->OnClickSkill.Add(Action<Ptr<ProvidableItemInfo>, Ptr<PlayerSkillInfo>>(
        [&](const Ptr<ProvidableItemInfo>& entry, const Ptr<PlayerSkillInfo>& info) {
            tappedEntry = entry;
            tapped = info;
        }));
    flick.at(0)->OnClick();
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tappedEntry, viewModel->CurrentDetailViewItem());
    EXPECT_EQ(std::string(tapped->Skill->Name), "Dash");
    EXPECT_EQ(tapped->Level(), 2) << "at the monster's level of the skill";
    // The monster's PlayerSkills has no entry for skill 20, so there is no level to take from it,
    // and 1 is expected.
    viewModel->LongTapSkills().at(0)->OnClick();
    EXPECT_EQ(std::string(tapped->Skill->Name), "Charge");
    EXPECT_EQ(tapped->Level(), 1);
}

} // namespace
} // namespace Velk
