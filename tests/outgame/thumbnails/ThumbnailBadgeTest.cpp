/*
 * Tests the thumbnail's badge and its composed picture directly, on small widgets written out in
 * place and without a view model. The badge keeps a sequence of labels and a counter between
 * calls, so what a Set shows can depend on the calls before it. Instead of waiting for the looping
 * clip, the tests call ChangeBadgeType to take one step. The overlap tests check how material
 * types and rarities map to sprites, and what stays when a value cannot be read.
 */
#include "outgame/thumbnails/UIThumbnailBadge.h"

#include "app/animation/SimpleAnimationController.h"
#include "data/items/MaterialRecords.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/thumbnails/ThumbnailAssignBadgeStatus.h"
#include "outgame/thumbnails/UIThumbnailOverlapItem.h"
#include "support/game/ShowWidget.h"
#include "support/game/SpriteSets.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

// A plain value that is passed by reference, with one flag for each label that the badge can show.
struct Status final : IThumbnailAssignBadgeStatus {
    bool IsAssignedParty() const override { return party; }
    bool IsAssignedTraining() const override { return training; }
    bool IsParameterAllMax() const override { return max; }
    bool party = false;
    bool training = false;
    bool max = false;
};

struct ThumbnailBadgeTest : testing::Test {
    void SetUp() override {
        LoadTexts();
        // The paths are relative to the badge's node: "#." is the node itself, which also carries
        // the animation, and the others name its children. The texts are loaded before this, as
        // the badge's labels come from them.
        const auto widget = ShowWidget(R"(
            "RectTransform": {"size": 96},
            "/Badge": {"SimpleAnimationController": {"entries": [{"name": "loop", "clip": "UI/ItemThumbnail/BadgeLoop"}]},
                       "UIThumbnailBadge": {"animation": "#.", "badgeImage": "#./Image", "badgeText": "#./Image/Text",
                                            "maxBadge": "#./Max"},
                       "/Image": {"Image": {}, "/Text": {"Text": {}}}, "/Max": {}})");
        badge = widget->Find("Badge")->GetComponent<UIThumbnailBadge>();
        text = widget->Find("Badge/Image/Text")->GetComponent<Text>();
        max = widget->Find("Badge/Max");
    }

    /// What the badge shows: hidden, the maximum mark, or its label.
    std::string Shown() const {
        if (!badge->GetSceneObject()->IsActiveSelf())
            return "hidden";
        // The maximum mark is a node of its own beside the label, so it is asked first: the label
        // may still hold the text of an earlier type.
        return max->IsActiveSelf() ? "max" : text->GetText();
    }

    Handle<UIThumbnailBadge> badge;
    Handle<Text> text;
    Handle<SceneObject> max;
};

TEST_F(ThumbnailBadgeTest, ABadgeOfOneKindShowsItsLabelAndNoneHidesIt) {
    struct Case {
        ThumbnailBadgeType type;
        const char* shown;
    };
    // The cases run on one badge in turn, so each must also replace what the one before it left.
    // The value 9 is no badge type and is treated like None.
    for (const Case& each :
         {Case{ThumbnailBadgeType::AssignedParty, "In party"},
          Case{ThumbnailBadgeType::AssignedTraining, "In training"}, Case{ThumbnailBadgeType::Using, "In use"},
          Case{ThumbnailBadgeType::Max, "max"}, Case{ThumbnailBadgeType::None, "hidden"},
          Case{static_cast<ThumbnailBadgeType>(9), "hidden"}}) {
        badge->Set(each.type);
        EXPECT_EQ(Shown(), each.shown) << static_cast<int>(each.type);
    }
}

TEST_F(ThumbnailBadgeTest, SeveralAssignmentsAlternateEachCycleFromWhereTheCounterStands) {
    badge->Set(ThumbnailBadgeType::AssignedPartyAndAssignedFarm);
    EXPECT_EQ(Shown(), "In party");
    badge->ChangeBadgeType();
    EXPECT_EQ(Shown(), "In training");

    Status status;
    status.party = true;
    status.max = true;
    // Set does not put the counter back. It stands at 2 after the steps above, and with two labels
    // 2 % 2 = 0 picks the first, In party; the next step picks the second, the maximum mark.
    badge->Set(status);
    EXPECT_EQ(Shown(), "In party") << "the counter stood at 2, the first of two";
    badge->ChangeBadgeType();
    EXPECT_EQ(Shown(), "max");

    status.max = false;
    badge->Set(status);
    EXPECT_EQ(Shown(), "In party");
    // With a single label any counter leads back to it, so a step changes nothing.
    badge->ChangeBadgeType();
    EXPECT_EQ(Shown(), "In party") << "one assignment does not alternate";
    badge->Set(Status());
    EXPECT_EQ(Shown(), "hidden");
}

TEST_F(ThumbnailBadgeTest, ABadgeThatNeverAlternatedHidesAndShowsWithoutEndingAClip) {
    // Declared before the subscription that writes to it by reference, so it is destroyed after
    // it.
    std::vector<std::string> logged;
    const auto listening =
        EngineLog::OnEntry().Subscribe([&](const EngineLog::Entry& entry) { logged.push_back(entry.Text); });
    badge->Set(ThumbnailBadgeType::None);
    badge->Set(ThumbnailBadgeType::AssignedParty);
    badge->Set(Status());
    EXPECT_EQ(logged, std::vector<std::string>{});

    badge->Set(ThumbnailBadgeType::AssignedPartyAndAssignedFarm);
    EXPECT_TRUE(badge->GetComponent<SimpleAnimationController>()->IsPlaying("loop"));
    // A single type ends the alternation begun just above, so the step that follows must find no
    // second label to turn to.
    badge->Set(ThumbnailBadgeType::AssignedParty);
    EXPECT_EQ(Shown(), "In party");
    badge->ChangeBadgeType();
    EXPECT_EQ(Shown(), "In party") << "the clip ended and the sequence went with it";
    EXPECT_EQ(logged, std::vector<std::string>{});
}

TEST(ThumbnailOverlapItem, AMaterialsBackgroundAndACharactersMaterialFollowTheirTables) {
    using Type = MaterialBackgroundImageType;
    EXPECT_EQ(UIThumbnailOverlapItem::ConvertMaterialBgTextureType(Type::Default), 0);
    EXPECT_EQ(UIThumbnailOverlapItem::ConvertMaterialBgTextureType(Type::Stone), 1);
    EXPECT_EQ(UIThumbnailOverlapItem::ConvertMaterialBgMaskTextureType(Type::LargeStone), 2);
    // A type outside the table falls back to 0, the same as Default.
    EXPECT_EQ(UIThumbnailOverlapItem::ConvertMaterialBgTextureType(static_cast<Type>(7)), 0);
    EXPECT_EQ(UIThumbnailOverlapItem::ConvertMaterialOverlayTextureType(Type::Stone), ThumbnailOverlapOverlay::None);
    EXPECT_EQ(UIThumbnailOverlapItem::ConvertMaterialCharaBgTextureType(4),
              ThumbnailOverlapBGType::CharaLimitBreakMaterial_Rarity4);
    EXPECT_EQ(UIThumbnailOverlapItem::ConvertMaterialCharaBgTextureType(3),
              ThumbnailOverlapBGType::CharaLimitBreakMaterial_Rarity3);
    // A rarity without a plate of its own, here 9, falls back to the plate of rarity 2.
    EXPECT_EQ(UIThumbnailOverlapItem::ConvertMaterialCharaBgTextureType(9),
              ThumbnailOverlapBGType::CharaLimitBreakMaterial_Rarity2);
}

TEST(ThumbnailOverlapItem, ACharactersMaterialWhoseBaseImageIsNoNumberKeepsTheBackgroundBefore) {
    // Added before the widget is built, because the widget's bgSpriteSet refers to it by this
    // name.
    const auto backgrounds = AddSpriteSet<ThumbnailOverlapBGSpriteSet>("OverlapBackgrounds", 16);
    const auto widget = ShowWidget(R"(
        "UIThumbnailOverlapItem": {"icon": "#./Icon", "bgImage": "#./Background", "bgSpriteSet": "OverlapBackgrounds"},
        "/Icon": {"RawImage": {}}, "/Background": {"Image": {}})");
    const auto overlap = widget->GetComponent<UIThumbnailOverlapItem>();
    const auto background = widget->Find("Background")->GetComponent<Image>();
    const auto material = Make<LimitBreakMaterialModel>();
    material->Type = LimitBreakMaterialType::Character;
    material->BaseImage = "4";
    (void)overlap->SetupLimitBreakMaterial(material);
    // This sprite is the mark to compare with. Had an unreadable text been sent to the table's
    // fallback, as the rarity 9 is, the plate of rarity 2 would stand here instead.
    const Ptr<Sprite> rarityFour = background->GetSprite();
    EXPECT_EQ(rarityFour, backgrounds->Get(ThumbnailOverlapBGType::CharaLimitBreakMaterial_Rarity4));
    for (const char* notANumber : {"four", "", "4x"}) {
        material->BaseImage = notANumber;
        (void)overlap->SetupLimitBreakMaterial(material);
        EXPECT_EQ(background->GetSprite(), rarityFour) << '"' << notANumber << '"';
    }
}

} // namespace
} // namespace Velk
