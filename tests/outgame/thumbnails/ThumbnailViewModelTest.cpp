#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/stages/QuestResultRecords.h"
#include "support/game/Records.h"

namespace Velk {
namespace {

using namespace Testing;
using Frame = ThumbnailFrameType;
using Star = ThumbnailStarType;

TEST(ThumbnailConversions, FollowTheirTables) {
    struct RarityCase {
        Rarity rarity;
        Star star;
        Frame chara;
        Frame item;
    };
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
        EXPECT_EQ(RarityExtension::ToThumbnailFrameType(test.rarity, false), test.chara);
        EXPECT_EQ(RarityExtension::ToThumbnailFrameType(test.rarity, true), test.item);
    }
    EXPECT_EQ(ThumbnailStarTypeExtensions::GetStarCount(Star::RarityThree), 3);
    EXPECT_EQ(ThumbnailStarTypeExtensions::GetStarCount(Star::GenerationZero), 0);
    EXPECT_EQ(ThumbnailStarTypeExtensions::GetStarCount(Star::GenerationSeven), 7);
    EXPECT_EQ(ThumbnailStarTypeExtensions::FromGeneration(2), Star::GenerationTwo);
    EXPECT_EQ(ElementToFrameType(ElementalType::None), Frame::Element_None);
    EXPECT_EQ(ElementToFrameType(ElementalType::Dark), Frame::Element_Dark);
    EXPECT_EQ(ConvertToLimitBreakStepType(3, 0), ThumbnailLimitBreakType::None);
    EXPECT_EQ(ConvertToLimitBreakStepType(3, 5), ThumbnailLimitBreakType::Three);
    EXPECT_EQ(ConvertToLimitBreakStepType(7, 4), ThumbnailLimitBreakType::Four);
    EXPECT_EQ(ThumbnailViewModel::CreateAdditionalInfoText(ThumbnailViewModel::AdditionalInfoType::Level, 12), "Lv12");
    EXPECT_EQ(ThumbnailViewModel::CreateAdditionalInfoText(static_cast<ThumbnailViewModel::AdditionalInfoType>(3), 12),
              "-");
}

TEST(ThumbnailSetups, AGeneralItemShowsItsKindsPictureAndItsCount) {
    Store<MaterialModel>(R"({"MaterialId": 7, "Rarity": 3})");
    struct Case {
        const char* item;
        std::string bundle;
        Frame frame;
        Star star;
        std::string text;
    };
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
        EXPECT_EQ(thumbnail->Model, Ptr<Object>(item));
    }
}

TEST(ThumbnailSetups, AQuestRewardCarriesItsBadgesAndAnEarlierLookStaysUnlessWritten) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->SetupUndefined("?");
    EXPECT_TRUE(thumbnail->IsUndefinedObject());
    EXPECT_EQ(thumbnail->FrameType(), Frame::Undefined);

    const auto reward = Make<QuestRewardInfo>();
    reward->item = Record<GeneralItemModel>(R"({"Type": 4, "Count": 500})");
    reward->isFirstClear = true;
    reward->isBossDrop = true;
    thumbnail->Setup(reward);
    EXPECT_TRUE(thumbnail->FirstClearBadgeActivate());
    EXPECT_TRUE(thumbnail->BossDropBadgeActivate());
    EXPECT_FALSE(thumbnail->BonusDropBadgeActivate());
    EXPECT_EQ(thumbnail->FrameType(), Frame::ItemWhite);
    EXPECT_TRUE(thumbnail->IsUndefinedObject()) << "no set-up clears the undefined look";
}

TEST(ThumbnailOverlays, AtMostOneIsOnUnlessTheOtherIsKept) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->SetDefaultOverlay(true, "In the party", false);
    EXPECT_TRUE(thumbnail->IsDisplayOverlay());
    EXPECT_EQ(thumbnail->OverlayText(), "In the party");
    thumbnail->SetUnderBadgeOverlay(true, true);
    EXPECT_TRUE(thumbnail->IsDisplayOverlay() && thumbnail->IsDisplayOverlayUnderBadge());
    thumbnail->SetDefaultOverlay(true, "", false);
    EXPECT_EQ(thumbnail->OverlayText(), "In the party") << "an empty text keeps the one before";
    EXPECT_FALSE(thumbnail->IsDisplayOverlayUnderBadge());
    thumbnail->SetUnderBadgeOverlay(true, false);
    EXPECT_FALSE(thumbnail->IsDisplayOverlay());
    thumbnail->SetupCustomOverlay("");
    EXPECT_FALSE(thumbnail->IsDisplayOverlay() || thumbnail->IsDisplayOverlayUnderBadge());
    thumbnail->SetupCustomOverlay("Too weak");
    EXPECT_TRUE(thumbnail->IsDisplayOverlay());
    thumbnail->HideOverlay();
    EXPECT_FALSE(thumbnail->IsDisplayOverlay() || thumbnail->IsDisplayOverlayUnderBadge());
}

} // namespace
} // namespace Velk
