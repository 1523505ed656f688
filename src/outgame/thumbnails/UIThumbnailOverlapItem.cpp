/*
 * Builds an icon from a background, a soft mask, an overlay and a picture placed like one of the
 * layout's sample rectangles. Each Setup method checks its record, sets the parts that its kind
 * uses, and ends in a Set...Icon method that starts the picture through the shared loader.
 * ShowWhenLoaded then activates the object once the picture has arrived. The parts keep their
 * state between calls, so a reused icon depends on each Setup method to replace or switch off what
 * the previous item left. The binder picks the Setup method from the type of the bound object.
 */
#include "outgame/thumbnails/UIThumbnailOverlapItem.h"

#include "app/widgets/imageeffects/MaterialEffects.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/RecipeRecords.h"
#include "engine/core/strings/Strings.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {
namespace {

// These numbers index both the background and the mask sprite set, where 1 is the small devil
// stone and 2 the big one.
constexpr int32_t LARGE_STONE = 2;
constexpr int32_t STONE = 1;

} // namespace

VELK_REGISTER(ThumbnailOverlapBGSpriteSet) {}
VELK_REGISTER(ThumbnailOverlapMaskSpriteSet) {}
VELK_REGISTER(ThumbnailOverlapOverlaySpriteSet) {}
VELK_REGISTER(UISampleRectSet) {
    VELK_FIELDS(m_MonsterRect, m_CharacterRect, m_ItemRecipeRect);
}
VELK_REGISTER(UIThumbnailOverlapItemBinder) {}

VELK_REGISTER(UIThumbnailOverlapItem) {
    VELK_FIELDS(m_Icon, m_BgImage, m_OverlayImage, m_SoftMask, m_EffectsImage, m_BgSpriteSet, m_MaskSpriteSet,
                m_OverlaySpriteSet, m_SampleRect);
}

void UISampleRectSet::FitRect(RectTransform& target, const RectTransform& sample) {
    target.SetLocalScale(sample.LocalScale());
    target.SetPivot(sample.Pivot());
    target.SetSizeDelta(sample.SizeDelta());
    target.SetLocalRotation(sample.LocalRotation());
    target.SetAnchoredPosition(sample.AnchoredPosition());
    target.SetAnchors(sample.AnchorMin(), sample.AnchorMax());
}

// Without a sample rectangle the target keeps the placement it has; the other two Fit methods do
// the same.
void UISampleRectSet::FitMonster(RectTransform& target) const {
    if (m_MonsterRect)
        FitRect(target, *m_MonsterRect);
}

void UISampleRectSet::FitCharacter(RectTransform& target) const {
    if (m_CharacterRect)
        FitRect(target, *m_CharacterRect);
}

void UISampleRectSet::FitItemRecipe(RectTransform& target) const {
    if (m_ItemRecipeRect)
        FitRect(target, *m_ItemRecipeRect);
}

// LargeStone gives 2 and Stone gives 1; any other type gives 0, the plain material background.
int32_t UIThumbnailOverlapItem::ConvertMaterialBgTextureType(MaterialBackgroundImageType type) {
    return type == MaterialBackgroundImageType::LargeStone ? LARGE_STONE
           : type == MaterialBackgroundImageType::Stone    ? STONE
                                                           : 0;
}

// Sharing the conversion works because the background and mask enums agree on 0 to 2. They part
// later: 5 is the recipe among the backgrounds but the limit-break material among the masks.
int32_t UIThumbnailOverlapItem::ConvertMaterialBgMaskTextureType(MaterialBackgroundImageType type) {
    return ConvertMaterialBgTextureType(type);
}

// Materials have no overlay, yet SetupMaterial still passes this None to PutOverlay, which
// replaces the overlay a reused icon had from an accessory or a limit-break material.
ThumbnailOverlapOverlay UIThumbnailOverlapItem::ConvertMaterialOverlayTextureType(MaterialBackgroundImageType) {
    return ThumbnailOverlapOverlay::None;
}

// 4 and 3 pick their own rarity background; everything else, such as 2, 1 or 0, gets the one for
// rarity 2.
ThumbnailOverlapBGType UIThumbnailOverlapItem::ConvertMaterialCharaBgTextureType(int32_t baseImage) {
    return baseImage == 4   ? ThumbnailOverlapBGType::CharaLimitBreakMaterial_Rarity4
           : baseImage == 3 ? ThumbnailOverlapBGType::CharaLimitBreakMaterial_Rarity3
                            : ThumbnailOverlapBGType::CharaLimitBreakMaterial_Rarity2;
}

// Made on first use and shared by every kind of picture, so CancelLoad reaches whichever load is
// under way. CancelLoad reads m_Loader directly, so that it does not create a loader just to
// cancel it.
IconLoader& UIThumbnailOverlapItem::Loader() {
    if (!m_Loader)
        m_Loader = Make<IconLoader>(m_Icon);
    return *m_Loader;
}

void UIThumbnailOverlapItem::CancelLoad() {
    if (m_Loader)
        m_Loader->Cancel();
}

// The object's active state is not touched until the load succeeds. A null load is handed back as
// it is, and then nothing here shows the icon.
UIThumbnailOverlapItem::TextureLoading UIThumbnailOverlapItem::ShowWhenLoaded(TextureLoading loading) {
    if (loading)
        loading->AddSucceeded({this, [this](const Ptr<Texture>&) { GetSceneObject()->SetActive(true); }});
    return loading;
}

void UIThumbnailOverlapItem::PutBackground(int32_t type) {
    if (m_BgImage)
        ImageExtensions::SetSpriteAndEnabled(*m_BgImage, m_BgSpriteSet ? m_BgSpriteSet->GetSprite(type) : nullptr);
}

void UIThumbnailOverlapItem::PutOverlay(ThumbnailOverlapOverlay overlay) {
    if (m_OverlayImage)
        ImageExtensions::SetSpriteAndEnabled(*m_OverlayImage,
                                             m_OverlaySpriteSet ? m_OverlaySpriteSet->Get(overlay) : nullptr);
}

void UIThumbnailOverlapItem::ApplyMask(int32_t maskType) {
    if (!m_SoftMask)
        return;
    const auto sprite = m_MaskSpriteSet ? m_MaskSpriteSet->GetSprite(maskType) : nullptr;
    m_SoftMask->GetSceneObject()->SetActive(false);
    // SetupItemRecipe disables the mask, so it has to be enabled again here; otherwise an icon
    // that last showed a recipe would draw its next picture unmasked.
    m_SoftMask->SetEnabled(true);
    m_SoftMask->SetMask(sprite ? sprite->texture : nullptr);
    m_SoftMask->SetTexture();
    m_SoftMask->GetSceneObject()->SetActive(true);
}

UIThumbnailOverlapItem::TextureLoading UIThumbnailOverlapItem::SetupDevilStone(const Ptr<DevilStoneModel>& devilStone) {
    if (!devilStone || devilStone->MonsterModelId == 0)
        return nullptr;
    // Only the small and big sizes have a background and mask of their own; for any other size
    // both stay as they are and just the monster picture is loaded.
    const bool isSized = devilStone->Size == DevilStoneSize::Small || devilStone->Size == DevilStoneSize::Big;
    if (isSized) {
        const bool isSmall = devilStone->Size == DevilStoneSize::Small;
        if (m_BgImage && m_BgSpriteSet)
            m_BgImage->SetSprite(m_BgSpriteSet->Get(isSmall ? ThumbnailOverlapBGType::SmallDevilStoneOverlapBG
                                                            : ThumbnailOverlapBGType::BigDevilStoneOverlapBG));
        ApplyMask(isSmall ? ToNumber(ThumbnailOverlapMaskType::SmallDevilStoneOverlapMask)
                          : ToNumber(ThumbnailOverlapMaskType::BigDevilStoneOverlapMask));
    }
    return SetMonsterIcon(devilStone->MonsterModelId);
}

UIThumbnailOverlapItem::TextureLoading UIThumbnailOverlapItem::SetupMaterial(const Ptr<MaterialModel>& material) {
    // UIGeneralItemIcon::Load has already tested the model id, but the binder calls this without a
    // test. Returning before any part is changed leaves the previous look whole.
    if (!material || material->MonsterModelId == 0)
        return nullptr;
    PutBackground(ConvertMaterialBgTextureType(material->BackgroundImageType));
    ApplyMask(ConvertMaterialBgMaskTextureType(material->BackgroundImageType));
    PutOverlay(ConvertMaterialOverlayTextureType(material->BackgroundImageType));
    return SetMonsterIcon(material->MonsterModelId);
}

UIThumbnailOverlapItem::TextureLoading UIThumbnailOverlapItem::SetupAccessory(const Ptr<AccessoryModel>& accessory) {
    if (!accessory || accessory->MonsterModelId == 0)
        return nullptr;
    PutBackground(ToNumber(ThumbnailOverlapBGType::MountMonsterAccessory));
    ApplyMask(ToNumber(ThumbnailOverlapMaskType::MountMonsterAccessory));
    PutOverlay(ThumbnailOverlapOverlay::MountMonsterAccessory);
    // The effects image appears only for an accessory that has an effect; an EffectId of 0 means
    // none.
    if (m_EffectsImage)
        m_EffectsImage->GetSceneObject()->SetActive(accessory->EffectId != 0);
    return SetMonsterIcon(accessory->MonsterModelId);
}

UIThumbnailOverlapItem::TextureLoading UIThumbnailOverlapItem::SetupLimitBreakMaterial(
    const Ptr<LimitBreakMaterialModel>& material) {
    if (!material)
        return nullptr;
    // BaseImage is parsed as a number: "4" becomes the rarity 4 background, index 8. Text that
    // does not parse leaves the background unchanged, while the mask, overlay and picture are
    // still set.
    if (const auto baseImage = Strings::ParseInt(material->BaseImage))
        PutBackground(ToNumber(ConvertMaterialCharaBgTextureType(*baseImage)));
    ApplyMask(ToNumber(ThumbnailOverlapMaskType::CharaLimitBreakMaterial));
    PutOverlay(ThumbnailOverlapOverlay::CharaLimitBreakMaterial);
    return SetCharacterIcon(*material);
}

// A recipe shows the weapon or accessory that it makes, on the recipe background. The mask,
// overlay and effects are switched off because other kinds may have left them on. For a recipe
// without an item, or with an item of another type, those changes stand but no picture is loaded
// and the result is null.
UIThumbnailOverlapItem::TextureLoading UIThumbnailOverlapItem::SetupItemRecipe(const Ptr<ItemRecipeModel>& recipe) {
    if (!m_Icon || !recipe)
        return nullptr;
    PutBackground(ToNumber(ThumbnailOverlapBGType::ItemRecipe));
    if (m_SoftMask)
        m_SoftMask->SetEnabled(false);
    if (m_OverlayImage && m_OverlayImage->IsEnabled())
        m_OverlayImage->SetEnabled(false);
    if (m_EffectsImage)
        m_EffectsImage->GetSceneObject()->SetActive(false);
    // The placement has to be set here, since SetWeaponIcon and SetAccessoryIcon only load the
    // picture.
    m_SampleRect.FitItemRecipe(*RectTransform::Of(*m_Icon->GetSceneObject()));
    const Ptr<GeneralItemModel>& item = recipe->Item;
    if (!item)
        return nullptr;
    if (item->Type == GeneralItemType::Weapon)
        if (const auto weapon = item->GetWeapon())
            return SetWeaponIcon(*weapon);
    if (item->Type == GeneralItemType::Accessory)
        if (const auto accessory = item->GetAccessory())
            return SetAccessoryIcon(*accessory);
    return nullptr;
}

// Places the picture before the load starts, so it already sits in the monster rectangle when it
// arrives.
UIThumbnailOverlapItem::TextureLoading UIThumbnailOverlapItem::SetMonsterIcon(int32_t monsterModelId) {
    if (m_Icon)
        m_SampleRect.FitMonster(*RectTransform::Of(*m_Icon->GetSceneObject()));
    return ShowWhenLoaded(Loader().Monster(monsterModelId));
}

UIThumbnailOverlapItem::TextureLoading UIThumbnailOverlapItem::SetCharacterIcon(
    const LimitBreakMaterialModel& material) {
    if (m_Icon)
        m_SampleRect.FitCharacter(*RectTransform::Of(*m_Icon->GetSceneObject()));
    return ShowWhenLoaded(Loader().Load(AssetPath::CharacterIcon::NameData(static_cast<int32_t>(material.IconId))));
}

// Does not place the picture, so a direct caller gets whatever placement m_Icon last had;
// SetAccessoryIcon works the same way.
UIThumbnailOverlapItem::TextureLoading UIThumbnailOverlapItem::SetWeaponIcon(const WeaponModel& weapon) {
    return ShowWhenLoaded(Loader().Weapon(weapon));
}

UIThumbnailOverlapItem::TextureLoading UIThumbnailOverlapItem::SetAccessoryIcon(const AccessoryModel& accessory) {
    return ShowWhenLoaded(Loader().Accessory(accessory));
}

void UIThumbnailOverlapItemBinder::OnAwake() {
    m_OverlapItem = GetComponent<UIThumbnailOverlapItem>();
}

void UIThumbnailOverlapItemBinder::OnValueChanged(const Value& value) {
    const Ptr<Object> overlap = value.AsOr<Ptr<Object>>(nullptr);
    if (!m_OverlapItem)
        return;
    // A reused row that now shows a plain item must not have a composed picture still on its way show it again.
    if (!overlap) {
        m_OverlapItem->CancelLoad();
        return;
    }
    // The returned loads can be dropped because the callback from ShowWhenLoaded shows the icon
    // without the binder's help.
    if (const auto material = overlap.As<MaterialModel>())
        (void)m_OverlapItem->SetupMaterial(material);
    else if (const auto accessory = overlap.As<AccessoryModel>())
        (void)m_OverlapItem->SetupAccessory(accessory);
    else if (const auto recipe = overlap.As<ItemRecipeModel>())
        (void)m_OverlapItem->SetupItemRecipe(recipe);
    else if (const auto limitBreak = overlap.As<LimitBreakMaterialModel>())
        (void)m_OverlapItem->SetupLimitBreakMaterial(limitBreak);
}

} // namespace Velk
