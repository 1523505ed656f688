/*
 * Tests the widget that composes an item icon from a background, a masked picture, an overlay and
 * effects. The fixture registers a sprite set for each layer, builds the widget tree and leaves
 * its root inactive. Each set-up call places the sprites, mask and picture size at once and
 * returns a handle for the picture's load, or an empty one when there is nothing to load. A
 * finished load then decides whether the root is shown, so tests of the layers read them straight
 * after the call, while tests of visibility first run until the load completes.
 */
#include "outgame/thumbnails/UIThumbnailOverlapItem.h"

#include "app/widgets/imageeffects/MaterialEffects.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/RecipeRecords.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "support/game/ShowWidget.h"
#include "support/game/SpriteSets.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

/// A composed icon with every part: its background, mask, overlay and effects, a sprite set for each (the overlay's
/// `None` has no sprite), and three sample placements that differ from the picture's own.
struct ThumbnailOverlapTest : testing::Test {
    void SetUp() override {
        assets = StartAssets();
        LoadTexts();
        // The names given here are the ones the widget's text refers to below, so the sets are
        // registered before the widget is built.
        backgrounds = AddSpriteSet<ThumbnailOverlapBGSpriteSet>("OverlapBackgrounds", 9);
        masks = AddSpriteSet<ThumbnailOverlapMaskSpriteSet>("OverlapMasks", 6);
        overlays = AddSpriteSet<ThumbnailOverlapOverlaySpriteSet>("OverlapOverlays", 3, {0});
        // These masters serve the recipe test, where a recipe names its product by type and id
        // alone: accessory 2 and weapon 1.
        Store<AccessoryModel>(R"({"AccessoryId": 2})");
        Store<WeaponModel>(R"({"WeaponId": 1, "ModelId": 1})");
        // The background and overlay images start disabled, so a test can tell a set-up that
        // enables them from one that leaves them alone. The icon and the soft mask are the same
        // node: the mask works on the picture itself.
        root = ShowWidget(R"(
            "RectTransform": {"size": 96},
            "UIThumbnailOverlapItem": {
                "icon": "#./Icon", "bgImage": "#./Background", "overlayImage": "#./Overlay", "softMask": "#./Icon",
                "effectsImage": "#./Effects", "bgSpriteSet": "OverlapBackgrounds", "maskSpriteSet": "OverlapMasks",
                "overlaySpriteSet": "OverlapOverlays",
                "sampleRect": {"monsterRect": "#./Samples/Monster", "characterRect": "#./Samples/Character",
                               "itemRecipeRect": "#./Samples/ItemRecipe"}},
            "/Background": {"RectTransform": {"anchor": "Fill"}, "Image": {"enabled": false}},
            "/Icon": {"RectTransform": {"anchor": "Fill"}, "RawImage": {}, "UIAlphaMask": {}},
            "/Overlay": {"RectTransform": {"anchor": "Fill"}, "Image": {"enabled": false}},
            "/Effects": {"Image": {}},
            "/Samples": {"active": false,
                         "/Monster": {"RectTransform": {"anchor": "Center", "size": 80, "at": [0, 4]}},
                         "/Character": {"RectTransform": {"anchor": "Center", "size": 70, "at": [0, -6]}},
                         "/ItemRecipe": {"RectTransform": {"anchor": "Center", "size": 60, "at": [8, 8]}}})");
        overlap = root->GetComponent<UIThumbnailOverlapItem>();
        // Starts hidden, so that an active root later on can be put down to a load that succeeded.
        root->SetActive(false);
    }

    Handle<Image> ImageAt(std::string_view path) const { return root->Find(path)->GetComponent<Image>(); }
    // Reads the mask back from the icon's material, or gives null when the icon has no material
    // yet.
    Ptr<Texture> MaskTexture() const {
        const auto& material = root->Find("Icon")->GetComponent<RawImage>()->GetMaterial();
        return material ? material->GetTexture("_MaskTexture") : nullptr;
    }
    // The mask reaches the material as a texture, so the expected value is the texture of the
    // set's sprite and not the sprite.
    Ptr<Texture> MaskOf(ThumbnailOverlapMaskType type) const { return masks->Get(type)->texture; }
    Vector2 IconSize() const { return RectTransform::Of(*root->Find("Icon"))->SizeDelta(); }
    // The samples measure 80, 70 and 60, so an equal size tells which placement was copied to the
    // icon. It compares the size alone, not the position.
    Vector2 SampleSize(std::string_view sample) const {
        return RectTransform::Of(*root->Find(std::string("Samples/") + std::string(sample)))->SizeDelta();
    }

    Handle<ResourceManager> assets;
    Ptr<ThumbnailOverlapBGSpriteSet> backgrounds;
    Ptr<ThumbnailOverlapMaskSpriteSet> masks;
    Ptr<ThumbnailOverlapOverlaySpriteSet> overlays;
    Handle<SceneObject> root;
    Handle<UIThumbnailOverlapItem> overlap;
};

TEST_F(ThumbnailOverlapTest, ADevilStoneOfNoKnownSizeKeepsTheBackgroundAndMaskButLoadsItsMonster) {
    const auto stone = Make<DevilStoneModel>();
    stone->Size = DevilStoneSize::Big;
    // The size is known here and the monster is missing, so the set-up must stop before it touches
    // the background, which still has no sprite.
    EXPECT_FALSE(overlap->SetupDevilStone(stone)) << "no monster, nothing to compose";
    EXPECT_FALSE(ImageAt("Background")->GetSprite());

    stone->MonsterModelId = 1;
    ASSERT_TRUE(overlap->SetupDevilStone(stone));
    EXPECT_EQ(ImageAt("Background")->GetSprite(), backgrounds->Get(ThumbnailOverlapBGType::BigDevilStoneOverlapBG));
    EXPECT_FALSE(ImageAt("Background")->IsEnabled()) << "a devil stone's background keeps its enabled state";
    EXPECT_EQ(MaskTexture(), MaskOf(ThumbnailOverlapMaskType::BigDevilStoneOverlapMask));
    EXPECT_EQ(IconSize(), SampleSize("Monster"));

    // A size with no sprites of its own, put on the same widget after a Big stone: the Big
    // background and mask that remain are what show that neither was replaced or cleared.
    stone->Size = static_cast<DevilStoneSize>(0);
    const auto loading = overlap->SetupDevilStone(stone);
    ASSERT_TRUE(loading) << "the monster's picture still loads";
    EXPECT_EQ(ImageAt("Background")->GetSprite(), backgrounds->Get(ThumbnailOverlapBGType::BigDevilStoneOverlapBG));
    EXPECT_EQ(MaskTexture(), MaskOf(ThumbnailOverlapMaskType::BigDevilStoneOverlapMask));
    // Gives the load time to finish; the root's state means nothing before that.
    EXPECT_TRUE(RunUntil([&] { return loading->Completed(); }));
    EXPECT_TRUE(loading->Succeeded());
    EXPECT_TRUE(root->IsActiveSelf()) << "the composed icon shows once its picture arrives";
}

// A monster without a picture: the load fails, and the icon stays hidden and its picture transparent.
TEST_F(ThumbnailOverlapTest, APictureThatFailsToLoadLeavesTheIconHidden) {
    const auto material = Make<MaterialModel>();
    material->MonsterModelId = 999;
    const auto loading = overlap->SetupMaterial(material);
    // A handle comes back even for a picture that cannot be found; the failure shows later, in
    // Succeeded, so callers cannot take a handle as proof of a picture.
    ASSERT_TRUE(loading);
    EXPECT_TRUE(RunUntil([&] { return loading->Completed(); }));
    EXPECT_FALSE(loading->Succeeded());
    EXPECT_FALSE(root->IsActiveSelf());
    // The alpha of 0 keeps the picture itself unseen, apart from the root being inactive.
    EXPECT_FLOAT_EQ(root->Find("Icon")->GetComponent<RawImage>()->GetColor().a, 0);
}

// Each set-up puts its own background, mask and overlay, and shows the effects only where it has them.
TEST_F(ThumbnailOverlapTest, EachKindPutsItsBackgroundMaskOverlayAndEffects) {
    const auto stoneMaterial = Make<MaterialModel>();
    stoneMaterial->MonsterModelId = 1;
    // The Stone type borrows the small devil stone's background and mask, but unlike a devil
    // stone's set-up it also enables the background image.
    stoneMaterial->BackgroundImageType = MaterialBackgroundImageType::Stone;
    ASSERT_TRUE(overlap->SetupMaterial(stoneMaterial));
    EXPECT_EQ(ImageAt("Background")->GetSprite(), backgrounds->Get(ThumbnailOverlapBGType::SmallDevilStoneOverlapBG));
    EXPECT_TRUE(ImageAt("Background")->IsEnabled());
    EXPECT_EQ(MaskTexture(), MaskOf(ThumbnailOverlapMaskType::SmallDevilStoneOverlapMask));

    // With the background type left at its default, the material gets its own background and mask
    // in place of the stone pair just set.
    const auto material = Make<MaterialModel>();
    material->MonsterModelId = 1;
    ASSERT_TRUE(overlap->SetupMaterial(material));
    EXPECT_EQ(ImageAt("Background")->GetSprite(), backgrounds->Get(ThumbnailOverlapBGType::MaterialOverlapBG));
    EXPECT_EQ(MaskTexture(), MaskOf(ThumbnailOverlapMaskType::MaterialOverlapMask));
    EXPECT_FALSE(ImageAt("Overlay")->IsEnabled()) << "a material has no overlay";
    // The material set-ups do not touch the effects node. This has to be read before the accessory
    // part below, which switches that node off.
    EXPECT_TRUE(root->Find("Effects")->IsActiveSelf()) << "left as it was";

    const auto accessory = Make<AccessoryModel>();
    accessory->MonsterModelId = 1;
    // An effect id above 0 keeps the effects on and 0 turns them off; the second set-up carries
    // the proof, as the node was active from the start.
    accessory->EffectId = 3;
    ASSERT_TRUE(overlap->SetupAccessory(accessory));
    EXPECT_EQ(ImageAt("Background")->GetSprite(), backgrounds->Get(ThumbnailOverlapBGType::MountMonsterAccessory));
    EXPECT_EQ(MaskTexture(), MaskOf(ThumbnailOverlapMaskType::MountMonsterAccessory));
    EXPECT_EQ(ImageAt("Overlay")->GetSprite(), overlays->Get(ThumbnailOverlapOverlay::MountMonsterAccessory));
    EXPECT_TRUE(ImageAt("Overlay")->IsEnabled());
    EXPECT_TRUE(root->Find("Effects")->IsActiveSelf());
    accessory->EffectId = 0;
    ASSERT_TRUE(overlap->SetupAccessory(accessory));
    EXPECT_FALSE(root->Find("Effects")->IsActiveSelf());

    const auto limitBreak = Make<LimitBreakMaterialModel>();
    limitBreak->Type = LimitBreakMaterialType::Character;
    // The background follows the text of BaseImage: "3" selects CharaLimitBreakMaterial_Rarity3.
    limitBreak->BaseImage = "3";
    limitBreak->IconId = 1;
    ASSERT_TRUE(overlap->SetupLimitBreakMaterial(limitBreak));
    EXPECT_EQ(ImageAt("Background")->GetSprite(),
              backgrounds->Get(ThumbnailOverlapBGType::CharaLimitBreakMaterial_Rarity3));
    EXPECT_EQ(MaskTexture(), MaskOf(ThumbnailOverlapMaskType::CharaLimitBreakMaterial));
    EXPECT_EQ(ImageAt("Overlay")->GetSprite(), overlays->Get(ThumbnailOverlapOverlay::CharaLimitBreakMaterial));
    EXPECT_EQ(IconSize(), SampleSize("Character"));
}

TEST_F(ThumbnailOverlapTest, ARecipeShowsWhatItMakesInTheRecipePlacementWithoutMaskOrOverlay) {
    const auto accessory = Make<AccessoryModel>();
    accessory->MonsterModelId = 1;
    // An accessory goes first to switch the overlay on. The recipe's checks would otherwise pass
    // on a widget where the overlay was never enabled.
    ASSERT_TRUE(overlap->SetupAccessory(accessory));
    ASSERT_TRUE(ImageAt("Overlay")->IsEnabled());

    const auto recipe = Make<ItemRecipeModel>();
    // Names accessory 2 from the stored masters, a different record from the accessory set up
    // above.
    recipe->Item = GeneralItemModel::Create(GeneralItemType::Accessory, 2, 1);
    const auto loading = overlap->SetupItemRecipe(recipe);
    ASSERT_TRUE(loading) << "the accessory's picture";
    EXPECT_EQ(ImageAt("Background")->GetSprite(), backgrounds->Get(ThumbnailOverlapBGType::ItemRecipe));
    // The mask component is switched off and not given another texture, so the recipe's picture
    // keeps its full shape.
    EXPECT_FALSE(root->Find("Icon")->GetComponent<UIAlphaMask>()->IsEnabled()) << "no masking";
    EXPECT_FALSE(ImageAt("Overlay")->IsEnabled());
    EXPECT_FALSE(root->Find("Effects")->IsActiveSelf());
    EXPECT_EQ(IconSize(), SampleSize("ItemRecipe"));
    EXPECT_TRUE(RunUntil([&] { return loading->Completed(); }));
    EXPECT_TRUE(loading->Succeeded());

    recipe->Item = GeneralItemModel::Create(GeneralItemType::Weapon, 1, 1);
    EXPECT_TRUE(overlap->SetupItemRecipe(recipe)) << "the weapon's picture";
    // The recipe object is reused with another product, so the empty handle comes from the
    // product's type alone.
    recipe->Item = GeneralItemModel::Create(GeneralItemType::Material, 1, 1);
    EXPECT_FALSE(overlap->SetupItemRecipe(recipe)) << "a recipe of anything else loads nothing";
}

} // namespace
} // namespace Velk
