/*
 * Checks how unit and material list cells draw a record, when a second setup redraws them, and
 * what a reused cell may keep from its former record. The fixtures register sprite sets and store
 * records before they build a widget whose JSON names those sets, so that a child's sprite can be
 * compared with the one the set returns. Between the two sits a test of the text pair that shows a
 * sort's label and value. Cells carry their index, sprites and callbacks from one Setup to the
 * next, so the order of calls and the index given to each are part of what a test states.
 */
#include "outgame/lists/cells/UIMaterialListItem.h"
#include "outgame/lists/cells/UnitListItems.h"

#include "app/widgets/toggles/UIToggles.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/items/MaterialRecords.h"
#include "data/registry/Database.h"
#include "engine/content/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/thumbnails/ThumbnailWidgets.h"
#include "outgame/thumbnails/UIThumbnailOverlapItem.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "support/engine/Frames.h"
#include "support/game/ShowWidget.h"
#include "support/game/SpriteSets.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

// A character cell with five star images, built anew for each test. The playable characters share
// one character record and differ in rarity, mount type and element.
struct CharacterCellTest : testing::Test {
    void SetUp() override {
        // The sets come before the widget because its JSON refers to them by these names. Those
        // for frames and stars are kept as fields, as the tests ask them for the expected sprites.
        frames = AddSpriteSet<ThumbnailFrameSpriteSet>("CellFrames", 8);
        stars = AddSpriteSet<ThumbnailStarSpriteSet>("CellStars", 8);
        AddSpriteSet<ThumbnailElementFrameSpriteSet>("CellElementFrames", 4);
        AddSpriteSet<ThumbnailJobFrameSpriteSet>("CellJobFrames", 4);
        AddSpriteSet<ElementalSpriteSet>("CellElements", 5);
        AddSpriteSet<WeaponSpriteSet>("CellWeapons", 5);
        Store<CharacterModel>(R"({"CharacterId": 1, "IconId": 1})");
        // Record 1 is the ordinary case: rarity 3 with a mount type that has a weapon type. Record
        // 2 is the edge: rarity 5, for which the sets give no sprite, and mount type 0, which has
        // no weapon type.
        for (const char* record : {R"({"PlayableCharacterId": 1, "CharacterId": 1, "Rarity": 3, "MountType": 2,
                                       "ElementalType": 1})",
                                   R"({"PlayableCharacterId": 2, "CharacterId": 1, "Rarity": 5, "MountType": 0,
                                       "ElementalType": 0})"})
            Store<PlayableCharacterModel>(record);
        // Remove starts inactive, so only the cell itself can have turned it on when a test finds
        // it active.
        const Handle<SceneObject> widget = ShowWidget(R"(
            "RectTransform": {"size": 96},
            "Button": {},
            "UICharacterListItem": {
                "thumbnailFrameSpriteSet": "CellFrames", "thumbnailStarSpriteSet": "CellStars",
                "thumbnailElementFrameSpriteSet": "CellElementFrames", "thumbnailJobFrameSpriteSet": "CellJobFrames",
                "elementalSpriteSet": "CellElements", "weaponSpriteSet": "CellWeapons",
                "starImages": ["#./Stars/S1", "#./Stars/S2", "#./Stars/S3", "#./Stars/S4", "#./Stars/S5"],
                "bg": "#./BG", "frame": "#./Frame", "icon": "#./Icon", "favorite": "#./Favorite",
                "assigned": "#./Assigned", "elemental": "#./Element", "elementalFrame": "#./ElementFrame",
                "job": "#./Job", "jobFrame": "#./JobFrame", "removeItem": "#./Remove"},
            "/BG": {"Image": {}, "UIToggleImage": {"image": "#.", "onSprite": "UI/Art/IconStar"}},
            "/Frame": {"Image": {}}, "/Icon": {"RawImage": {}}, "/Favorite": {"Image": {}},
            "/Assigned": {"Image": {}}, "/Element": {"Image": {}}, "/ElementFrame": {"Image": {}},
            "/Job": {"Image": {}}, "/JobFrame": {"Image": {}}, "/Remove": {"active": false},
            "/Stars": {"/S1": {"Image": {}}, "/S2": {"Image": {}}, "/S3": {"Image": {}}, "/S4": {"Image": {}},
                       "/S5": {"Image": {}}})");
        cell = widget->GetComponent<UICharacterListItem>();
        root = widget;
    }

    Handle<Image> ImageAt(std::string_view path) const { return root->Find(path)->GetComponent<Image>(); }
    // Counts active star objects, each true adding 1, whatever their sprite. A star with no sprite
    // therefore still counts, which the test for rarity 5 relies on.
    int StarsShown() const {
        int shown = 0;
        for (int i = 1; i <= 5; ++i)
            shown += root->Find("Stars/S" + std::to_string(i))->IsActiveSelf();
        return shown;
    }
    static Ptr<PlayableCharacterModel> Character(int32_t id) {
        return Database::I().PlayableCharacters().FindByKey(id);
    }

    Ptr<ThumbnailFrameSpriteSet> frames;
    Ptr<ThumbnailStarSpriteSet> stars;
    Handle<UICharacterListItem> cell;
    Handle<SceneObject> root;
};

TEST_F(CharacterCellTest, ARecordDrawsItsPartsAndTheRemovalEntryHidesThemUntilTheNextRecord) {
    // Index 0 draws on a fresh character cell without being forced. The material cell further down
    // differs: it already stands at 0 and skips such a call.
    cell->Setup(Character(1), 0);
    EXPECT_EQ(cell->ScrollElementIndex, 0);
    EXPECT_FALSE(root->Find("Remove")->IsActiveSelf());
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_EQ(ImageAt("Stars/S1")->GetSprite(), stars->Get(ThumbnailStarType::RarityThree));
    EXPECT_EQ(ImageAt("Frame")->GetSprite(), frames->Get(ThumbnailFrameType::CharaBrawn));
    EXPECT_TRUE(ImageAt("Job")->IsEnabled()) << "mount type Power carries a weapon type";
    EXPECT_TRUE(ImageAt("Element")->IsEnabled());
    EXPECT_TRUE(root->Find("BG")->GetComponent<UIToggleImage>()->IsOn());

    // An empty pointer stands for the removal entry. The index moves on to 1 because a call with
    // the same index would not redraw.
    cell->Setup(Ptr<PlayableCharacterModel>(), 1);
    EXPECT_TRUE(root->Find("Remove")->IsActiveSelf());
    EXPECT_EQ(StarsShown(), 0);
    // The sprite is dropped as well as the star hidden, so the star of the former record can't
    // reappear with the cell's next use.
    EXPECT_FALSE(ImageAt("Stars/S1")->GetSprite());
    EXPECT_FALSE(root->Find("Icon")->GetComponent<RawImage>()->IsEnabled());
    EXPECT_FALSE(ImageAt("Job")->IsEnabled());
    EXPECT_FALSE(ImageAt("Frame")->IsEnabled());
    EXPECT_FALSE(root->Find("BG")->GetComponent<UIToggleImage>()->IsOn());

    // Coming back from the removal entry, Setup has to enable again what that entry switched off,
    // or a recycled cell would stay blank.
    cell->Setup(Character(1), 2);
    EXPECT_FALSE(root->Find("Remove")->IsActiveSelf());
    EXPECT_TRUE(ImageAt("Frame")->IsEnabled());
}

TEST_F(CharacterCellTest, TheSameIndexRedrawsNothingUnlessForcedButTakesTheNewCallbacks) {
    std::vector<int32_t> taps;
    cell->Setup(Character(1), 4, [&](int32_t index) { taps.push_back(index); });
    // Adding 100 tells the callbacks apart: a tap at index 4 gives 4 through the first and 104
    // through the second. The empty record would show the removal entry if this call redrew, so
    // both halves of the rule are seen at once.
    cell->Setup(Ptr<PlayableCharacterModel>(), 4, [&](int32_t index) { taps.push_back(100 + index); });
    EXPECT_FALSE(root->Find("Remove")->IsActiveSelf()) << "not redrawn";
    cell->OnClick();
    EXPECT_EQ(taps, std::vector<int32_t>{104}) << "the newer callback";
    // Forcing redraws at the same index, and the empty callbacks replace the earlier one. The
    // click after it must therefore pass without adding to taps.
    cell->Setup(Ptr<PlayableCharacterModel>(), 4, {}, {}, /*isForceSetup=*/true);
    EXPECT_TRUE(root->Find("Remove")->IsActiveSelf());
    cell->OnClick();
    EXPECT_EQ(taps.size(), 1u) << "no callback, no call";
}

TEST_F(CharacterCellTest, ARarityPastFourHasNoSpritesAndShowsEveryStarImageEmpty) {
    // Rarity 5 still activates five stars, but neither they nor the frames get a sprite. The cell
    // must accept the missing sprites and not fail on them.
    cell->Setup(Character(2), 0);
    EXPECT_EQ(StarsShown(), 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(ImageAt("Stars/S" + std::to_string(i))->GetSprite()) << i;
    EXPECT_FALSE(ImageAt("Frame")->GetSprite());
    EXPECT_FALSE(ImageAt("ElementFrame")->GetSprite());
    EXPECT_FALSE(ImageAt("JobFrame")->GetSprite());
    EXPECT_FALSE(ImageAt("Job")->IsEnabled()) << "mount type none carries no weapon type";
}

TEST(UnitListItemAddInfoText, EachSortShowsItsLabelAndValueAndTheValuelessSortsTheDefaults) {
    // Loaded before the first Setup, since the labels compared below are texts in the loaded
    // language.
    LoadTexts();
    const Handle<SceneObject> widget = ShowWidget(R"(
        "UIUnitListItemAddInfoText": {"infoText": "#./Label", "infoValueText": "#./Value"},
        "/Label": {"Text": {}}, "/Value": {"Text": {}})");
    const auto info = widget->GetComponent<UIUnitListItemAddInfoText>();
    const auto text = [&](std::string_view path) { return widget->Find(path)->GetComponent<Text>()->GetText(); };
    // A character keeps no limit-break step.
    const UIGenericStatus status("Blade", Rarity::Star2, 12, 2, 4, 300, 40, 55, 66, 77, 88, 19, ElementalType::Fire);
    // One sort with the text it should give. The fallback is used when the sort has no text of its
    // own, and limit is the number printed behind the slash of a level.
    struct Case {
        GenericSortType sort;
        GenericSortType fallback;
        int32_t limit;
        const char* label;
        const char* value;
    };
    // Rare has nothing to show, so its fallback Level prints level 12 with limit 40 as 12/40. A
    // limit of -1 is printed as it is, 12/-1, and does not mean that the limit is left out. The
    // status holds different numbers for level, HP, attack and element power, so a mixed-up field
    // would show as a wrong value.
    for (const Case& each : {Case{GenericSortType::Rare, GenericSortType::Level, 40, "Lv", "12/40"},
                             Case{GenericSortType::Level, GenericSortType::BattlePower, -1, "Lv", "12/-1"},
                             Case{GenericSortType::HP, GenericSortType::Level, 0, "HP", "300"},
                             Case{GenericSortType::PhysicalAttack, GenericSortType::Level, 0, "P.ATK", "55"},
                             Case{GenericSortType::AttributeValue, GenericSortType::Level, 0, "Element Power", "19"},
                             Case{GenericSortType::LimitBreak, GenericSortType::Level, 0, "Limit Break", "0x"},
                             Case{GenericSortType::TalentValue, GenericSortType::Level, 0, "Talent", "+0"},
                             Case{GenericSortType::None, GenericSortType::Level, 0, "", ""}}) {
        // The same component serves all cases in turn, so each Setup must also replace what the
        // former one wrote.
        info->Setup(status, each.limit, each.sort, each.fallback);
        EXPECT_EQ(text("Label"), each.label) << ToNumber(each.sort);
        EXPECT_EQ(text("Value"), each.value) << ToNumber(each.sort);
    }
}

/// A material cell over the built content, with its composed icon.
struct MaterialCellTest : testing::Test {
    void SetUp() override {
        // Started first, as the cell loads its pictures and the composed icon needs the built
        // content.
        assets = StartAssets();
        LoadTexts();
        backgrounds = AddSpriteSet<ThumbnailBGSpriteSet>("CellBackgrounds", 6);
        itemFrames = AddSpriteSet<ThumbnailItemFrameSpriteSet>("CellItemFrames", 6);
        // Material 1 is plain, with a frame for its rarity. Material 2 names a monster model,
        // which selects the composed icon, and has rarity 5, for which there is no frame.
        Store<MaterialModel>(R"({"MaterialId": 1, "Rarity": 2})");
        Store<MaterialModel>(R"({"MaterialId": 2, "MonsterModelId": 1, "Rarity": 5})");
        // The white of BG and the green of Count are the colours that a valid item must get back.
        // Overlap starts inactive, so the composed icon is seen only after the cell shows it.
        const Handle<SceneObject> widget = ShowWidget(R"(
            "RectTransform": {"size": 96},
            "UIMaterialListItem": {"frame": "#./Frame", "bg": "#./BG", "icon": "#./Icon", "infoText": "#./Count",
                                   "thumbnailItemFrameSpriteSet": "CellItemFrames",
                                   "thumbnailBGSpriteSet": "CellBackgrounds", "overlatpItem": "#./Overlap",
                                   "invalidBGColor": "#000000", "invalidInfoTextColor": "#ff0000"},
            "/BG": {"Image": {"color": "#ffffff"}}, "/Frame": {"Image": {}},
            "/Icon": {"RectTransform": {"anchor": "Fill"}, "RawImage": {}}, "/Count": {"Text": {"color": "#00ff00"}},
            "/Overlap": {"active": false, "RectTransform": {"anchor": "Fill"},
                         "UIThumbnailOverlapItem": {"icon": "#./Picture"},
                         "/Picture": {"RectTransform": {"anchor": "Fill"}, "RawImage": {}}})");
        cell = widget->GetComponent<UIMaterialListItem>();
        root = widget;
    }

    // Dereferences the lookup directly, so the id must be one that SetUp stored, 1 or 2.
    static const MaterialModel& Material(int32_t id) { return *Database::I().Materials().FindByKey(id); }
    Handle<Image> ImageAt(std::string_view path) const { return root->Find(path)->GetComponent<Image>(); }
    Handle<RawImage> Icon() const { return root->Find("Icon")->GetComponent<RawImage>(); }

    Handle<ResourceManager> assets;
    Ptr<ThumbnailBGSpriteSet> backgrounds;
    Ptr<ThumbnailItemFrameSpriteSet> itemFrames;
    Handle<UIMaterialListItem> cell;
    Handle<SceneObject> root;
};

TEST_F(MaterialCellTest, ItDrawsOnANewIndexOrWhenForcedAndShowsTheCountAndItsValidity) {
    EXPECT_FALSE(cell->Setup(Material(1), 0)) << "a new cell stands at index 0";
    // The result tells whether the cell drew. Index 0 counts as drawn already, so a list's first
    // entry appears on a new cell only when forced.
    EXPECT_TRUE(cell->Setup(Material(1), 0, {}, {}, /*isForceSetup=*/true));
    EXPECT_EQ(ImageAt("Frame")->GetSprite(), itemFrames->Get(ThumbnailItemFrameType::RarityTwo));
    EXPECT_EQ(ImageAt("BG")->GetSprite(), backgrounds->Get(ThumbnailBGType::Normal));

    EXPECT_TRUE(cell->Setup(Material(2), 1)) << "composed";
    EXPECT_EQ(ImageAt("Frame")->GetSprite(), itemFrames->Get(ThumbnailItemFrameType::RarityTwo))
        << "a rarity without a frame keeps the one before";
    // A composed icon takes the place of the plain one, whose object is switched off so that the
    // two don't overlap.
    EXPECT_FALSE(Icon()->GetSceneObject()->IsActiveSelf());

    // Symbols follow the same index rule as materials, hence the running indexes 2 and 3. Gold and
    // CharacterExp have no rarity and differ in their background.
    EXPECT_TRUE(cell->SetupSymbol(GeneralItemType::Gold, 2));
    EXPECT_EQ(ImageAt("BG")->GetSprite(), backgrounds->Get(ThumbnailBGType::NonRarityItemSuper));
    EXPECT_EQ(ImageAt("Frame")->GetSprite(), itemFrames->Get(ThumbnailItemFrameType::NonRarity));
    EXPECT_TRUE(cell->SetupSymbol(GeneralItemType::CharacterExp, 3));
    EXPECT_EQ(ImageAt("BG")->GetSprite(), backgrounds->Get(ThumbnailBGType::NonRarityItemNormal));

    // A user's record supplies the count for the text and, through MaterialId 1, the material that
    // SetUp stored.
    const auto owned = Record<UserMaterialModel>(R"({"MaterialId": 1, "Count": 12})");
    EXPECT_TRUE(cell->Setup(*owned, 4));
    EXPECT_EQ(root->Find("Count")->GetComponent<Text>()->GetText(), "×12");
    cell->SetAsValidItem(false);
    EXPECT_EQ(ImageAt("BG")->GetColor(), Color::Black());
    EXPECT_EQ(root->Find("Count")->GetComponent<Text>()->GetColor(), Color::Red());
    // Validity must be reversible: the cell goes back to the layout's white and green, not to
    // fixed colours or to the invalid ones just set.
    cell->SetAsValidItem(true);
    EXPECT_EQ(ImageAt("BG")->GetColor(), Color::White());
    EXPECT_EQ(root->Find("Count")->GetComponent<Text>()->GetColor(), Color::Green());
}

// A reused cell set up for a material that carries a monster and at once for a plain one: the monster's picture,
// arriving last, must neither show the composed icon again nor cover the plain picture.
TEST_F(MaterialCellTest, ARecycledCellWhoseEarlierComposedPictureArrivesLastShowsItsOwn) {
    // With the plain picture loaded beforehand, the cell's second request can finish before its
    // first. Otherwise the pictures might arrive in the order they were asked for, and the case
    // under test would not occur.
    const auto preload = ResourceManager::I()->Load<Texture>(AssetPath::MaterialIcon::NameData(1), true);
    ASSERT_TRUE(RunUntil([&] { return preload->Completed(); }));
    ASSERT_TRUE(cell->Setup(Material(2), 1));
    // No frame runs between the two setups, so the first one's picture is still on its way when
    // the cell changes to the plain material.
    ASSERT_TRUE(cell->Setup(Material(1), 2));
    // Gives the late picture time to arrive. Checked at once, the overlap would be hidden whether
    // or not the cell ignores an outdated load.
    RunSecondsWithLoads(2);
    EXPECT_FALSE(root->Find("Overlap")->IsActiveSelf()) << "the monster's picture came later and showed itself";
    EXPECT_TRUE(Icon()->GetTexture()) << "the plain picture";
    EXPECT_FLOAT_EQ(Icon()->GetColor().a, 1);
}

} // namespace
} // namespace Velk
