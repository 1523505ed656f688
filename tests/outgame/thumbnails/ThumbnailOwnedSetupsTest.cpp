/*
 * Covers thumbnails of things the player owns, from a bare record, a wrapper, a selectable entry,
 * an upgrade target or a farm entry. Set-up joins the owned record to its master in the Database
 * and caps its limit break step by the upgrade rules, so the fixture stores both before a test
 * starts. For entries that can be selected, the thumbnail also follows their later changes. That
 * tie lasts until another selectable set-up or Dispose, and the tests change the old entry
 * afterwards to prove that it is cut.
 */
#include "outgame/thumbnails/ThumbnailViewModel.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "outgame/farm/FarmAssignedStatus.h"
#include "outgame/farm/buddy/FarmInfos.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/selection/SettableThumbnailViewModel.h"
#include "outgame/lists/selection/SimpleCanSelectCondition.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/upgrade/UpgradeDataContainer.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

struct ThumbnailOwnedSetupsTest : testing::Test {
    void SetUp() override {
        // The Database is reached through one shared instance, and a test below removes the weapon
        // rules, so the rules are put back before each test. Weapon and accessory rules go by
        // rarity, the option monster's limit is a single number.
        Database::I().SetWeaponUpgradeData(
            Record<WeaponUpgradeDataModel>(R"({"WeaponRarityDependences": [{"Rarity": 3, "MaxLimitBreakStep": 4}]})"));
        Database::I().SetAccessoryUpgradeData(Record<AccessoryUpgradeDataModel>(
            R"({"AccessoryRarityDependences": [{"Rarity": 2, "MaxLimitBreakStep": 3}]})"));
        Database::I().SetOptionMonsterUpgradeData(Record<OptionMonsterUpgradeDataModel>(R"({"MaxLimitBreakStep": 5})"));
        // Rarity 3 ties this weapon to the rule with a maximum of 4 steps, and ModelId 77 gives
        // the asset name "wep_0000077".
        Store<WeaponModel>(R"({"WeaponId": 1, "Name": "Sword", "Rarity": 3, "ElementalType": 2, "ModelId": 77})");
        Store<AccessoryModel>(R"({"AccessoryId": 5, "Name": "Ring", "Rarity": 2})");
        Store<OptionMonsterModel>(R"({"OptionMonsterId": 9, "IconId": 41, "Role": 3, "ElementalType": 4})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 8, "IconId": 12, "Grade": 3})");
    }

    // GoogleTest makes a new fixture object for each test, so no look carries over from one test
    // to the next; within a test the same thumbnail is set up repeatedly.
    Ptr<ThumbnailViewModel> thumbnail = Make<ThumbnailViewModel>();
};

TEST_F(ThumbnailOwnedSetupsTest, AnOwnedWeaponCapsItsStepAndOffersItsFavouriteOnlyWhileActive) {
    const auto weapon = Record<UserWeaponModel>(
        R"({"UserWeaponId": "w", "WeaponId": 1, "LimitBreakStep": 7, "IsFavorite": true, "IsNew": true})");
    thumbnail->Setup(weapon, "-");
    EXPECT_EQ(thumbnail->IconAssetPath().AssetName, "wep_0000077");
    // The record's step of 7 is cut to the rule's maximum: min(7, 4) = 4.
    EXPECT_EQ(thumbnail->LimitBreakStep(), ThumbnailLimitBreakType::Four);
    EXPECT_TRUE(thumbnail->IsFavorite());
    EXPECT_TRUE(thumbnail->IsNew());
    EXPECT_EQ(thumbnail->Model, Ptr<Object>(weapon));
    const auto detail = thumbnail->DetailParam().As<DetailPopParameterWeapon>();
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->isExistFavorite);
    EXPECT_TRUE(detail->Info().As<WeaponInfo>());

    // The record still has IsFavorite set, so it is the status that takes the favourite away from
    // the detail.
    weapon->Status = EquipmentStatus::Deleted;
    thumbnail->Setup(weapon, "-");
    EXPECT_FALSE(thumbnail->DetailParam().As<DetailPopParameterWeapon>()->isExistFavorite);

    // A master belongs to nobody: its detail offers no favourite and wraps it in SimpleWeaponInfo,
    // where an owned record gets WeaponInfo.
    thumbnail->SetupItemThumbnail(*Database::I().Weapons().FindByKey(1));
    const auto master = thumbnail->DetailParam().As<DetailPopParameterWeapon>();
    EXPECT_FALSE(master->isExistFavorite);
    EXPECT_TRUE(master->Info().As<SimpleWeaponInfo>());
}

TEST_F(ThumbnailOwnedSetupsTest, WithoutUpgradeRulesAnOwnedWeaponShowsNoStep) {
    Database::I().SetWeaponUpgradeData(nullptr);
    thumbnail->Setup(Record<UserWeaponModel>(R"({"WeaponId": 1, "LimitBreakStep": 2})"), "-");
    // The record has step 2, but with no maximum to hold it against the thumbnail shows none. The
    // icon does not depend on the rules and still appears.
    EXPECT_EQ(thumbnail->LimitBreakStep(), ThumbnailLimitBreakType::None);
    EXPECT_EQ(thumbnail->IconAssetPath().AssetName, "wep_0000077");
}

TEST_F(ThumbnailOwnedSetupsTest, AWrapperShowsItsPartyBadgeAndNoWrapperTheUnsetLook) {
    const auto weapon = Record<UserWeaponModel>(R"({"UserWeaponId": "w", "WeaponId": 1})");
    // The unit holds the same id "w" as the weapon, which makes the weapon part of a party.
    const auto unit = Record<UserPartyUnitModel>(R"({"UserWeaponId": "w"})");
    thumbnail->Setup(Make<WeaponInfo>(weapon, unit), "-");
    EXPECT_EQ(thumbnail->AssignedBadgeType().As<ThumbnailBadgeType>(), ThumbnailBadgeType::AssignedParty);
    thumbnail->Setup(Make<WeaponInfo>(weapon), "-");
    EXPECT_EQ(thumbnail->AssignedBadgeType().As<ThumbnailBadgeType>(), ThumbnailBadgeType::None);

    const auto monster = Make<MountMonsterInfo>(Record<UserMountMonsterModel>(R"({"MountMonsterId": 8})"));
    thumbnail->Setup(monster, "-");
    // For a mount monster the badge value is the wrapper object and not a ThumbnailBadgeType, so
    // code that reads AssignedBadgeType must allow for both.
    EXPECT_EQ(thumbnail->AssignedBadgeType().As<Ptr<Object>>(), Ptr<Object>(monster)) << "the badge reads the wrapper";
    // The generation comes from the Grade of master 8, as the owned record has none.
    EXPECT_EQ(thumbnail->Generation(), 3);

    // The null pointer is typed so that the WeaponInfo overload is chosen. It must also clear the
    // model left by the monster above.
    thumbnail->Setup(Ptr<WeaponInfo>(), "-");
    EXPECT_TRUE(thumbnail->IsDisplayUnset());
    EXPECT_FALSE(thumbnail->Model);
}

TEST_F(ThumbnailOwnedSetupsTest, AnOwnedAccessoryLeavesTheModelAndACompanionShowsItsRole) {
    // A placeholder object makes it visible that this overload leaves Model alone, whereas the
    // weapon's set-up replaces it.
    thumbnail->Model = Make<Object>();
    const Ptr<Object> before = thumbnail->Model;
    thumbnail->Setup(Record<UserAccessoryModel>(R"({"AccessoryId": 5})"), "-");
    EXPECT_EQ(thumbnail->Model, before);
    EXPECT_EQ(thumbnail->IconAssetPath().AssetName, "acc_0000000000005");

    // Master 9 supplies the rest: its Role 3 reads as Healer and its ElementalType 4 gives the
    // Water frame. Step 2 lies under the maximum of 5 and stays as it is.
    const auto companion = Record<UserOptionMonsterModel>(R"({"OptionMonsterId": 9, "LimitBreakStep": 2})");
    thumbnail->Setup(Make<OptionMonsterInfo>(companion), "-");
    EXPECT_EQ(thumbnail->OptionMonsterRoleType(), OptionMonsterRole::Healer);
    // A companion's role has a property of its own; the general RoleType stays empty.
    EXPECT_EQ(thumbnail->RoleType(), std::nullopt);
    EXPECT_EQ(thumbnail->FrameType(), ThumbnailFrameType::Element_Water);
    EXPECT_EQ(thumbnail->LimitBreakStep(), ThumbnailLimitBreakType::Two);
    EXPECT_TRUE(thumbnail->DetailParam().As<DetailPopParameterOptionMonster>());
}

TEST_F(ThumbnailOwnedSetupsTest, ASelectableEntryIsFollowedUntilTheNextSelectableSetUp) {
    const auto first = Make<SelectableItem<WeaponModel>>(Database::I().Weapons().FindByKey(1));
    // The callback draws the wrapped weapon, while the model must end up as the entry, so that
    // selection can be traced back to it.
    thumbnail->SetupSelectable(first, [&](const Ptr<WeaponModel>& weapon) { thumbnail->SetupItemThumbnail(*weapon); });
    EXPECT_EQ(thumbnail->Model, Ptr<Object>(first));
    EXPECT_EQ(thumbnail->AdditionalInfo()->Text(), "-");
    first->Select();
    EXPECT_TRUE(thumbnail->IsSelect());
    // Both entries wrap the same weapon, so the thumbnail has to tell them apart by entry and not
    // by content.
    const auto second = Make<SelectableItem<WeaponModel>>(Database::I().Weapons().FindByKey(1));
    thumbnail->SetupSelectable(second, [](const Ptr<WeaponModel>&) {});
    EXPECT_FALSE(thumbnail->IsSelect());
    // The first entry is still selected from before, so it is unselected first; the Select that
    // follows is then a real change that a leftover tie would pass on.
    first->UnSelect();
    first->Select();
    EXPECT_FALSE(thumbnail->IsSelect()) << "the first entry is no longer followed";
}

TEST_F(ThumbnailOwnedSetupsTest, AnUpgradeTargetShowsItsTextAndItsMarkFollowsItsSelection) {
    const auto target = Make<UpgradeCharacterInfo>(Record<UserCharacterModel>(R"({"UserCharacterId": "c1"})"));
    target->AdditionalInfo = "Lv 9";
    // A local thumbnail hides the fixture's member of the same name, and is the one disposed
    // below.
    const auto thumbnail = Make<ThumbnailViewModel>();
    // The cast to the base pointer selects the overload for upgrade targets in general.
    thumbnail->Setup(Ptr<UpgradeTargetInfoBase>(target));
    EXPECT_EQ(thumbnail->Model, Ptr<Object>(target));
    EXPECT_EQ(thumbnail->AdditionalInfo()->Text(), "Lv 9");
    EXPECT_FALSE(thumbnail->IsSelect());
    target->Select();
    EXPECT_TRUE(thumbnail->IsSelect());
    thumbnail->Dispose();
    target->UnSelect();
    // Dispose cuts the tie but does not reset the look: the mark stays at its last value, true.
    EXPECT_TRUE(thumbnail->IsSelect()) << "disposed, it follows the target no more";
}

/// A farm entry of either kind: the placeholder looks unset; a unit shows its farm status as its badge, its cover
/// while it cannot be chosen, and its mark and number as they change, until the thumbnail is disposed.
template <class Entry, class Info, class Record>
void CheckFarmEntry(const Ptr<Record>& record) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(Entry::CreateUnsetInfo(), "-");
    EXPECT_TRUE(thumbnail->IsDisplayUnset());

    const auto entry = Make<Entry>(Make<Info>(record));
    // A condition that refuses selection, with its reason; the thumbnail turns these into the
    // cover and its text.
    entry->SetCanSelectCondition(Make<SimpleCanSelectCondition>(false, "Training"));
    const auto shown = Make<ThumbnailViewModel>();
    shown->Setup(entry, "Lv 4");
    EXPECT_EQ(shown->Model, Ptr<Object>(entry));
    EXPECT_FALSE(shown->IsDisplayUnset());
    EXPECT_EQ(shown->AdditionalInfo()->Text(), "Lv 4");
    // The badge value is the status object held by the entry's info, so it is compared by
    // identity.
    EXPECT_EQ(shown->AssignedBadgeType().template As<Ptr<Object>>(), Ptr<Object>(entry->Info->AssignedStatus));
    EXPECT_TRUE(shown->IsDisplayOverlay());
    EXPECT_EQ(shown->OverlayText(), "Training");
    // Select is called on the entry directly, and the mark and number 2 must appear even though
    // the cover is on.
    entry->Select(2);
    EXPECT_TRUE(shown->IsSelect());
    EXPECT_EQ(shown->SelectCount(), 2);
    entry->UnSelect();
    EXPECT_FALSE(shown->IsSelect());
    // Unselecting brings the number back to 0 as well, so no old position stays on the thumbnail.
    EXPECT_EQ(shown->SelectCount(), 0);
    shown->Dispose();
    // After Dispose the mark stays off, as it was left by UnSelect above.
    entry->Select(1);
    EXPECT_FALSE(shown->IsSelect()) << "disposed, it follows the entry no more";
}

TEST_F(ThumbnailOwnedSetupsTest, FarmCharactersAndCompanionsShowTheirStatusCoverAndSelectionNumber) {
    // Character 3 is stored here because the fixture has none; the companion check relies on
    // master 9 from the fixture.
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 3, "CharacterId": 3})");
    // Entry and Info are named, while the record's type is deduced from the pointer passed in.
    CheckFarmEntry<FarmSelectableCharacterInfo, FarmCharacterInfo>(
        Record<UserCharacterModel>(R"({"UserCharacterId": "c1", "PlayableCharacterId": 3})"));
    CheckFarmEntry<FarmSelectableOptionMonsterInfo, FarmOptionMonsterInfo>(
        Record<UserOptionMonsterModel>(R"({"UserOptionMonsterId": "o1", "OptionMonsterId": 9})"));

    const auto character =
        Make<FarmCharacterInfo>(Record<UserCharacterModel>(R"({"UserCharacterId": "c2", "PlayableCharacterId": 3})"));
    const auto slot = Make<SettableThumbnailViewModel>();
    // The slot takes the farm info itself, with no selectable entry around it, so both its model
    // and its badge must come straight from that info.
    slot->Setup(character);
    EXPECT_EQ(slot->GetModel(), Ptr<Object>(character));
    EXPECT_EQ(slot->Thumbnail()->AdditionalInfo()->Text(), "-");
    EXPECT_EQ(slot->Thumbnail()->AssignedBadgeType().As<Ptr<Object>>(), Ptr<Object>(character->AssignedStatus));
}

} // namespace
} // namespace Velk
