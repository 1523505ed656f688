/*
 * Builds the item thumbnail from its UI template and checks which nodes, sprites, colours and
 * texts it shows for a given state. A typical test fills a ThumbnailViewModel, lets the widget's
 * ContextBinder carry the values to the scene, runs a few frames and reads the nodes back by path.
 * The fixture binds one view model to one widget up front, so a test either sets that model up
 * again or binds another in its place, as a list does with a reused row. Tests outside the fixture
 * build their own widgets, to measure the layout at several sizes or to press on it.
 */
#include "app/animation/SimpleAnimationController.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "engine/render/Material.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/thumbnails/ThumbnailAssignBadgeStatus.h"
#include "outgame/thumbnails/ThumbnailDetailIndicator.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/thumbnails/UIThumbnailOverlapItem.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/engine/Player.h"
#include "support/game/ShowWidget.h"
#include "support/services/Assets.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

/// The common thumbnail's layout over a dictionary entry of a water monster.
struct ItemThumbnailLayoutTest : testing::Test {
    // The assets start before the widget, which is built from a template. The view model already
    // exists here, since its member initializer runs when the fixture is constructed, so it can be
    // bound while still empty.
    void SetUp() override {
        assets = StartAssets();
        widget = ShowWidget(R"("template": "UI/ItemThumbnail", "RectTransform": {"size": 96})");
        // A list sets each row's own context.
        widget->GetComponent<ContextBinder>()->SetContext(thumbnail);
    }

    // Sets the fixture's own view model up again and gives the widget two frames to follow. The
    // state is split over two records: the status and picture sit on the inner monster, the
    // element and grade on the entry that wraps it. It has no visible effect on the widget once a
    // test has bound another view model there.
    void Show(MonsterIndexStatus status, ElementalType element) {
        const auto monster = Make<MonsterThumbnailModel>();
        monster->IconId = 2;
        monster->MonsterIndexStatus = status;
        const auto entry = Make<MountMonsterThumbnailModel>();
        entry->ElementalType = element;
        // Grade 1 has no glow, which the test of the grade effect takes as its starting point.
        entry->Grade = 1;
        entry->MonsterThumbnail = monster;
        thumbnail->Setup(entry, "No.2");
        RunFrames(2);
    }

    Handle<ResourceManager> assets;
    Ptr<ThumbnailViewModel> thumbnail = Make<ThumbnailViewModel>();
    Handle<SceneObject> widget;
};

TEST_F(ItemThumbnailLayoutTest, AMonsterMetButNotOwnedShowsAsADarkSilhouetteAndAnOwnedOneInFull) {
    const Handle<RawImage> picture = widget->Find("Picture")->GetComponent<RawImage>();
    Show(MonsterIndexStatus::Identified, ElementalType::Water);
    // The silhouette is checked by an upper bound on the tint, so its exact shade may change,
    // while the owned picture must be untinted, exactly 1 in the channels read.
    EXPECT_LT(picture->GetColor().r, 0.2f);
    EXPECT_LT(picture->GetColor().b, 0.2f);
    Show(MonsterIndexStatus::Obtained, ElementalType::Water);
    EXPECT_FLOAT_EQ(picture->GetColor().r, 1);
    EXPECT_FLOAT_EQ(picture->GetColor().g, 1);
}

TEST_F(ItemThumbnailLayoutTest, AnUnmetMonsterShowsTheBareSlotWhereAnItemWithoutPictureShowsTheGift) {
    const Handle<SceneObject> gift = widget->Find("Icon/Gift");
    // No Setup has run yet: the bound view model is still empty, and this is the state that stands
    // for an item without a picture.
    RunFrames(2);
    EXPECT_TRUE(gift->IsActiveInHierarchy());
    EXPECT_TRUE(widget->Find("Icon/Gift/Image")->IsActiveInHierarchy());
    Show(MonsterIndexStatus::Unidentified, ElementalType::Water);
    // Both states lack a picture, so the view model has to tell them apart: an undefined object
    // drops the gift, a merely missing picture keeps it.
    EXPECT_TRUE(thumbnail->IsUndefinedObject());
    EXPECT_FALSE(gift->IsActiveInHierarchy());
    EXPECT_EQ(widget->Find("Count/Text")->GetComponent<Text>()->GetText(), "No.2") << "its number still shows";
}

// Each mark that the view model raises has its place on the thumbnail, and shows only while its flag is up.
TEST_F(ItemThumbnailLayoutTest, EachMarkShowsWhileItsFlagIsUp) {
    OffScreen screen;
    Show(MonsterIndexStatus::Obtained, ElementalType::Water);
    // Each pair gives a property of the view model and the node that it switches. The two names
    // often differ, as with BonusDropBadgeActivate and BonusDrop, so renaming either side has to
    // be followed here.
    const std::pair<const char*, const char*> marks[] = {{"IsFavorite", "Favorite"},
                                                         {"IsLocked", "Locked"},
                                                         {"IsBoss", "Boss"},
                                                         {"IsFriend", "Friend"},
                                                         {"IsLevelMax", "LevelMax"},
                                                         {"IsTrainMax", "TrainMax"},
                                                         {"BonusDropBadgeActivate", "BonusDrop"},
                                                         {"BossCompleteBadgeActivate", "BossComplete"},
                                                         {"DisplayOnceBadge", "Once"}};
    // No frame runs between setting a flag and reading its node, so the binding has to act at
    // once. The flags are left up as the loop goes on, which means that all nine marks are showing
    // together when it ends, ready for the pictures.
    for (const auto& [path, node] : marks) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(widget->Find(node)->IsActiveInHierarchy());
        thumbnail->GetProperty(path)->SetValue(true);
        EXPECT_TRUE(widget->Find(node)->IsActiveInHierarchy());
    }
    // Larger, to be looked at: the lock dims the others, as it does on an enemy locked away.
    widget->GetTransform()->SetLocalScale(Vector3(4, 4, 1));
    RunFrames(2);
    screen.Screenshot("thumbnail-marks-locked");
    // Lowered for the second picture alone, so that the other marks are also seen without the
    // lock's dimming.
    thumbnail->GetProperty("IsLocked")->SetValue(false);
    RunFrames(2);
    screen.Screenshot("thumbnail-marks");
    // Raised again so that the loop below starts with all nine flags up and sees each node go from
    // shown to hidden.
    thumbnail->GetProperty("IsLocked")->SetValue(true);
    for (const auto& [path, node] : marks) {
        thumbnail->GetProperty(path)->SetValue(false);
        EXPECT_FALSE(widget->Find(node)->IsActiveInHierarchy()) << path;
    }
}

// The gift stands in the picture's place only while there is no picture: under a picture that shows, it would show
// through as a screen fades the thumbnail with its window.
TEST_F(ItemThumbnailLayoutTest, TheGiftHidesUnderAPictureThatShowsAndComesBackWithoutOne) {
    const Handle<RawImage> picture = widget->Find("Picture")->GetComponent<RawImage>();
    const Handle<Image> gift = widget->Find("Icon/Gift/Image")->GetComponent<Image>();
    Show(MonsterIndexStatus::Obtained, ElementalType::Water);
    // The picture may take more than the two frames of Show to appear, so the test waits for it.
    // It stops here if the picture never comes, since the gift would then have good reason to show
    // and the next check would mean nothing.
    ASSERT_TRUE(RunUntil([&] { return picture->IsEnabled(); }));
    EXPECT_FALSE(gift->IsEnabled());

    // A second view model, bound to the same widget, plays the next item of a reused row. Its
    // empty first argument leaves it without a picture.
    const auto withoutPicture = Make<ThumbnailViewModel>();
    withoutPicture->SetupSimple({}, ThumbnailFrameType::CharaWhite);
    widget->GetComponent<ContextBinder>()->SetContext(withoutPicture);
    RunFrames(2);
    EXPECT_FALSE(picture->IsEnabled());
    // The gift can be hidden in two ways: by disabling its Image, as under a picture, or by
    // deactivating a node above it, as for an unmet monster. It shows only when neither applies,
    // so both are checked.
    EXPECT_TRUE(gift->IsEnabled() && gift->GetSceneObject()->IsActiveInHierarchy());
}

// An empty slot, such as a party's place without a companion, shows the bare slot: no gift, and no text or ability
// book under it, neither on a thumbnail never bound before nor on one that showed another's text.
TEST_F(ItemThumbnailLayoutTest, AnEmptySlotShowsTheBareSlotWithNothingUnderIt) {
    const auto empty = Make<ThumbnailViewModel>();
    empty->SetupUnset();
    // This widget has had no other context, so nothing from an earlier item can hide a wrong
    // default in the layout. The fixture's widget covers the opposite case further down.
    const auto fresh = ShowWidget(R"("template": "UI/ItemThumbnail", "RectTransform": {"size": 74})");
    fresh->GetComponent<ContextBinder>()->SetContext(empty);
    RunFrames(2);
    EXPECT_FALSE(fresh->Find("Icon/Gift/Image")->IsActiveInHierarchy());
    EXPECT_FALSE(fresh->Find("Count/Icon")->IsActiveInHierarchy()) << "no ability book";
    EXPECT_FALSE(fresh->Find("Count")->IsActiveInHierarchy());

    // Puts the text No.2 on the fixture's widget first, so that binding the empty slot has
    // something to clear away.
    Show(MonsterIndexStatus::Obtained, ElementalType::Water);
    EXPECT_TRUE(widget->Find("Count/Text")->IsActiveInHierarchy());
    widget->GetComponent<ContextBinder>()->SetContext(empty);
    RunFrames(2);
    EXPECT_FALSE(widget->Find("Count")->IsActiveInHierarchy()) << "the number of the one shown before is gone";
    EXPECT_FALSE(widget->Find("Icon/Gift/Image")->IsActiveInHierarchy());

    const auto withText = Make<ThumbnailViewModel>();
    withText->SetupUnset();
    // The text is given after SetupUnset, and so turns an otherwise bare slot into one with a
    // text. The constant for empty information is displayed as a dash, which is a text like any
    // other and brings the Count row back.
    withText->SetAdditonalText(ThumbnailViewModel::ADDITIONAL_INFO_EMPTY, false, true);
    widget->GetComponent<ContextBinder>()->SetContext(withText);
    RunFrames(2);
    EXPECT_EQ(widget->Find("Count/Text")->GetComponent<Text>()->GetText(), "-")
        << "a text given to an empty slot shows";
}

TEST_F(ItemThumbnailLayoutTest, ACountOfAbilitiesShowsTheAbilityBookBesideItAndOtherTextsShowNone) {
    const Handle<SceneObject> book = widget->Find("Count/Icon");
    // The second argument decides whether the ability book stands beside the text, the third
    // whether the text has its normal colour. So "2", true, true gives a book and a normal 2,
    // while "0", false, false gives no book and a 0 in the warning colour.
    thumbnail->SetAdditonalText("2", true, true);
    RunFrames(2);
    EXPECT_TRUE(book->IsActiveInHierarchy());
    EXPECT_EQ(widget->Find("Count/Text")->GetComponent<Text>()->GetText(), "2");
    thumbnail->SetAdditonalText("Lv 12", false, true);
    RunFrames(2);
    EXPECT_FALSE(book->IsActiveInHierarchy());
    const Handle<Text> text = widget->Find("Count/Text")->GetComponent<Text>();
    // Read while the text is switched on and kept as a copy, since the component's own colour
    // changes with the next text.
    const Color normal = text->GetColor();
    thumbnail->SetAdditonalText("0", false, false);
    RunFrames(2);
    EXPECT_NE(text->GetColor(), normal) << "a count switched off, as one short, takes the warning colour";
}

TEST_F(ItemThumbnailLayoutTest, EachElementHasAFrameOfItsOwn) {
    const Handle<Image> frame = widget->Find("Frame")->GetComponent<Image>();
    Show(MonsterIndexStatus::Obtained, ElementalType::Water);
    EXPECT_EQ(widget->Find("Count/Text")->GetComponent<Text>()->GetText(), "No.2");
    const Ptr<Sprite> water = frame->GetSprite();
    Show(MonsterIndexStatus::Obtained, ElementalType::Fire);
    const Ptr<Sprite> fire = frame->GetSprite();
    // A missing sprite would also differ from one that is there, so both must exist before the
    // comparison says anything about the elements.
    ASSERT_TRUE(water);
    ASSERT_TRUE(fire);
    EXPECT_NE(water, fire);
    EXPECT_TRUE(frame->IsEnabled());
}

// A list reuses its rows: a row that showed a character's crest, composed on its plate, and then a ticket shows the
// ticket alone, with no plate, cover or face of the crest left behind it, even once the crest's face has loaded.
TEST_F(ItemThumbnailLayoutTest, ARowReusedForAPlainItemShowsNothingOfTheComposedOneBefore) {
    const auto crest = Make<LimitBreakMaterialModel>();
    crest->Type = LimitBreakMaterialType::Character;
    crest->Rarity = Rarity::Star3;
    // The base image is a number held as text. For a character's material it chooses the plate,
    // here the one of rarity 3.
    crest->BaseImage = "3";
    crest->IconId = 1;
    const auto composed = Make<ThumbnailViewModel>();
    composed->SetupItemThumbnail(*crest);
    widget->GetComponent<ContextBinder>()->SetContext(composed);
    RunFrames(2);
    // A part counts as shown when its node is active in the hierarchy and its Image, if it has
    // one, is enabled. A node without an Image is judged by its activity alone, so the null check
    // has to come before the call to IsEnabled.
    const auto shows = [&](std::string_view path) {
        const Handle<SceneObject> node = widget->Find(path);
        const Handle<Image> image = node->GetComponent<Image>();
        return node->IsActiveInHierarchy() && (!image || image->IsEnabled());
    };
    // These are assertions because the second half proves nothing unless the row really showed the
    // composed parts first.
    ASSERT_TRUE(shows("Overlap/Background")) << "the crest's plate";
    ASSERT_TRUE(shows("Overlap/Cover"));
    ASSERT_TRUE(shows("Overlap/Icon"));

    UtilityTicketModel ticket;
    ticket.UtilityTicketId = 1;
    const auto plain = Make<ThumbnailViewModel>();
    plain->SetupItemThumbnail(ticket);
    widget->GetComponent<ContextBinder>()->SetContext(plain);
    // Thirty frames instead of the usual two leave time for a load begun for the crest to finish
    // after the ticket has taken the row. A late result that still reached the widget would show
    // up in the checks below.
    RunFrames(30);
    for (const char* part : {"Overlap/Background", "Overlap/Cover", "Overlap/Icon"})
        EXPECT_FALSE(shows(part)) << part;
    EXPECT_TRUE(widget->Find("Picture")->IsActiveInHierarchy());
}

TEST_F(ItemThumbnailLayoutTest, ServerValuesPastTheirTablesShowNoPictureOrTheFallbackRatherThanReadPastASet) {
    const Handle<Image> frame = widget->Find("Frame")->GetComponent<Image>();
    // The cast makes an element outside the range that the frames cover, as a number from the
    // server could be. The frame passes either with no sprite or with its Image disabled, since
    // both leave nothing to see.
    Show(MonsterIndexStatus::Obtained, static_cast<ElementalType>(7));
    EXPECT_FALSE(frame->GetSprite() && frame->IsEnabled()) << "element 7 has no frame of its own";

    // Rarity, frame, element and weapon type are all out of range in one call, and the badge
    // follows, so one bad value cannot lean on another that is still valid.
    thumbnail->SetupThumbnail({}, static_cast<Rarity>(9), ElementToFrameType(static_cast<ElementalType>(7)),
                              static_cast<ElementalType>(7), static_cast<WeaponType>(9), ThumbnailLimitBreakType::None);
    thumbnail->SetAssignedBadge(static_cast<ThumbnailBadgeType>(9));
    RunFrames(2);
    EXPECT_EQ(thumbnail->GetRarity(), ThumbnailStarType::RarityOne) << "rarity 9 reads as one star";
    // Counts the stars by their own active flag rather than by the hierarchy, so the result does
    // not depend on whether a parent is hidden. Rarity 9 falls back to one star, hence a count of
    // 1.
    int stars = 0;
    for (const auto& star : widget->Find("Stars")->GetTransform()->Children())
        stars += star->GetSceneObject()->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(stars, 1);
    EXPECT_FALSE(widget->Find("Badge/Image")->IsActiveInHierarchy()) << "badge type 9 shows no badge";
}

/// An assignment state as a screen's own record gives it.
struct Assignment final : Object, IThumbnailAssignBadgeStatus {
    // The two assignments are set by the test, and the maximum state stays false, so the badge has
    // at most two labels to alternate between.
    bool IsAssignedParty() const override { return party; }
    bool IsAssignedTraining() const override { return training; }
    bool IsParameterAllMax() const override { return false; }
    bool party = false;
    bool training = false;
};

// The badge takes either a type or a record with an assignment state; any other value leaves it as it was.
TEST_F(ItemThumbnailLayoutTest, TheBadgeShowsATypeOrAnAssignmentStateAndIgnoresOtherValues) {
    LoadTexts();
    const Handle<SceneObject> badge = widget->Find("Badge");
    const auto label = [&] { return widget->Find("Badge/Image/Text")->GetComponent<Text>()->GetText(); };
    const auto both = Make<Assignment>();
    both->party = true;
    both->training = true;
    // Passed as a plain Object, the way a screen hands over its record. Whether it carries an
    // assignment state depends on the interface that its type implements, which Assignment does
    // and MonsterThumbnailModel, used further down, does not.
    thumbnail->SetAssignedBadge(Ptr<Object>(both));
    RunFrames(2);
    EXPECT_TRUE(badge->IsActiveSelf());
    EXPECT_EQ(label(), "In party");
    EXPECT_TRUE(badge->GetComponent<SimpleAnimationController>()->IsPlaying("loop")) << "two assignments alternate";
    // The clip, 1.5 s long, turns the badge over once a cycle.
    RunSeconds(1.2);
    // After 1.2 s the clip of 1.5 s has not come round, so the first label must still stand.
    EXPECT_EQ(label(), "In party");
    // 1.2 s and 0.3 s make up the 1.5 s of one cycle, and the two frames run before them are on
    // top of that, so the label has just turned over. Another 1.5 s brings the first label back. A
    // change to the clip's length has to be carried over to these times.
    RunSeconds(0.3);
    EXPECT_EQ(label(), "In training");
    RunSeconds(1.5);
    EXPECT_EQ(label(), "In party");

    // The badge is still up from the assignments before. Had this record been read as having no
    // assignment, the badge would be hidden now.
    thumbnail->SetAssignedBadge(Ptr<Object>(Make<MonsterThumbnailModel>()));
    RunFrames(2);
    EXPECT_TRUE(badge->IsActiveSelf()) << "a record without an assignment state changes nothing";
    thumbnail->SetAssignedBadge(ThumbnailBadgeType::None);
    RunFrames(2);
    EXPECT_FALSE(badge->IsActiveSelf());
    thumbnail->SetAssignedBadge(Ptr<Object>(Make<Assignment>()));
    RunFrames(2);
    EXPECT_FALSE(badge->IsActiveSelf()) << "no assignment, no badge";
}

// A material that carries a monster is composed on its own background, under its soft mask; a plain one is not.
TEST_F(ItemThumbnailLayoutTest, AMaterialWithAMonsterIsComposedOnItsBackgroundUnderItsMask) {
    LoadTexts();
    const auto material = Make<MaterialModel>();
    material->MaterialId = 2;
    material->MonsterModelId = 1;
    material->BackgroundImageType = MaterialBackgroundImageType::LargeStone;
    thumbnail->SetupItemThumbnail(*material);
    const Handle<RawImage> picture = widget->Find("Overlap/Icon")->GetComponent<RawImage>();
    // The picture is ready once it has a texture and is no longer fully transparent. The test
    // polls for both, because loading may take any number of frames.
    EXPECT_TRUE(RunUntil([&] { return picture->GetTexture() && picture->GetColor().a > 0; }));
    const Handle<Image> background = widget->Find("Overlap/Background")->GetComponent<Image>();
    // The sprite sets are loaded here as well, so the widget's sprites can be compared with the
    // very entries that they should come from.
    const auto backgrounds = Resources::Load<ThumbnailOverlapBGSpriteSet>("UI/Thumbnail/OverlapBackgroundSpriteSet");
    const auto masks = Resources::Load<ThumbnailOverlapMaskSpriteSet>("UI/Thumbnail/OverlapMaskSpriteSet");
    ASSERT_TRUE(backgrounds && masks);
    EXPECT_TRUE(background->IsEnabled());
    EXPECT_EQ(background->GetSprite(), backgrounds->Get(ThumbnailOverlapBGType::BigDevilStoneOverlapBG));
    const Ptr<Sprite> mask = masks->Get(ThumbnailOverlapMaskType::BigDevilStoneOverlapMask);
    // The next line reads the mask's texture through this pointer, so the test must stop here if
    // the set has no such entry.
    ASSERT_TRUE(mask);
    EXPECT_EQ(picture->GetMaterial()->GetTexture("_MaskTexture"), mask->texture);
    EXPECT_FALSE(widget->Find("Overlap/Cover")->GetComponent<Image>()->IsEnabled()) << "a material has no overlay";
}

// The stand-in portraits and monster pictures carry a word at the left of their foot, in the lowest 16 of their 128
// rows and the columns 10 to 54: a thumbnail's stars stand above it, in the shared thumbnail and in a character's list
// cell alike, and the level under a thumbnail ends the row right of it.
TEST(ThumbnailStars, StandAboveTheBandAtThePicturesFoot) {
    const auto assets = StartAssets();
    // One layout at one size. The picture's node is named per case, because the shared thumbnail
    // calls it Picture and the character's cell calls it Icon.
    struct Case {
        const char* layout;
        const char* picture;
        int size;
    };
    // The draw's results show the shared thumbnail at its largest.
    for (const Case& each :
         {Case{"UI/ItemThumbnail", "Picture", 74}, Case{"UI/ItemThumbnail", "Picture", 112},
          Case{"UI/ItemThumbnail", "Picture", 150}, Case{"UI/Cells/CharacterListItem", "Icon", 112}}) {
        SCOPED_TRACE(std::string(each.layout) + " at " + std::to_string(each.size));
        // No view model is bound to this widget: the bounds come from the layout as it stands.
        const Handle<SceneObject> widget =
            ShowWidget(std::string(R"("template": ")") + each.layout + R"(", "RectTransform": {"size": )" +
                       std::to_string(each.size) + "}");
        // Both rectangles are taken in the space of the widget's root, so they can be compared
        // although the nodes have different parents.
        const Rect picture = RectTransform::Of(*widget->Find(each.picture))->BoundsIn(*RectTransform::Of(*widget));
        const Rect stars = RectTransform::Of(*widget->Find("Stars"))->BoundsIn(*RectTransform::Of(*widget));
        // The band scales with the picture: for one 112 high it is 112 * 16 / 128 = 14, and the
        // lower edge of the stars may touch that line but not go below it.
        EXPECT_GE(stars.YMin(), picture.YMin() + picture.height * 16 / 128);
        EXPECT_LE(stars.YMax(), picture.YMax());
    }
}

TEST(ThumbnailLevel, StandsRightOfTheWordAtThePicturesFoot) {
    const auto assets = StartAssets();
    for (const int size : {74, 96, 112}) {
        SCOPED_TRACE(size);
        const Handle<SceneObject> widget =
            ShowWidget(R"("template": "UI/ItemThumbnail", "RectTransform": {"size": )" + std::to_string(size) + "}");
        const auto thumbnail = Make<ThumbnailViewModel>();
        // The smallest size is checked with a level of one digit, the larger two with one of two
        // digits, whose text is wider.
        const int32_t level = size == 74 ? 1 : 99;
        thumbnail->SetAdditonalText(
            ThumbnailViewModel::CreateAdditionalInfoText(ThumbnailViewModel::AdditionalInfoType::Level, level), false,
            true);
        widget->GetComponent<ContextBinder>()->SetContext(thumbnail);
        RunFrames(2);
        const Handle<Text> text = widget->Find("Count/Text")->GetComponent<Text>();
        const Rect picture = RectTransform::Of(*widget->Find("Picture"))->BoundsIn(*RectTransform::Of(*widget));
        const Rect row = RectTransform::Of(*text->GetSceneObject())->BoundsIn(*RectTransform::Of(*widget));
        // The text ends at the right of its row, so its left edge is the row's right edge less the
        // width that the text needs, not the left edge of the row. For a picture 96 wide it must
        // start at least 96 * 54 / 128 = 40.5 from the picture's left.
        EXPECT_GE(row.XMax() - text->PreferredWidth(), picture.XMin() + picture.width * 54 / 128) << text->GetText();
    }
}

// A weapon shows its role and element, its sub-rarity's small stars beside none of another's, its plate in its element
// and its limit-break pips.
TEST_F(ItemThumbnailLayoutTest, AWeaponShowsItsRoleElementSubRarityPlateAndLimitBreakPips) {
    // The sub-rarity is no argument of SetupThumbnail, so it is set through its property straight
    // after. Role, element, frame and pips come from the call itself.
    const auto setupWeapon = [&](ElementalType element, ThumbnailLimitBreakType step) {
        thumbnail->SetupThumbnail({}, Rarity::Star3, ElementToFrameType(element), element, WeaponType::Sword, step);
        thumbnail->GetProperty("SubRarity")->SetValue(Rarity::Star2);
    };
    setupWeapon(ElementalType::Fire, ThumbnailLimitBreakType::Three);
    RunFrames(2);
    const auto shown = [&](const char* path) { return widget->Find(path)->IsActiveInHierarchy(); };
    EXPECT_TRUE(shown("Marks/Role/Icon"));
    EXPECT_TRUE(shown("Marks/Element/Icon"));
    EXPECT_TRUE(shown("SubRarity/S2"));
    EXPECT_FALSE(shown("SubRarity/S3"));
    EXPECT_TRUE(shown("LimitBreak/Pips"));
    const Handle<Image> plate = widget->Find("ElementBG")->GetComponent<Image>();
    EXPECT_TRUE(plate->IsEnabled() && plate->GetSprite()) << "the plate of fire at three stars";
    {
        // Larger, to be looked at.
        OffScreen screen;
        widget->GetTransform()->SetLocalScale(Vector3(4, 4, 1));
        RunFrames(2);
        screen.Screenshot("thumbnail-weapon");
        widget->GetTransform()->SetLocalScale(Vector3(1, 1, 1));
    }
    // Kept for the last check, since the plate's own sprite is replaced when the weapon of another
    // element is set up.
    const Ptr<Sprite> fire = plate->GetSprite();

    // Lowered by hand, as it was raised by hand: the test does not rely on SetupUnset to clear the
    // sub-rarity.
    thumbnail->GetProperty("SubRarity")->SetValue(Rarity::Star0);
    thumbnail->SetupUnset();
    RunFrames(2);
    EXPECT_FALSE(shown("Marks/Role/Icon")) << "an empty slot has no role";
    EXPECT_FALSE(shown("LimitBreak/Pips"));
    EXPECT_FALSE(shown("SubRarity/S1"));
    EXPECT_FALSE(plate->IsEnabled()) << "an empty slot has no plate";
    setupWeapon(ElementalType::Water, ThumbnailLimitBreakType::None);
    RunFrames(2);
    EXPECT_NE(plate->GetSprite(), fire) << "another element, another plate";
}

// A monster of grade 3 glows in its element's colour and one of grade 5 in the top grade's; the others do not.
TEST_F(ItemThumbnailLayoutTest, OnlyGradesThreeAndFiveGlow) {
    const Handle<Image> glow = widget->Find("GradeEffect")->GetComponent<Image>();
    Show(MonsterIndexStatus::Obtained, ElementalType::Water);
    EXPECT_FALSE(glow->IsEnabled()) << "grade 1";
    // The grade is changed on the view model alone, without a new Setup, so the glow must follow
    // the property itself.
    thumbnail->GetProperty("Generation")->SetValue(3);
    RunFrames(1);
    ASSERT_TRUE(glow->IsEnabled());
    const Ptr<Sprite> water = glow->GetSprite();
    // The element is passed as an optional, because the view model can also be without one.
    // Changing it at grade 3 has to change the sprite, which is what ties this glow to the
    // element.
    thumbnail->GetProperty("ElementType")->SetValue(std::optional(ElementalType::Fire));
    RunFrames(1);
    EXPECT_NE(glow->GetSprite(), water) << "by element";
    thumbnail->GetProperty("Generation")->SetValue(5);
    RunFrames(1);
    EXPECT_TRUE(glow->IsEnabled());
    // Going from 5 down to 4 shows that the glow belongs to the two grades and is not simply on
    // from 3 upwards.
    thumbnail->GetProperty("Generation")->SetValue(4);
    RunFrames(1);
    EXPECT_FALSE(glow->IsEnabled());
}

// A rare enemy's glow pulses round it; the thumbnail of a plain one, set up after it, shows none and its pulse rests.
TEST_F(ItemThumbnailLayoutTest, ARareEnemyPulsesAndAPlainOneDoesNot) {
    const Handle<CanvasGroup> pulse = widget->Find("RareEffect/Pulse/Glow")->GetComponent<CanvasGroup>();
    const auto enemy = Make<EnemyThumbnailModel>();
    enemy->IconId = 2;
    enemy->IsRare = true;
    thumbnail->Setup(enemy, false);
    // The pulse is moving, so the frame count decides which alpha is read. After 48 frames it is
    // near its height, and the loose bound of 0.5 leaves room for small changes to the clip.
    RunFrames(48);
    EXPECT_GT(pulse->Alpha(), 0.5f) << "half way through its pulse";
    // The same record is changed and set up again, as the thumbnail is expected to change with
    // Setup.
    enemy->IsRare = false;
    thumbnail->Setup(enemy, false);
    RunFrames(2);
    EXPECT_FALSE(pulse->GetSceneObject()->IsActiveInHierarchy());
    EXPECT_FALSE(widget->Find("RareEffect/Pulse")->GetComponent<SimpleAnimationPlayer>()->IsPlaying());
    // The pulse was stopped well above zero, so an alpha of exactly 0 shows that it went back to
    // its rest and did not freeze where it was.
    EXPECT_EQ(pulse->Alpha(), 0.f);
}

TEST(ItemThumbnailPress, HeldDownAnEnemyTellsItsNameUntilTheFingerLiftsAndAnItemTakesNoPress) {
    const auto assets = StartAssets();
    const auto page = ShowPage(R"("/Thumbnail": {"template": "UI/ItemThumbnail", "RectTransform": {"size": 96}})");
    const auto thumbnail = Make<ThumbnailViewModel>();
    page->Find("Thumbnail")->GetComponent<ContextBinder>()->SetContext(thumbnail);
    const auto enemy = Make<EnemyThumbnailModel>();
    enemy->IconId = 2;
    enemy->Name = "Thornback";
    thumbnail->Setup(enemy, false);
    RunFrames(2);
    const Handle<SceneObject> press = page->Find("Thumbnail/NamePress");
    ASSERT_TRUE(press->IsActiveInHierarchy());
    const auto indicator = press->Find("Area")->GetComponent<UIThumbnailDetailIndicator>();
    // Taken once and used for both touching and lifting, so the finger does not move in between
    // and the press cannot turn into a drag.
    const Vector2 middle = ScreenPointOf(press);
    FingerDown(middle);
    RunSeconds(0.6);
    // Held for 0.6 s, the touch counts as a long press. The next line reads the pop-up through
    // this handle, so its absence ends the test here.
    ASSERT_TRUE(indicator->Minipop()) << "a long press shows the name";
    EXPECT_EQ(indicator->Minipop()->Find("Name")->GetComponent<Text>()->GetText(), "Thornback");
    FingerUp(middle);
    RunFrames(1);
    EXPECT_FALSE(indicator->Minipop());

    const auto item = Make<ThumbnailViewModel>();
    // An item set up this way has no name to tell, so the press area is switched off as a whole
    // instead of opening an empty pop-up.
    item->SetupSimple({}, ThumbnailFrameType::ItemWhite);
    page->Find("Thumbnail")->GetComponent<ContextBinder>()->SetContext(item);
    RunFrames(2);
    EXPECT_FALSE(press->IsActiveInHierarchy()) << "nothing to tell: the row under it keeps its taps";
}

} // namespace
} // namespace Velk
