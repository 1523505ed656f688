/*
 * Loads item pictures into real image widgets and checks which one remains when an icon is reused
 * before its earlier load has finished. The fixture starts the assets, stores one weapon and two
 * materials, and builds a widget with a plain image and a composed overlay; a load goes to one or
 * the other depending on the item. The races are arranged by preloading the later picture, so that
 * it overtakes the earlier one. The tests then keep running for a while after the wanted load, to
 * give the unwanted one time to arrive.
 */
#include "outgame/thumbnails/UIGeneralItemIcon.h"

#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/registry/Database.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/thumbnails/IconLoader.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/thumbnails/UIThumbnailOverlapItem.h"
#include "support/game/ShowWidget.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

/// An item icon over the built content: a plain picture, and a composed one for a material that carries a monster.
struct IconLoadsTest : testing::Test {
    void SetUp() override {
        // The assets are started before the widget is built, and the handle is kept as a member
        // for the whole test.
        assets = StartAssets();
        Store<WeaponModel>(R"({"WeaponId": 1, "ModelId": 1})");
        Store<MaterialModel>(R"({"MaterialId": 1})");
        Store<MaterialModel>(R"({"MaterialId": 2, "MonsterModelId": 1})");
        // Values beginning with "#" refer to other objects of the widget: "#Icon" is the plain
        // image, "#Overlap" the composed part, and "#./Picture" a child of the object that names
        // it.
        const Handle<SceneObject> widget = ShowWidget(R"(
            "RectTransform": {"size": 96},
            "UIGeneralItemIcon": {"icon": "#Icon", "overlatpItem": "#Overlap"},
            "/Icon": {"RectTransform": {"anchor": "Fill"}, "RawImage": {}},
            "/Overlap": {"RectTransform": {"anchor": "Fill"}, "UIThumbnailOverlapItem": {"icon": "#./Picture"},
                         "/Picture": {"RectTransform": {"anchor": "Fill"}, "RawImage": {}}})");
        icon = widget->GetComponent<UIGeneralItemIcon>();
        picture = widget->Find("Icon")->GetComponent<RawImage>();
        composed = widget->Find("Overlap");
    }

    /// Loads a material's icon once before, so that a later load of it arrives at once.
    void Preload(int32_t materialId) {
        // The load has to finish here. If it were still running, the order in which the pictures
        // arrive would be left to chance in the tests that rely on it.
        const auto loading = ResourceManager::I()->Load<Texture>(AssetPath::MaterialIcon::NameData(materialId), true);
        EXPECT_TRUE(RunUntil([&] { return loading->Completed(); }));
    }

    static Ptr<GeneralItemModel> Item(GeneralItemType type, int64_t id) {
        return GeneralItemModel::Create(type, id, 1);
    }

    Handle<ResourceManager> assets;
    Handle<UIGeneralItemIcon> icon;
    Handle<RawImage> picture;
    Handle<SceneObject> composed;
};

TEST_F(IconLoadsTest, ARecycledIconWhoseEarlierPictureArrivesLastShowsItsOwn) {
    Preload(1);
    // The weapon's picture is not preloaded, so its load is still under way when the material
    // takes over the same icon.
    const auto weapon = icon->Load(*Item(GeneralItemType::Weapon, 1));
    const auto material = icon->Load(*Item(GeneralItemType::Material, 1));
    EXPECT_TRUE(RunUntil([&] { return material->Completed(); }));
    // The wait goes on after the material has completed, since the fault looked for would appear
    // when the weapon's picture arrives and overwrites it.
    RunSecondsWithLoads(2);
    ASSERT_TRUE(material->Succeeded());
    EXPECT_FALSE(weapon->Succeeded());
    EXPECT_EQ(picture->GetTexture(), material->GetValue()) << "the weapon's picture came later, and was not wanted";
}

TEST_F(IconLoadsTest, ARecycledIconWhoseEarlierComposedPictureArrivesLastHidesIt) {
    Preload(1);
    const auto monster = icon->Load(*Item(GeneralItemType::Material, 2));
    ASSERT_TRUE(monster) << "a material with a monster is composed";
    // The composed part is switched on as soon as the load is asked for, before its picture
    // arrives, so the following plain load has to switch it off.
    EXPECT_TRUE(composed->IsActiveSelf());
    const auto material = icon->Load(*Item(GeneralItemType::Material, 1));
    EXPECT_TRUE(RunUntil([&] { return material->Completed(); }));
    RunSecondsWithLoads(2);
    // The replaced load must not succeed, as its success would bring the composed part back over
    // the plain picture.
    EXPECT_FALSE(monster->Succeeded());
    EXPECT_FALSE(composed->IsActiveSelf()) << "the monster's picture came later, and showed the composed icon again";
    ASSERT_TRUE(material->Succeeded());
    EXPECT_EQ(picture->GetTexture(), material->GetValue());
}

TEST_F(IconLoadsTest, AnItemWhosePictureIsMissingLeavesTheImageTransparent) {
    LoadTexts();
    // The weapon has a record but its model has no picture, so the load begins and fails later,
    // instead of being refused at once.
    Store<WeaponModel>(R"({"WeaponId": 98, "ModelId": 998})");
    const auto weapon = icon->Load(*Item(GeneralItemType::Weapon, 98));
    ASSERT_TRUE(weapon);
    // A failed load still completes. Code that waits on it must look at Succeeded as well, or it
    // would take the failure for a picture.
    EXPECT_TRUE(RunUntil([&] { return weapon->Completed(); }));
    EXPECT_FALSE(weapon->Succeeded());
    // An alpha of 0 hides the image, so a missing picture does not show as a blank square.
    EXPECT_FLOAT_EQ(picture->GetColor().a, 0);
}

TEST_F(IconLoadsTest, TheComposedIconsBinderComposesAMaterialWithAMonsterAndIgnoresOtherValues) {
    const auto widget = ShowWidget(R"(
        "RectTransform": {"size": 96},
        "UIThumbnailOverlapItem": {"icon": "#./Picture"}, "UIThumbnailOverlapItemBinder": {"path": "Overlap"},
        "/Picture": {"RectTransform": {"anchor": "Fill"}, "RawImage": {}})");
    const auto thumbnail = Make<ThumbnailViewModel>();
    // The context is given to the ContextBinder on the widget's parent, from where it reaches the
    // binder on the widget through the path "Overlap".
    widget->GetTransform()->Parent()->GetSceneObject()->GetComponent<ContextBinder>()->SetContext(thumbnail);
    // This local hides the fixture's member of the same name; the checks below concern the picture
    // of the new widget.
    const auto picture = widget->Find("Picture")->GetComponent<RawImage>();
    thumbnail->SetupItemThumbnail(*Database::I().Materials().FindByKey(1));
    // That nothing arrives cannot be polled for, so a fixed time is allowed to pass. The opposite
    // case below waits for its condition.
    RunSeconds(2);
    EXPECT_FALSE(picture->GetTexture()) << "a material without a monster is not composed";
    thumbnail->SetupItemThumbnail(*Database::I().Materials().FindByKey(2));
    // The picture decodes off the main thread: on a busy machine it takes longer than the frames of a fixed wait.
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(picture->GetTexture()); })) << "the monster's picture arrived";
}

// The normal face is the character's icon, 256 pixels wide as rendered; a joyful face its own picture, 192 wide. Asked
// for one after the other, the image ends on the one asked for last.
TEST_F(IconLoadsTest, ACutInFaceLoadsThePictureOfItsFaceAndTheLastAskedForStays) {
    // One loader serves one image, so a second request on it replaces the first, even though both
    // are for the same character.
    const auto loader = Make<IconLoader>(picture);
    const auto normal = loader->Character(1, CutInFaceIconType::Normal);
    const auto joy = loader->Character(1, CutInFaceIconType::Joy);
    EXPECT_TRUE(RunUntil([&] { return joy->Completed(); }));
    RunSecondsWithLoads(1);
    EXPECT_FALSE(normal->Succeeded()) << "cancelled by the later face";
    ASSERT_TRUE(joy->Succeeded());
    ASSERT_TRUE(picture->GetTexture());
    EXPECT_EQ(picture->GetTexture()->Width(), 192);
    // The normal face was cancelled before, and asking for it again must start a fresh load. The
    // widths tell the two pictures apart: 192 for the joyful face and 256 for the normal one.
    const auto again = loader->Character(1, CutInFaceIconType::Normal);
    EXPECT_TRUE(RunUntil([&] { return again->Completed(); }));
    EXPECT_EQ(picture->GetTexture()->Width(), 256);
}

} // namespace
} // namespace Velk
