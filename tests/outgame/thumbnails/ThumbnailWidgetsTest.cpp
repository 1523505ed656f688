/*
 * Checks what thumbnail widgets display once a value is set on them. The widget tests register
 * numbered sprite sets under made-up names, build a page from JSON that refers to those names,
 * call the widget's setters and read back which objects are active, which images are enabled and
 * which sprite they hold. A set is registered before the page that names it is built. The sets
 * differ in size and gaps, so an index can land on a sprite, in a gap or past the end.
 */
#include "outgame/thumbnails/ThumbnailWidgets.h"

#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/SpriteSets.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(ThumbnailStar, ShowsAsManyStarsAsTheTypeCountsWithItsSprite) {
    const auto set = AddSpriteSet<ThumbnailStarSpriteSet>("TestStars", 13);
    const Handle<ThumbnailStar> row = ShowPage(R"("ThumbnailStar": {"spriteSet": "TestStars",
        "stars": ["#./S1", "#./S2", "#./S3", "#./S4", "#./S5"]},
        "/S1": {"RectTransform": {}, "Image": {}}, "/S2": {"RectTransform": {}, "Image": {}},
        "/S3": {"RectTransform": {}, "Image": {}}, "/S4": {"RectTransform": {}, "Image": {}},
        "/S5": {"RectTransform": {}, "Image": {}})")
                                          ->GetComponent<ThumbnailStar>();
    // Counts active star objects, not enabled images, because the row switches the objects
    // themselves on and off.
    const auto shown = [&] {
        int count = 0;
        for (const char* name : {"S1", "S2", "S3", "S4", "S5"})
            count += row->GetSceneObject()->Find(name)->IsActiveSelf() ? 1 : 0;
        return count;
    };
    struct Case {
        ThumbnailStarType type;
        int stars;
    };
    // GenerationSeven asks for seven stars but the row has five objects, so five is the cap.
    // RarityZero comes last, with all five showing, so it also proves that stars left from an
    // earlier value are switched off.
    for (const Case c : {Case{ThumbnailStarType::GenerationThree, 3}, Case{ThumbnailStarType::RarityFour, 4},
                         Case{ThumbnailStarType::GenerationSeven, 5}, Case{ThumbnailStarType::RarityZero, 0}}) {
        row->Set(c.type);
        EXPECT_EQ(shown(), c.stars) << static_cast<int>(c.type) << ": no more stars than the row holds";
        if (c.stars > 0)
            EXPECT_EQ(row->GetSceneObject()->Find("S1")->GetComponent<Image>()->GetSprite(), set->Get(c.type));
    }
    row->Set(Rarity::Star2);
    EXPECT_EQ(shown(), 2);
}

TEST(ThumbnailElementBG, AnItemFrameTakesTheItemSetAndOtherwiseTheElementAndTheLargerOfGradeAndStars) {
    const auto normal = AddSpriteSet<SpriteSetAsset>("BgNormal", 4);
    // Index 1 is left without a sprite, so this set has sprites at 0 and 2 only.
    const auto fire = AddSpriteSet<SpriteSetAsset>("BgFire", 3, {1});
    const auto items = AddSpriteSet<ThumbnailFrameSpriteSet>("BgItems", 14);
    const Handle<ThumbnailElementBG> background =
        ShowPage(R"("Image": {}, "ThumbnailElementBG": {"image": "#.", "normal": "BgNormal", "fire": "BgFire",
                    "item": "BgItems"})")
            ->GetComponent<ThumbnailElementBG>();
    const Handle<Image> image = background->GetSceneObject()->GetComponent<Image>();
    EXPECT_FALSE(image->IsEnabled()) << "hidden until the first value";

    background->SetFrameType(ThumbnailFrameType::Orb);
    background->SetElement(ElementalType::Fire);
    EXPECT_EQ(image->GetSprite(), items->Get(ThumbnailFrameType::Orb)) << "whatever its element";

    // The index is the larger of grade and stars: max(0, 2) = 2 gives the fire set's last sprite.
    // After that, max(0, 1) = 1 hits the gap and max(5, 1) = 5 lies past the end; both disable the
    // image.
    background->SetFrameType(ThumbnailFrameType::CharaGold);
    background->SetGrade(0);
    background->SetRarity(ThumbnailStarType::RarityTwo);
    EXPECT_EQ(image->GetSprite(), fire->ElementAt(2));
    EXPECT_TRUE(image->IsEnabled());
    background->SetRarity(ThumbnailStarType::RarityOne);
    EXPECT_FALSE(image->IsEnabled()) << "the fire set has no sprite at 1";
    background->SetGrade(5);
    EXPECT_FALSE(image->IsEnabled()) << "an index past the set's end";

    // Index 3 is past the end of the fire set too, so only the change to the normal set, with
    // sprites 0 to 3, brings the image back.
    background->SetGrade(3);
    background->SetElement(static_cast<ElementalType>(99));
    EXPECT_EQ(image->GetSprite(), normal->ElementAt(3)) << "a value that is no element takes the normal set";
}

TEST(ThumbnailSpriteSets, TheLimitBreakSetShowsStepsOneToFiveOnly) {
    // Seven sprites fill indices 0 to 6, so the empty results for None and for 6 come from the
    // limits of this set type, not from a lack of sprites.
    const auto set = AddSpriteSet<ThumbnailLimitBreakSpriteSet>("LimitBreaks", 7);
    EXPECT_FALSE(set->Get(ThumbnailLimitBreakType::None));
    EXPECT_EQ(set->Get(ThumbnailLimitBreakType::One), set->ElementAt(1));
    EXPECT_EQ(set->Get(ThumbnailLimitBreakType::Five), set->ElementAt(5));
    EXPECT_FALSE(set->GetSprite(6));
    EXPECT_FALSE(AddSpriteSet<ThumbnailFrameSpriteSet>("Frames", 2)->Get(ThumbnailFrameType::Orb)) << "past the end";
}

TEST(ThumbnailFrame, EachOfItsThreeImagesShowsOnlyWhereItsSetHasASprite) {
    AddSpriteSet<ThumbnailFrameSpriteSet>("FrameAll", 29);
    AddSpriteSet<ThumbnailFrameSpriteSet>("FrameElement", 29, {ToNumber(ThumbnailFrameType::ItemGold)});
    const Handle<SceneObject> page = ShowPage(R"("ThumbnailFrame": {"frameSpriteSet": "FrameAll",
        "elementalFrameSpriteSet": "FrameElement", "frame": "#./Frame", "elementalFrame": "#./Element",
        "jobFrame": "#./Job"},
        "/Frame": {"RectTransform": {}, "Image": {}}, "/Element": {"RectTransform": {}, "Image": {}},
        "/Job": {"RectTransform": {}, "Image": {}})");
    page->GetComponent<ThumbnailFrame>()->Set(ThumbnailFrameType::ItemGold);
    EXPECT_TRUE(page->Find("Frame")->GetComponent<Image>()->IsEnabled());
    EXPECT_FALSE(page->Find("Element")->GetComponent<Image>()->IsEnabled());
    EXPECT_FALSE(page->Find("Job")->GetComponent<Image>()->IsEnabled()) << "no set";
}

} // namespace
} // namespace Velk
