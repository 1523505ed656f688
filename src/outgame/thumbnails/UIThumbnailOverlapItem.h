#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/widgets/icons/SpriteSets.h"
#include "data/items/ItemEnums.h"
#include "engine/scene/Component.h"
#include "framework/binding/binders/Binder.h"
#include "outgame/thumbnails/IconLoader.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Velk {

class UIAlphaMask;
struct AccessoryModel;
struct DevilStoneModel;
struct ItemRecipeModel;
struct LimitBreakMaterialModel;
struct MaterialModel;
struct WeaponModel;

VELK_ENUM(ThumbnailOverlapBGType, MaterialOverlapBG = 0, SmallDevilStoneOverlapBG = 1, BigDevilStoneOverlapBG = 2,
          DungeonTicketOverlapBG = 3, MountMonsterAccessory = 4, ItemRecipe = 5, CharaLimitBreakMaterial_Rarity2 = 6,
          CharaLimitBreakMaterial_Rarity3 = 7, CharaLimitBreakMaterial_Rarity4 = 8);
VELK_ENUM(ThumbnailOverlapMaskType, MaterialOverlapMask = 0, SmallDevilStoneOverlapMask = 1,
          BigDevilStoneOverlapMask = 2, DungeonTicketOverlapMask = 3, MountMonsterAccessory = 4,
          CharaLimitBreakMaterial = 5);
VELK_ENUM(ThumbnailOverlapOverlay, None = 0, MountMonsterAccessory = 1, CharaLimitBreakMaterial = 2);

class ThumbnailOverlapBGSpriteSet final : public EnumSpriteSet<ThumbnailOverlapBGType> {};
class ThumbnailOverlapMaskSpriteSet final : public EnumSpriteSet<ThumbnailOverlapMaskType> {};
class ThumbnailOverlapOverlaySpriteSet final : public EnumSpriteSet<ThumbnailOverlapOverlay> {};

/// Three sample rectangles of the layout whose placement the composed icon's picture copies.
struct UISampleRectSet {
    /// The target takes the sample's scale, pivot, size, rotation, position and anchors.
    static void FitRect(RectTransform& target, const RectTransform& sample);
    void FitMonster(RectTransform& target) const;
    void FitCharacter(RectTransform& target) const;
    void FitItemRecipe(RectTransform& target) const;

    Handle<RectTransform> m_MonsterRect;
    Handle<RectTransform> m_CharacterRect;
    Handle<RectTransform> m_ItemRecipeRect;
};

/// An icon composed of parts, for items whose picture is a monster or character model's icon on a background with a
/// soft mask and an overlay, and for recipes, which show what they make. It shows itself once its picture arrives.
class UIThumbnailOverlapItem : public Component {
public:
    using TextureLoading = IconLoader::TextureLoading;

    /// Each returns the picture's load, or none when the record has nothing to compose.
    TextureLoading SetupDevilStone(const Ptr<DevilStoneModel>& devilStone);
    TextureLoading SetupMaterial(const Ptr<MaterialModel>& material);
    TextureLoading SetupAccessory(const Ptr<AccessoryModel>& accessory);
    TextureLoading SetupLimitBreakMaterial(const Ptr<LimitBreakMaterialModel>& material);
    TextureLoading SetupItemRecipe(const Ptr<ItemRecipeModel>& recipe);

    TextureLoading SetMonsterIcon(int32_t monsterModelId);
    TextureLoading SetCharacterIcon(const LimitBreakMaterialModel& material);
    TextureLoading SetWeaponIcon(const WeaponModel& weapon);
    TextureLoading SetAccessoryIcon(const AccessoryModel& accessory);
    /// Stops a picture still on its way, so that it neither shows nor shows the icon again.
    void CancelLoad();

    static int32_t ConvertMaterialBgTextureType(MaterialBackgroundImageType type);
    static int32_t ConvertMaterialBgMaskTextureType(MaterialBackgroundImageType type);
    static ThumbnailOverlapOverlay ConvertMaterialOverlayTextureType(MaterialBackgroundImageType type);
    static ThumbnailOverlapBGType ConvertMaterialCharaBgTextureType(int32_t baseImage);

private:
    VELK_REFLECT(UIThumbnailOverlapItem);

    IconLoader& Loader();
    /// The picture's load, which shows the icon when it arrives.
    TextureLoading ShowWhenLoaded(TextureLoading loading);
    void PutBackground(int32_t type);
    void PutOverlay(ThumbnailOverlapOverlay overlay);
    /// Hides the mask, gives it the mask sprite's texture and shows it again.
    void ApplyMask(int32_t maskType);

    Handle<RawImage> m_Icon;
    Handle<Image> m_BgImage;
    Handle<Image> m_OverlayImage;
    Handle<UIAlphaMask> m_SoftMask;
    Handle<Image> m_EffectsImage;
    Ptr<ThumbnailOverlapBGSpriteSet> m_BgSpriteSet;
    Ptr<ThumbnailOverlapMaskSpriteSet> m_MaskSpriteSet;
    Ptr<ThumbnailOverlapOverlaySpriteSet> m_OverlaySpriteSet;
    UISampleRectSet m_SampleRect;
    Ptr<IconLoader> m_Loader;
};

/// Composes the view model's `Overlap`: a material, an accessory, a recipe or a limit-break material; any other object
/// changes nothing, and none stops a picture still on its way.
class UIThumbnailOverlapItemBinder final : public BinderBase {
private:
    VELK_REFLECT(UIThumbnailOverlapItemBinder);

    void OnAwake() override;
    void OnValueChanged(const Value& value) override;

    Handle<UIThumbnailOverlapItem> m_OverlapItem;
};

} // namespace Velk
