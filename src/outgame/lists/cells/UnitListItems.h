#pragma once

#include "app/widgets/scrolling/ScrollInterfaces.h"
#include "data/GameEnums.h"
#include "engine/scene/Component.h"
#include "outgame/lists/sortfilter/ModelSortProcessor.h"

namespace Engine {
class Button;
class Image;
class RawImage;
class Sprite;
class Text;
class Texture;
} // namespace Engine

namespace Velk {

class AccessoryInfo;
class ElementalSpriteSet;
class IconLoader;
class MountMonsterInfo;
class OptionMonsterInfo;
class OptionMonsterRoleSpriteSet;
class SimpleAnimationController;
class ThumbnailElementFrameSpriteSet;
class ThumbnailFrameSpriteSet;
class ThumbnailJobFrameSpriteSet;
class ThumbnailStarSpriteSet;
class UIGenericStatus;
class UIToggleImage;
class UserCharacterInfo;
class WeaponInfo;
class WeaponSpriteSet;
struct AccessoryModel;
struct CharacterThumbnailModel;
struct MountMonsterModel;
struct OptionMonsterModel;
struct PlayableCharacterModel;
struct UserAccessoryModel;
struct UserCharacterModel;
struct UserMountMonsterModel;
struct UserOptionMonsterModel;
struct UserWeaponModel;
struct WeaponModel;

/// The line under a cell's icon that shows the value the list is sorted by: a label and its value.
class UIUnitListItemAddInfoText final : public Component {
public:
    /// The sorts that show no value of their own (order of getting, rarity, element, number) show the default's.
    void Setup(const UIGenericStatus& status, int32_t limitLevel, GenericSortType sortType,
               GenericSortType defaultSortType);

private:
    VELK_REFLECT(UIUnitListItemAddInfoText);

    Handle<Text> m_InfoText;
    Handle<Text> m_InfoValueText;
};

/// What the five unit and equipment cells share: a reusable cell of a scrolling list, or a single icon, that redraws
/// only when its entry's index changes or a set-up forces it, and keeps the newest callbacks either way. A tap calls
/// back with the index, a long press without.
class UIUnitListItemBase : public Component, public IScrollElement {
public:
    using OnClickAction = Action<int32_t>;
    using OnLongTapAction = Action<>;

    Handle<RectTransform> GetRectTransform() const override;

    void SetAssigned(bool isAssigned);
    void SetFavorite(bool isFavorite);
    void SetElemental(ElementalType type);
    void SetIconAlpha(float alpha);
    void SetInteractable(bool interactable);

    /// Wired to the cell's button and long-press control.
    void OnClick();
    void OnLongTap();

    int32_t ScrollElementIndex = -1;

protected:
    /// Whether the cell draws its entry; the callbacks are stored in either case.
    bool BeginSetup(int32_t index, OnClickAction onClick, OnLongTapAction onLongTap, bool isForceSetup);
    /// The parts of a cell with a record: background on, pictures enabled, the removal marker hidden.
    void ShowRecordParts();
    /// The parts of a cell without one: the removal marker in place of everything, no stars.
    void ShowRemovalParts();
    /// The star sprites and frames of a rarity; a rarity outside 1 to 4 gives none at all.
    void SetStarAndFrame(Rarity rarity);
    /// The job picture from a sprite set, enabled exactly when the value has one that is not `none`.
    void SetJobSprite(const Ptr<Sprite>& sprite, bool isEnabled);
    IconLoader& Loader();
    void HideAddInfoText();
    /// A tap and a long tap that the caller left empty open the cell's record in its detail.
    template <class OpenOnTap, class OpenOnLongTap>
    void DefaultToDetail(OnClickAction& onClick, OnLongTapAction& onLongTap, OpenOnTap openOnTap,
                         OpenOnLongTap openOnLongTap) {
        if (!onClick)
            onClick = OnClickAction(this, [openOnTap](int32_t) { openOnTap(); });
        if (!onLongTap)
            onLongTap = OnLongTapAction(this, openOnLongTap);
    }
    template <class Open>
    void DefaultToDetail(OnClickAction& onClick, OnLongTapAction& onLongTap, Open open) {
        DefaultToDetail(onClick, onLongTap, open, open);
    }

    Ptr<ThumbnailFrameSpriteSet> m_ThumbnailFrameSpriteSet;
    Ptr<ThumbnailStarSpriteSet> m_ThumbnailStarSpriteSet;
    Ptr<ThumbnailElementFrameSpriteSet> m_ThumbnailElementFrameSpriteSet;
    Ptr<ThumbnailJobFrameSpriteSet> m_ThumbnailJobFrameSpriteSet;
    Ptr<ElementalSpriteSet> m_ElementalSpriteSet;
    Ptr<WeaponSpriteSet> m_WeaponSpriteSet;
    std::vector<Handle<Image>> m_StarImages;
    Handle<UIToggleImage> m_BG;
    Handle<Image> m_Frame;
    Handle<RawImage> m_Icon;
    Handle<Image> m_Favorite;
    Handle<Image> m_Assigned;
    Handle<Image> m_Elemental;
    Handle<Image> m_ElementalFrame;
    Handle<Image> m_Job;
    Handle<Image> m_JobFrame;
    Handle<UIUnitListItemAddInfoText> m_AddInfoText;
    Handle<SceneObject> m_RemoveItem;

    OnClickAction m_onClick;
    OnLongTapAction m_OnLongTap;

private:
    VELK_REFLECT(UIUnitListItemBase);

    void WhenCreated() override;
    void SetPictureParts(bool isEnabled);

    Ptr<IconLoader> m_IconLoader;
    Handle<Button> m_Button;
    mutable Handle<RectTransform> m_RectTransform;
};

/// A character's cell, which can also cross-fade between its icon and a second picture.
class UICharacterListItem final : public UIUnitListItemBase {
public:
    void Setup(const Ptr<UserCharacterInfo>& info, int32_t index, OnClickAction onClick = {},
               OnLongTapAction onLongTap = {}, bool isForceSetup = false);
    /// Without callbacks, a tap and a long press open the character's detail.
    void Setup(const Ptr<UserCharacterModel>& userCharacter, int32_t index, OnClickAction onClick = {},
               OnLongTapAction onLongTap = {}, bool isForceSetup = false);
    void Setup(const Ptr<PlayableCharacterModel>& model, int32_t index, OnClickAction onClick = {},
               OnLongTapAction onLongTap = {}, bool isForceSetup = false);
    /// Draws always, whatever the index.
    void Setup(const CharacterThumbnailModel& model, OnClickAction onClick = {}, OnLongTapAction onLongTap = {},
               bool isForceSetup = false);

    void SetJob(MountType mountType);
    void SetTextInfo(const Ptr<UserCharacterInfo>& info, GenericSortType sortType);

    void SetActiveFadeIcon(bool active);
    void SetFadeIconTexture(const Ptr<Texture>& texture);
    /// The fade icon fades in over the icon, the pair rests for `interval` seconds, the icon fades back, and so on
    /// while the cell is enabled.
    void StartIconCrossfade(float interval, float duration);

private:
    VELK_REFLECT(UICharacterListItem);

    void SetupCommon(const PlayableCharacterModel* model, int32_t index, OnClickAction onClick,
                     OnLongTapAction onLongTap, bool isForceSetup);
    void DrawRecord(MountType mountType, Rarity rarity, ElementalType element);
    Routine Crossfade(float interval, float duration);

    Handle<RawImage> m_FadeIcon;
};

class UIWeaponListItem final : public UIUnitListItemBase {
public:
    void Setup(const Ptr<WeaponInfo>& info, int32_t index, OnClickAction onClick = {}, OnLongTapAction onLongTap = {},
               bool isForceSetup = false);
    /// Without callbacks, a tap and a long press open the weapon's detail.
    void Setup(const Ptr<UserWeaponModel>& userWeapon, int32_t index, OnClickAction onClick = {},
               OnLongTapAction onLongTap = {}, bool isForceSetup = false);
    void Setup(const Ptr<WeaponModel>& model, int32_t index, OnClickAction onClick = {}, OnLongTapAction onLongTap = {},
               bool isForceSetup = false);

    void SetJob(WeaponType weaponType);
    /// Weapons show no value under the icon.
    void SetTextInfo(const Ptr<WeaponInfo>& info, GenericSortType sortType);

private:
    VELK_REFLECT(UIWeaponListItem);

    void SetupCommon(const WeaponModel* model, int32_t index, OnClickAction onClick, OnLongTapAction onLongTap,
                     bool isForceSetup);
};

/// An accessory's cell: stars and frame, no element or job.
class UIAccessoryListItem final : public UIUnitListItemBase {
public:
    void Setup(const Ptr<AccessoryInfo>& info, int32_t index, OnClickAction onClick = {},
               OnLongTapAction onLongTap = {}, bool isForceSetup = false);
    /// Without callbacks, a tap and a long press open the accessory's detail.
    void Setup(const Ptr<UserAccessoryModel>& userAccessory, int32_t index, OnClickAction onClick = {},
               OnLongTapAction onLongTap = {}, bool isForceSetup = false);
    void Setup(const Ptr<AccessoryModel>& model, int32_t index, OnClickAction onClick = {},
               OnLongTapAction onLongTap = {}, bool isForceSetup = false);

    void SetTextInfo(const Ptr<AccessoryInfo>& info, GenericSortType sortType);

private:
    VELK_REFLECT(UIAccessoryListItem);

    void SetupCommon(const AccessoryModel* model, int32_t index, OnClickAction onClick, OnLongTapAction onLongTap,
                     bool isForceSetup);
};

/// A mount monster's cell: element and weapon type, no stars.
class UIMountMonsterListItem final : public UIUnitListItemBase {
public:
    void Setup(const Ptr<MountMonsterInfo>& info, int32_t index, OnClickAction onClick = {},
               OnLongTapAction onLongTap = {}, bool isForceSetup = false);
    /// Without callbacks, a tap opens the monster's detail, and a long press its detail with the left buttons.
    void Setup(const Ptr<UserMountMonsterModel>& userMountMonster, int32_t index, OnClickAction onClick = {},
               OnLongTapAction onLongTap = {}, bool isForceSetup = false);
    /// Leaves the favourite mark as it is.
    void Setup(const Ptr<MountMonsterModel>& model, int32_t index, OnClickAction onClick = {},
               OnLongTapAction onLongTap = {}, bool isForceSetup = false);

    void SetJob(MountType mountType);
    /// Mount monsters show no value under the icon.
    void SetTextInfo(const Ptr<MountMonsterInfo>& info, GenericSortType sortType);

private:
    VELK_REFLECT(UIMountMonsterListItem);

    void SetupCommon(const MountMonsterModel* model, int32_t index, OnClickAction onClick, OnLongTapAction onLongTap,
                     bool isForceSetup);
};

/// An option monster's cell: element and role, and the glow of a rare one.
class UIOptionMonsterListItem final : public UIUnitListItemBase {
public:
    static constexpr const char* RARE_ANIMATION = "show";

    void Setup(const Ptr<OptionMonsterInfo>& info, int32_t index, OnClickAction onClick = {},
               OnLongTapAction onLongTap = {}, bool isForceSetup = false);
    /// Without callbacks, a tap and a long press open the monster's detail.
    void Setup(const Ptr<UserOptionMonsterModel>& userOptionMonster, int32_t index, OnClickAction onClick = {},
               OnLongTapAction onLongTap = {}, bool isForceSetup = false);
    /// Leaves the favourite mark as it is.
    void Setup(const Ptr<OptionMonsterModel>& model, int32_t index, OnClickAction onClick = {},
               OnLongTapAction onLongTap = {}, bool isForceSetup = false);

    void SetJob(OptionMonsterRole role);
    bool IsAnimationPlaying() const { return m_IsAnimationPlaying; }

private:
    VELK_REFLECT(UIOptionMonsterListItem);

    void WhenStarted() override;
    void SetupCommon(const OptionMonsterModel* model, int32_t index, OnClickAction onClick, OnLongTapAction onLongTap,
                     bool isForceSetup);
    void ApplyRareEffect();

    Ptr<OptionMonsterRoleSpriteSet> m_OptionMonsterRoleSpriteSet;
    Handle<SimpleAnimationController> m_RareEffectAnimCtrl;
    bool m_IsAnimationPlaying = false;
};

} // namespace Velk
