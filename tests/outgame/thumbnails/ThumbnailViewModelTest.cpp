/*
 * Checks what a thumbnail shows for the kinds of record it can be set up from, along with the
 * conversion tables behind its frames and stars and the label that carries its text. The set-up
 * tests mostly store master records, build an item from JSON that names one by Type and Id, call
 * Setup and compare the picture, frame, stars and badges. Master records must be stored before the
 * Setup that looks them up. Setup leaves in place what it does not write, so table tests make a
 * new thumbnail per row unless reuse is part of the check. The last test covers the two overlays
 * and how they displace each other.
 */
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "app/widgets/labels/TextToggleColor.h"
#include "data/breeding/BreedingRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/RecipeRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/stages/QuestResultRecords.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;
using Frame = ThumbnailFrameType;
using Star = ThumbnailStarType;

TEST(ColorControlText, ATextAloneIsInTheNormalColourWithoutIconAndASharedOneIsFollowedUntilDisposed) {
    const auto label = Make<ColorControlTextViewModel>();
    label->Setup("3", true, false);
    label->Setup("12");
    EXPECT_EQ(label->Text(), "12");
    EXPECT_FALSE(label->IconActive());
    EXPECT_TRUE(label->ColorToggle());

    // Both flags are on before the shared text is attached. A toggle that is then off can only
    // have come from the shared object, and an icon that is still on can only have been left from
    // here.
    label->Setup("", true, true);
    const auto shared = Make<TextToggleColor>();
    shared->SetText("2 / 5");
    label->Setup(shared);
    EXPECT_EQ(label->Text(), "2 / 5");
    EXPECT_FALSE(label->ColorToggle()) << "the shared switch as it stands";
    EXPECT_TRUE(label->IconActive()) << "the icon is left as it was";
    // The label is not set up again: changes to the text and to the toggle of the shared object
    // must both arrive by themselves.
    shared->SetText("5 / 5");
    shared->SetToggle(true);
    EXPECT_EQ(label->Text(), "5 / 5");
    EXPECT_TRUE(label->ColorToggle());

    // Disposing ends the following but clears nothing, so the label keeps the last values it
    // received, "5 / 5" with the toggle on, while the shared object moves on.
    label->Dispose();
    shared->SetText("1 / 5");
    shared->SetToggle(false);
    EXPECT_EQ(label->Text(), "5 / 5");
    EXPECT_TRUE(label->ColorToggle());
}

TEST(ThumbnailConversions, FollowTheirTables) {
    struct RarityCase {
        Rarity rarity;
        Star star;
        Frame chara;
        Frame item;
    };
    // From Star5 on, the rows expect the fallback, as does the cast value 42: one star on a white
    // frame. The fallback differs from Star0, which has the same white frames but zero stars.
    const RarityCase rarities[] = {
        {Rarity::Star0, Star::RarityZero, Frame::CharaWhite, Frame::ItemWhite},
        {Rarity::Star1, Star::RarityOne, Frame::CharaBrawn, Frame::ItemBrawn},
        {Rarity::Star3, Star::RarityThree, Frame::CharaSilver, Frame::ItemSilver},
        {Rarity::Star4, Star::RarityFour, Frame::CharaGold, Frame::ItemGold},
        {Rarity::Star5, Star::RarityOne, Frame::CharaWhite, Frame::ItemWhite},
        {Rarity::Star8, Star::RarityOne, Frame::CharaWhite, Frame::ItemWhite},
        {static_cast<Rarity>(42), Star::RarityOne, Frame::CharaWhite, Frame::ItemWhite},
    };
    for (const RarityCase& test : rarities) {
        EXPECT_EQ(RarityExtension::ToThumbnailStarType(test.rarity), test.star) << static_cast<int>(test.rarity);
        // The flag picks the family of frames, false for characters and true for items. Star3, for
        // instance, gives CharaSilver or ItemSilver.
        EXPECT_EQ(RarityExtension::ToThumbnailFrameType(test.rarity, false), test.chara);
        EXPECT_EQ(RarityExtension::ToThumbnailFrameType(test.rarity, true), test.item);
    }
    EXPECT_EQ(ThumbnailStarTypeExtensions::GetStarCount(Star::RarityThree), 3);
    // Rarities and generations share one enum, so the count must come from the meaning of the
    // value and not from its position: GenerationZero counts 0 although it is a different value
    // from RarityZero.
    EXPECT_EQ(ThumbnailStarTypeExtensions::GetStarCount(Star::GenerationZero), 0);
    EXPECT_EQ(ThumbnailStarTypeExtensions::GetStarCount(Star::GenerationSeven), 7);
    EXPECT_EQ(ThumbnailStarTypeExtensions::FromGeneration(2), Star::GenerationTwo);
    EXPECT_EQ(ElementToFrameType(ElementalType::None), Frame::Element_None);
    EXPECT_EQ(ElementToFrameType(ElementalType::Dark), Frame::Element_Dark);
    // The result is the smaller of the two numbers: 3 and 0 give None, 3 and 5 give Three, 7 and 4
    // give Four.
    EXPECT_EQ(ConvertToLimitBreakStepType(3, 0), ThumbnailLimitBreakType::None);
    EXPECT_EQ(ConvertToLimitBreakStepType(3, 5), ThumbnailLimitBreakType::Three);
    EXPECT_EQ(ConvertToLimitBreakStepType(7, 4), ThumbnailLimitBreakType::Four);
    EXPECT_EQ(ThumbnailViewModel::CreateAdditionalInfoText(ThumbnailViewModel::AdditionalInfoType::Level, 12), "Lv12");
    // A kind given as the cast value 3 yields the "-" placeholder, and the number 12 is dropped.
    EXPECT_EQ(ThumbnailViewModel::CreateAdditionalInfoText(static_cast<ThumbnailViewModel::AdditionalInfoType>(3), 12),
              "-");
}

TEST(ThumbnailSetups, AGeneralItemShowsItsKindsPictureAndItsCount) {
    // Needed by the row with Type 10 and Id 7, whose picture and three stars come from this
    // record.
    Store<MaterialModel>(R"({"MaterialId": 7, "Rarity": 3})");
    struct Case {
        const char* item;
        std::string bundle;
        Frame frame;
        Star star;
        std::string text;
    };
    // Symbol pictures are mostly named after the type, padded to three digits, so type 4 gives
    // symbol_004; type 27 is an exception and gives symbol_099. A material is named after its id
    // instead, 7 giving mat_00007. Types 19 and 77 have no picture and an empty frame but still
    // show their count.
    const Case cases[] = {
        {R"({"Type": 4, "Count": 500})", "ui/item/itemsymbol/icon/symbol_004", Frame::ItemWhite, Star::RarityZero,
         "500"},
        {R"({"Type": 3, "Count": 150})", "ui/item/itemsymbol/icon/symbol_003", Frame::ItemWhite, Star::RarityZero,
         "150"},
        {R"({"Type": 5, "Count": 3})", "ui/item/itemsymbol/icon/symbol_005", Frame::Orb, Star::RarityZero, "3"},
        {R"({"Type": 27, "Count": 2})", "ui/item/itemsymbol/icon/symbol_099", Frame::ItemWhite, Star::RarityZero, "2"},
        {R"({"Type": 10, "Id": 7, "Count": 4})", "ui/item/material/mat_00007", Frame::Element_None, Star::RarityThree,
         "4"},
        {R"({"Type": 19, "Count": 1})", "", Frame::Empty, Star::RarityZero, "1"},
        {R"({"Type": 77, "Count": 1})", "", Frame::Empty, Star::RarityZero, "1"},
    };
    for (const Case& test : cases) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        const auto item = Record<GeneralItemModel>(test.item);
        thumbnail->Setup(item);
        EXPECT_EQ(thumbnail->IconAssetPath().AssetBundleName, test.bundle) << test.item;
        EXPECT_EQ(thumbnail->FrameType(), test.frame) << test.item;
        EXPECT_EQ(thumbnail->GetRarity(), test.star) << test.item;
        ASSERT_TRUE(thumbnail->AdditionalInfo()) << test.item;
        EXPECT_EQ(thumbnail->AdditionalInfo()->Text(), test.text) << test.item;
        // The model is the general item itself, not the master record it names.
        EXPECT_EQ(thumbnail->Model, Ptr<Object>(item));
    }
}

TEST(ThumbnailSetups, ACharacterShowsItsFaceAndAPlayableOneItsStarsElementAndRole) {
    // The playable character below carries no icon id. It is resolved through CharacterId 4 to
    // this record, and IconId 31 then gives h_000031.
    Store<CharacterModel>(R"({"CharacterId": 4, "IconId": 31})");
    const auto face = Make<ThumbnailViewModel>();
    face->Setup(Record<CharacterModel>(R"({"CharacterId": 4, "IconId": 31})"), "-");
    EXPECT_EQ(face->IconAssetPath().AssetBundleName, "ui/character/icon/h_000031");
    EXPECT_EQ(face->FrameType(), Frame::Empty);
    EXPECT_EQ(face->GetRarity(), Star::RarityZero);
    EXPECT_EQ(face->RoleType(), std::nullopt);
    ASSERT_TRUE(face->AdditionalInfo());
    EXPECT_TRUE(face->Model);

    // Element 2 is wind, rarity 3 three stars; mount type 2 carries the axe.
    const auto playable = Make<ThumbnailViewModel>();
    playable->Setup(
        Record<PlayableCharacterModel>(
            R"({"PlayableCharacterId": 9, "CharacterId": 4, "Rarity": 3, "ElementalType": 2, "MountType": 2})"),
        "-");
    EXPECT_EQ(playable->IconAssetPath().AssetName, "h_000031") << "its character's face";
    EXPECT_EQ(playable->FrameType(), Frame::Element_Wind);
    EXPECT_EQ(playable->GetRarity(), Star::RarityThree);
    EXPECT_EQ(playable->RoleType(), WeaponType::Axe);
    ASSERT_TRUE(playable->AdditionalInfo());

    const auto friendly = Make<ThumbnailViewModel>();
    // This model brings its own icon id, so 7 becomes h_000007 without going through character 4.
    // The record is a temporary that lives until the end of this statement, which covers the whole
    // Setup call.
    friendly->Setup(
        *Record<CharacterThumbnailModel>(R"({"CharacterIconId": 7, "Rarity": 3, "ElementalType": 2, "MountType": 2})"),
        true);
    EXPECT_EQ(friendly->IconAssetPath().AssetName, "h_000007");
    EXPECT_EQ(friendly->FrameType(), Frame::Element_Wind);
    EXPECT_TRUE(friendly->IsFriend());

    const auto none = Make<ThumbnailViewModel>();
    // The typed null selects the overload for playable characters, which must accept a missing
    // record and leave Model null.
    none->Setup(Ptr<PlayableCharacterModel>(), "-");
    EXPECT_FALSE(none->Model) << "no record shows the unset look";
}

TEST(ThumbnailSetups, EachKindOfMasterRecordSetsItsPictureFrameStarsAndRole) {
    // Element 2 is wind; rarity 3 is three stars.
    Store<WeaponModel>(R"({"WeaponId": 5, "ModelId": 1, "Rarity": 3, "SubRarity": 2, "ElementalType": 2,
                           "WeaponType": 2})");
    Store<AccessoryModel>(R"({"AccessoryId": 1, "Rarity": 2})");
    // MonsterModelId sets this accessory apart from the first: it gets no picture name and is
    // drawn as an overlap, while accessory 1 has its own picture and no overlap.
    Store<AccessoryModel>(R"({"AccessoryId": 2, "Rarity": 1, "MonsterModelId": 30})");
    // The three eggs differ only in rarity, which decides the frame and not the stars: 0 gives
    // silver, 1 gives gold and 2 gives an empty frame, with RarityZero in all three rows.
    Store<MountMonsterEggModel>(R"({"MountMonsterEggId": 1, "Rarity": 0})");
    Store<MountMonsterEggModel>(R"({"MountMonsterEggId": 2, "Rarity": 1})");
    Store<MountMonsterEggModel>(R"({"MountMonsterEggId": 3, "Rarity": 2})");
    // The recipe makes weapon 5, and its thumbnail mixes both records: the wind frame and the axe
    // come from the weapon, the two stars from the recipe, although the weapon itself has three.
    Store<ItemRecipeModel>(R"({"ItemRecipeId": 4, "Rarity": 2, "Item": {"Type": 1, "Id": 5, "Count": 1}})");
    Store<FarmBuildingModel>(R"({"FarmBuildingId": 12, "MotionType": 9})");
    // Differs from building 12 in its MotionType, and has no picture to offer. It is used at the
    // end of the test.
    Store<FarmBuildingModel>(R"({"FarmBuildingId": 13, "MotionType": 1})");
    Store<MountMonsterModel>(R"({"MountMonsterId": 8, "IconId": 20, "Grade": 3, "ElementalType": 4,
                                 "MountType": 2})");
    Store<OptionMonsterModel>(R"({"OptionMonsterId": 6, "IconId": 21, "ElementalType": 2, "Role": 3})");
    Store<CharacterModel>(R"({"CharacterId": 4, "IconId": 31})");
    Store<PlayableCharacterModel>(
        R"({"PlayableCharacterId": 9, "CharacterId": 4, "Rarity": 3, "ElementalType": 2, "MountType": 2})");
    // The last three members have defaults, so a row names them only where its record sets a step,
    // a role or an overlap.
    struct Case {
        const char* item;
        std::string asset;
        Frame frame;
        Star star;
        ThumbnailLimitBreakType step = ThumbnailLimitBreakType::None;
        std::optional<WeaponType> role = std::nullopt;
        bool overlap = false;
    };
    // Param is a JSON text inside a JSON string, hence the escaped quotes. Pictures follow the
    // model or icon id and not the record's id: weapon 5 has ModelId 1 and shows wep_0000001,
    // monster 8 has IconId 20 and shows m_0000020.
    const Case cases[] = {
        // A general item's step is shown as it comes, uncapped.
        {R"({"Type": 1, "Id": 5, "Count": 1, "Param": "{\"LimitBreakStep\": 7}"})", "wep_0000001", Frame::Element_Wind,
         Star::RarityThree, static_cast<ThumbnailLimitBreakType>(7), WeaponType::Axe},
        {R"({"Type": 2, "Id": 1, "Count": 1})", "acc_0000000000001", Frame::Element_None, Star::RarityTwo},
        {R"({"Type": 2, "Id": 2, "Count": 1})", "", Frame::Element_None, Star::RarityOne, ThumbnailLimitBreakType::None,
         std::nullopt, true},
        {R"({"Type": 24, "Id": 1, "Count": 1})", "egg_90000", Frame::ItemSilver, Star::RarityZero},
        {R"({"Type": 24, "Id": 2, "Count": 1})", "egg_90000", Frame::ItemGold, Star::RarityZero},
        {R"({"Type": 24, "Id": 3, "Count": 1})", "egg_90000", Frame::Empty, Star::RarityZero},
        {R"({"Type": 26, "Id": 4, "Count": 1})", "", Frame::Element_Wind, Star::RarityTwo,
         ThumbnailLimitBreakType::None, WeaponType::Axe, true},
        {R"({"Type": 23, "Id": 12, "Count": 1})", "frm_train_0012", Frame::ItemWhite, Star::RarityZero},
        {R"({"Type": 6, "Id": 8, "Count": 1})", "m_0000020", Frame::Element_Water, Star::GenerationZero,
         ThumbnailLimitBreakType::None, WeaponType::Axe},
        {R"({"Type": 7, "Id": 6, "Count": 1, "Param": "{\"LimitBreakStep\": 2}"})", "m_0000021", Frame::Element_Wind,
         Star::RarityZero, static_cast<ThumbnailLimitBreakType>(2)},
        {R"({"Type": 15, "Id": 9, "Count": 1, "Param": "{\"LimitBreakStep\": 1}"})", "h_000031", Frame::Element_Wind,
         Star::RarityThree, static_cast<ThumbnailLimitBreakType>(1), WeaponType::Axe},
    };
    for (const Case& test : cases) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(Record<GeneralItemModel>(test.item));
        EXPECT_EQ(thumbnail->IconAssetPath().AssetName, test.asset) << test.item;
        EXPECT_EQ(thumbnail->FrameType(), test.frame) << test.item;
        EXPECT_EQ(thumbnail->GetRarity(), test.star) << test.item;
        EXPECT_EQ(thumbnail->LimitBreakStep(), test.step) << test.item;
        EXPECT_EQ(thumbnail->RoleType(), test.role) << test.item;
        EXPECT_EQ(thumbnail->IsOverlap(), test.overlap) << test.item;
        // The flag and the object to compose must agree: an overlap without an object, or an
        // object without the flag, fails here.
        EXPECT_EQ(static_cast<bool>(thumbnail->Overlap()), test.overlap) << test.item;
    }

    // A companion as an item opens its detail at the item's step, without the favourite button.
    const auto companion = Make<ThumbnailViewModel>();
    companion->Setup(
        Record<GeneralItemModel>(R"({"Type": 7, "Id": 6, "Count": 1, "Param": "{\"LimitBreakStep\": 2}"})"));
    EXPECT_EQ(companion->OptionMonsterRoleType(), OptionMonsterRole::Healer);
    // The cast gives null if the parameter is of another kind, and Info may be missing too. The
    // ASSERT after it stops the test before either is dereferenced.
    const auto detail = companion->DetailParam().As<DetailPopParameterOptionMonster>();
    ASSERT_TRUE(detail && detail->Info());
    EXPECT_EQ(detail->Info()->OptionMonster()->OptionMonsterId, 6);
    EXPECT_EQ(detail->Info()->LimitBreakStep(), 2);
    EXPECT_FALSE(detail->isExistFavorite);

    const auto monster = Make<ThumbnailViewModel>();
    monster->Setup(Record<GeneralItemModel>(R"({"Type": 6, "Id": 8, "Count": 1})"));
    // The number comes from the record's Grade of 3. The star type in the table above stays at
    // GenerationZero for the same monster.
    EXPECT_EQ(monster->Generation(), 3) << "a monster shows its generation in stars";
    const auto weapon = Make<ThumbnailViewModel>();
    weapon->Setup(Record<GeneralItemModel>(R"({"Type": 1, "Id": 5, "Count": 1})"));
    EXPECT_EQ(weapon->SubRarity(), Rarity::Star2);

    const auto building = Make<ThumbnailViewModel>();
    // Gives the thumbnail a known picture first. Finding symbol_004 still there after Setup shows
    // that nothing was written, which a new thumbnail could not tell apart from a cleared picture.
    building->SetupMoneyThumbnail();
    building->Setup(Record<GeneralItemModel>(R"({"Type": 23, "Id": 13, "Count": 1})"));
    EXPECT_EQ(building->IconAssetPath().AssetName, "symbol_004") << "a building that trains nothing changes nothing";
}

TEST(ThumbnailSetups, ALimitBreakMaterialsPictureIsItsBaseImageAfterTheOffsetAndNoneForAnythingButAWholeNumber) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    LimitBreakMaterialModel material;
    material.Type = LimitBreakMaterialType::Weapon;
    // The number is added to 1000: "4" gives lim_1004 and " 12 " gives lim_1012, so blanks around
    // the digits are accepted. One stray letter, as in "4x", rejects the whole text instead of
    // using its leading digits.
    for (const auto& [baseImage, asset] : std::initializer_list<std::pair<const char*, const char*>>{
             {"4", "lim_1004"}, {" 12 ", "lim_1012"}, {"4x", ""}, {"four", ""}, {"", ""}}) {
        // Material and thumbnail are reused from row to row, so a rejected image must also clear
        // the picture of the row before: "4x" follows lim_1012 and must not leave it standing.
        material.BaseImage = baseImage;
        thumbnail->SetupItemThumbnail(material);
        EXPECT_EQ(thumbnail->IconAssetPath().AssetName, asset) << '"' << baseImage << '"';
    }
}

TEST(ThumbnailSetups, ACharactersLimitBreakMaterialIsComposedOnThePlateOfItsRarity) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    // Made with Make and not as a local value, because Overlap() is expected to hand this same
    // material back as a Ptr.
    const auto crest = Make<LimitBreakMaterialModel>();
    crest->Type = LimitBreakMaterialType::Character;
    crest->Rarity = Rarity::Star3;
    crest->BaseImage = "3";
    thumbnail->SetupItemThumbnail(*crest);
    EXPECT_TRUE(thumbnail->IsOverlap());
    EXPECT_EQ(thumbnail->Overlap(), crest);
    EXPECT_EQ(thumbnail->IconAssetPath().AssetName, "") << "no picture of its own";
    EXPECT_EQ(thumbnail->FrameType(), Frame::Element_None);
    // The expected stars are computed with the conversion that has its own table test above, so
    // this line checks that the rarity is passed on and not which stars belong to it.
    EXPECT_EQ(thumbnail->GetRarity(), RarityExtension::ToThumbnailStarType(Rarity::Star3));

    // Only the type changes, on the same material and the same thumbnail, so the composed look
    // must be undone by the second set-up. Base image "3" now counts as a picture and gives
    // lim_1003, and the frame becomes the plain white one despite the rarity of three.
    crest->Type = LimitBreakMaterialType::Accessory;
    thumbnail->SetupItemThumbnail(*crest);
    EXPECT_FALSE(thumbnail->IsOverlap());
    EXPECT_EQ(thumbnail->IconAssetPath().AssetName, "lim_1003");
    EXPECT_EQ(thumbnail->FrameType(), Frame::ItemWhite);
}

TEST(ThumbnailSetups, AQuestRewardCarriesItsBadgesAndAnEarlierLookStaysUnlessWritten) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    // Lays down a look that the reward's set-up then partly replaces: the frame changes from
    // Undefined to ItemWhite, while the undefined flag stays on.
    thumbnail->SetupUndefined("?");
    EXPECT_TRUE(thumbnail->IsUndefinedObject());
    EXPECT_EQ(thumbnail->FrameType(), Frame::Undefined);

    const auto reward = Make<QuestRewardInfo>();
    reward->item = Record<GeneralItemModel>(R"({"Type": 4, "Count": 500})");
    // Two of the badges are switched on and the bonus drop is left alone, so a set-up that lit all
    // badges together would fail.
    reward->isFirstClear = true;
    reward->isBossDrop = true;
    thumbnail->Setup(reward);
    EXPECT_TRUE(thumbnail->FirstClearBadgeActivate());
    EXPECT_TRUE(thumbnail->BossDropBadgeActivate());
    EXPECT_FALSE(thumbnail->BonusDropBadgeActivate());
    EXPECT_EQ(thumbnail->FrameType(), Frame::ItemWhite);
    EXPECT_TRUE(thumbnail->IsUndefinedObject()) << "no set-up clears the undefined look";
}

TEST(ThumbnailSetups, AQuestsRewardsAndDropsShowTheirBadgesAndTheCompletedMark) {
    const auto item = Record<GeneralItemModel>(R"({"Type": 4, "Count": 500})");
    struct Case {
        RewardItem::Type type;
        bool completed;
    };
    // The two rows differ in type and in completion. The badges are expected to follow the type,
    // the completed icon and the cover to follow the completion.
    for (const Case test :
         {Case{RewardItem::Type::ClearReward, true}, Case{RewardItem::Type::BossCompleteReward, false}}) {
        SCOPED_TRACE(static_cast<int>(test.type));
        const auto thumbnail = Make<ThumbnailViewModel>();
        const auto reward = Make<RewardItem>(test.type, item, test.completed);
        thumbnail->Setup(reward);
        // Here the model is the reward object. The drops further down differ: their model is the
        // general item inside.
        EXPECT_EQ(thumbnail->Model.Get(), reward.Get());
        EXPECT_EQ(thumbnail->AdditionalInfo()->Text(), "500");
        EXPECT_EQ(thumbnail->FirstClearBadgeActivate(), test.type == RewardItem::Type::ClearReward);
        EXPECT_EQ(thumbnail->BossCompleteBadgeActivate(), test.type == RewardItem::Type::BossCompleteReward);
        EXPECT_EQ(thumbnail->DisplayCompletedIcon(), test.completed);
        EXPECT_EQ(thumbnail->IsDisplayOverlay(), test.completed) << "a won reward is dimmed";
    }

    for (const bool once : {true, false}) {
        const auto drop = Make<ThumbnailViewModel>();
        // The same value is passed for both flags, so the once badge and the completed icon are
        // expected to be on together or off together.
        drop->Setup(Make<QuestObtainGeneralItemInfo>(item, once, once), false);
        EXPECT_EQ(drop->DisplayOnceBadge(), once);
        EXPECT_EQ(drop->DisplayCompletedIcon(), once);
        EXPECT_EQ(drop->Model.Get(), item.Get()) << "a tap still opens the item's detail";
    }
}

TEST(ThumbnailOverlays, AtMostOneIsOnUnlessTheOtherIsKept) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->SetDefaultOverlay(true, "In the party", false);
    EXPECT_TRUE(thumbnail->IsDisplayOverlay());
    EXPECT_EQ(thumbnail->OverlayText(), "In the party");
    // The last argument keeps the other overlay. With true both are on at once, while with false,
    // as in the calls that follow, switching one on switches the other off.
    thumbnail->SetUnderBadgeOverlay(true, true);
    EXPECT_TRUE(thumbnail->IsDisplayOverlay() && thumbnail->IsDisplayOverlayUnderBadge());
    thumbnail->SetDefaultOverlay(true, "", false);
    EXPECT_EQ(thumbnail->OverlayText(), "In the party") << "an empty text keeps the one before";
    EXPECT_FALSE(thumbnail->IsDisplayOverlayUnderBadge());
    // The same displacement in the other direction: the cover under the badges comes on and the
    // default one goes off.
    thumbnail->SetUnderBadgeOverlay(true, false);
    EXPECT_FALSE(thumbnail->IsDisplayOverlay());
    // Without a text there is no reason to show, so both overlays go off, including the one under
    // the badges that was just switched on. A text such as "Too weak" brings up the default
    // overlay.
    thumbnail->SetupCustomOverlay("");
    EXPECT_FALSE(thumbnail->IsDisplayOverlay() || thumbnail->IsDisplayOverlayUnderBadge());
    thumbnail->SetupCustomOverlay("Too weak");
    EXPECT_TRUE(thumbnail->IsDisplayOverlay());
    thumbnail->HideOverlay();
    EXPECT_FALSE(thumbnail->IsDisplayOverlay() || thumbnail->IsDisplayOverlayUnderBadge());
}

} // namespace
} // namespace Velk
