/*
 * Draws the list cells for characters, weapons, accessories, mount monsters and option monsters on
 * one shared base. Apart from the character cell's thumbnail overload, a Setup reduces a wrapper,
 * a user's record or a master record to a master record or null and hands it to SetupCommon.
 * BeginSetup is the gate there: it takes the new callbacks, then lets drawing go on only for a new
 * index or a forced set-up. A null record draws the removal entry instead of a picture. The
 * assigned mark is set after that gate, so it follows the wrapper even when the cell keeps its
 * picture.
 */
#include "outgame/lists/cells/UnitListItems.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/widgets/icons/SpriteSets.h"
#include "app/widgets/toggles/UIToggles.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/thumbnails/IconLoader.h"
#include "outgame/thumbnails/ThumbnailWidgets.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "text/TextHolder.h"

namespace Velk {

using namespace Multilingual;

VELK_REGISTER(UIUnitListItemAddInfoText) {
    VELK_FIELDS(m_InfoText, m_InfoValueText);
}

VELK_REGISTER(UIUnitListItemBase) {
    // m_Button, m_IconLoader and m_RectTransform are not listed: WhenCreated, Loader and
    // GetRectTransform fill them at run time.
    VELK_FIELDS(m_ThumbnailFrameSpriteSet, m_ThumbnailStarSpriteSet, m_ThumbnailElementFrameSpriteSet,
                m_ThumbnailJobFrameSpriteSet, m_ElementalSpriteSet, m_WeaponSpriteSet, m_StarImages, m_BG, m_Frame,
                m_Icon, m_Favorite, m_Assigned, m_Elemental, m_ElementalFrame, m_Job, m_JobFrame, m_AddInfoText,
                m_RemoveItem);
    VELK_METHODS(OnClick, OnLongTap);
}

VELK_REGISTER(UICharacterListItem) {
    VELK_FIELDS(m_FadeIcon);
}

VELK_REGISTER(UIWeaponListItem) {}
VELK_REGISTER(UIAccessoryListItem) {}
VELK_REGISTER(UIMountMonsterListItem) {}

VELK_REGISTER(UIOptionMonsterListItem) {
    VELK_FIELDS(m_OptionMonsterRoleSpriteSet, m_RareEffectAnimCtrl);
}

namespace {

// Switches the whole scene object, so anything parented under the image goes with it; EnableImage
// switches only the image component. An empty handle is skipped, so a cell may lack the image.
void ShowImage(const Handle<Image>& image, bool shown) {
    if (image)
        image->GetSceneObject()->SetActive(shown);
}

void EnableImage(const Handle<Image>& image, bool enabled) {
    if (image)
        image->SetEnabled(enabled);
}

/// The label and the value of a sort type; both empty for a sort without a value to show.
std::pair<std::string, std::string> AddInfoOf(const UIGenericStatus& status, int32_t limitLevel, GenericSortType type) {
    // The status getters' results pass through int32_t, so the values appear as whole numbers
    // without padding or separators.
    const auto number = [](int32_t value) { return std::to_string(value); };
    switch (type) {
    case GenericSortType::Level:
        // The only case that reads limitLevel: level 12 with a limit of 50 gives "12/50".
        return {TextHolder::CommonTxt(TextIdCommon::Lv), Format("{0}/{1}", status.Level(), limitLevel)};
    case GenericSortType::HP:
        return {TextHolder::StatusTxt(TextIdStatus::Hp), number(status.Hp())};
    case GenericSortType::SP:
        return {TextHolder::StatusTxt(TextIdStatus::Sp), number(status.Sp())};
    case GenericSortType::PhysicalAttack:
        return {TextHolder::StatusTxt(TextIdStatus::ListPhysicalAttack), number(status.PhysicalAttack())};
    case GenericSortType::PhysicalDefense:
        return {TextHolder::StatusTxt(TextIdStatus::ListPhysicalDefense), number(status.PhysicalDefense())};
    case GenericSortType::AttributeValue:
        return {TextHolder::StatusTxt(TextIdStatus::ElementValue), number(status.ElementPoint1())};
    case GenericSortType::MagicAttack:
        return {TextHolder::StatusTxt(TextIdStatus::MagicATK2), number(status.MagicalAttack())};
    case GenericSortType::MagicDefense:
        return {TextHolder::StatusTxt(TextIdStatus::MagicDEF2), number(status.MagicalDefense())};
    case GenericSortType::LimitBreak:
        // The count's wording comes from the text table, so that text is itself the format string
        // and its placeholder receives the step.
        return {TextHolder::StatusTxt(TextIdStatus::ListLimitBreak),
                Format(TextHolder::StatusTxt(TextIdStatus::ListLimitBreakCount), status.LimitBreakStep())};
    case GenericSortType::TalentValue:
        return {TextHolder::StatusTxt(TextIdStatus::TalentValue), "+0"};
    case GenericSortType::BattlePower:
        return {TextHolder::StatusTxt(TextIdStatus::ListBattlePower), number(status.BattlePower())};
    default:
        return {};
    }
}

/// Opens a record's detail popup by the in-game scene's event, with a wrapper that knows no party units.
template <class TParameter, class TInfo>
void DispatchDetail(InGameScene::Event event, Ptr<TInfo> info, bool showLeftButtons = false) {
    // A new parameter is made for each opening, so nothing set for an earlier popup, such as
    // showLeftButtons, carries over to the next.
    const auto parameter = Make<TParameter>();
    parameter->SetInfo(std::move(info));
    parameter->showLeftButtons = showLeftButtons;
    // Without a scene manager the request is dropped silently and no popup opens.
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, Value(parameter));
}

} // namespace

// Fills the small label and value under a cell for the list's current sort. The fallback is
// applied once only: if defaultSortType were itself one of the four types below, AddInfoOf would
// return two empty strings.
void UIUnitListItemAddInfoText::Setup(const UIGenericStatus& status, int32_t limitLevel, GenericSortType sortType,
                                      GenericSortType defaultSortType) {
    switch (sortType) {
    // These sorts have no case in AddInfoOf, so the cell's own default stands in. A character list
    // sorted by Rare, with Level as its default, shows the level label and a value such as
    // "12/50".
    case GenericSortType::GetOrder:
    case GenericSortType::Rare:
    case GenericSortType::Attribute:
    case GenericSortType::No:
        sortType = defaultSortType;
        break;
    default:
        break;
    }
    const auto [label, value] = AddInfoOf(status, limitLevel, sortType);
    // Both texts are written even when empty, which clears what the cell's previous entry or sort
    // left there.
    if (m_InfoText)
        m_InfoText->SetText(label);
    if (m_InfoValueText)
        m_InfoValueText->SetText(value);
}

void UIUnitListItemBase::WhenCreated() {
    // SetInteractable relies on this lookup: before it has run, or on a cell without a Button,
    // that call does nothing.
    m_Button = GetComponent<Button>();
}

// Looks the component up on first use and caches it, which is why a const method writes the field.
// As long as nothing is found, the next call searches again.
Handle<RectTransform> UIUnitListItemBase::GetRectTransform() const {
    if (!m_RectTransform)
        m_RectTransform = GetComponent<RectTransform>();
    return m_RectTransform;
}

IconLoader& UIUnitListItemBase::Loader() {
    // One loader for the cell's icon, so that a redraw stops the load of the entry shown before.
    if (!m_IconLoader)
        m_IconLoader = Make<IconLoader>(m_Icon);
    return *m_IconLoader;
}

// Opens a set-up and answers whether the caller must draw. False means that the cell already shows
// this index; the caller then returns before touching the picture. The test compares indices, not
// records: if another record now sits at index 5, a cell already at 5 keeps the old picture unless
// isForceSetup is true.
bool UIUnitListItemBase::BeginSetup(int32_t index, OnClickAction onClick, OnLongTapAction onLongTap,
                                    bool isForceSetup) {
    // The callbacks are replaced before the index test, because they may capture a different
    // record or list even when the picture can stay.
    m_onClick = std::move(onClick);
    m_OnLongTap = std::move(onLongTap);
    if (!isForceSetup && index == ScrollElementIndex)
        return false;
    ScrollElementIndex = index;
    // Called only to create the loader if it does not exist yet; the returned reference is not
    // needed here.
    Loader();
    return true;
}

// Covers the icon, the job picture with its frame, and the main frame. The element images are left
// out because SetElemental decides on them by whether there is a sprite.
void UIUnitListItemBase::SetPictureParts(bool isEnabled) {
    if (m_Icon)
        m_Icon->SetEnabled(isEnabled);
    EnableImage(m_Job, isEnabled);
    EnableImage(m_JobFrame, isEnabled);
    EnableImage(m_Frame, isEnabled);
}

// Undoes what ShowRemovalParts switched off, since a reused cell may have shown the removal entry
// last. It enables the job picture without regard to its sprite, so it must run before SetJob,
// which may disable that picture again.
void UIUnitListItemBase::ShowRecordParts() {
    if (m_BG)
        m_BG->Set(true);
    SetPictureParts(true);
    if (m_RemoveItem)
        m_RemoveItem->SetActive(false);
}

// Turns the cell into the entry without a record. The assigned and favourite marks are not touched
// here, so the callers deal with them.
void UIUnitListItemBase::ShowRemovalParts() {
    HideAddInfoText();
    if (m_BG)
        m_BG->Set(false);
    // The load is stopped before the texture is cleared; otherwise a load still running for the
    // previous entry could put its picture back into the emptied icon.
    Loader().Cancel();
    if (m_Icon)
        m_Icon->SetTexture(nullptr);
    SetPictureParts(false);
    if (m_RemoveItem)
        m_RemoveItem->SetActive(true);
    SetStarAndFrame(Rarity::Star0);
    SetElemental(ElementalType::None);
}

void UIUnitListItemBase::HideAddInfoText() {
    if (m_AddInfoText)
        m_AddInfoText->GetSceneObject()->SetActive(false);
}

void UIUnitListItemBase::SetAssigned(bool isAssigned) {
    ShowImage(m_Assigned, isAssigned);
}

void UIUnitListItemBase::SetFavorite(bool isFavorite) {
    ShowImage(m_Favorite, isFavorite);
}

// Only rarities 1 to 4 have sprites; for any other value each sprite is set to null. For rarity 3
// the three frames take index 2 of their sets and the stars take index 3 of theirs.
void UIUnitListItemBase::SetStarAndFrame(Rarity rarity) {
    const int32_t stars = static_cast<int32_t>(rarity);
    const bool hasSprites = stars >= 1 && stars <= 4;
    // The four sets are in step: the n-star sprite of each sits at n - 1, the frame's one further on.
    const auto pick = [&](const auto& set, int32_t index) -> Ptr<Sprite> {
        // The range check comes before the lookup, so a rarity of 0 never asks a set for index -1.
        // A missing set also gives null.
        return hasSprites && set ? set->GetSprite(index) : nullptr;
    };
    if (m_Frame)
        m_Frame->SetSprite(pick(m_ThumbnailFrameSpriteSet, stars - 1));
    if (m_ElementalFrame)
        m_ElementalFrame->SetSprite(pick(m_ThumbnailElementFrameSpriteSet, stars - 1));
    if (m_JobFrame)
        m_JobFrame->SetSprite(pick(m_ThumbnailJobFrameSpriteSet, stars - 1));
    const Ptr<Sprite> star = pick(m_ThumbnailStarSpriteSet, stars);
    // The number of places comes from the cell's own image list. With four images and rarity 2,
    // places 0 and 1 become active with the star sprite, while places 2 and 3 lose their sprite
    // and are deactivated.
    for (std::size_t place = 0; place < m_StarImages.size(); ++place) {
        const Handle<Image>& image = m_StarImages[place];
        if (!image)
            continue;
        const bool shown = static_cast<int32_t>(place) < stars;
        image->SetSprite(shown ? star : nullptr);
        image->GetSceneObject()->SetActive(shown);
    }
}

// The sprite decides visibility: an element for which the set has no sprite, or a cell without a
// set, hides both the picture and its frame. The frame's own sprite depends on rarity and comes
// from SetStarAndFrame.
void UIUnitListItemBase::SetElemental(ElementalType type) {
    const Ptr<Sprite> sprite = m_ElementalSpriteSet ? m_ElementalSpriteSet->Get(type) : nullptr;
    if (m_Elemental) {
        m_Elemental->SetSprite(sprite);
        m_Elemental->SetEnabled(sprite != nullptr);
    }
    EnableImage(m_ElementalFrame, sprite != nullptr);
}

// Enabling is a separate argument because the cells differ: weapon types hide the picture for
// None, while the option monster's role keeps it enabled.
void UIUnitListItemBase::SetJobSprite(const Ptr<Sprite>& sprite, bool isEnabled) {
    if (!m_Job)
        return;
    m_Job->SetSprite(sprite);
    m_Job->SetEnabled(isEnabled);
}

void UIUnitListItemBase::SetIconAlpha(float alpha) {
    if (m_Icon)
        m_Icon->SetAlpha(alpha);
}

void UIUnitListItemBase::SetInteractable(bool interactable) {
    if (m_Button)
        m_Button->SetInteractable(interactable);
}

void UIUnitListItemBase::OnClick() {
    // The index is read at the moment of the click, so a reused cell reports the position it holds
    // now.
    m_onClick(ScrollElementIndex);
}

void UIUnitListItemBase::OnLongTap() {
    m_OnLongTap();
}

// Character

void UICharacterListItem::Setup(const Ptr<UserCharacterInfo>& info, int32_t index, OnClickAction onClick,
                                OnLongTapAction onLongTap, bool isForceSetup) {
    if (info) {
        // The inner Setup treats a null UserCharacter as the removal entry, so a wrapper without a
        // record is handled as well.
        Setup(info->UserCharacter, index, std::move(onClick), std::move(onLongTap), isForceSetup);
        SetAssigned(info->IsAssigned());
    } else {
        SetupCommon(nullptr, index, std::move(onClick), std::move(onLongTap), isForceSetup);
        SetAssigned(false);
    }
}

void UICharacterListItem::Setup(const Ptr<UserCharacterModel>& userCharacter, int32_t index, OnClickAction onClick,
                                OnLongTapAction onLongTap, bool isForceSetup) {
    if (userCharacter) {
        // The pointer is captured by value because the callback can run long after this Setup has
        // returned and its reference parameter is gone. The wrapper for the popup is made only
        // when the callback runs.
        const auto open = [userCharacter] {
            DispatchDetail<DetailPopParameterCharacter>(InGameScene::Event::DetailPopCharacter,
                                                        Make<UserCharacterInfo>(userCharacter));
        };
        // Must come before SetupCommon: the moves in that call hand onClick and onLongTap away, so
        // a later change to them would not reach the cell.
        DefaultToDetail(onClick, onLongTap, open);
        // The local Ptr keeps hold of the master record while SetupCommon works with the raw
        // pointer.
        const Ptr<PlayableCharacterModel> playable = userCharacter->PlayableCharacter();
        SetupCommon(playable.Get(), index, std::move(onClick), std::move(onLongTap), isForceSetup);
    } else {
        SetupCommon(nullptr, index, std::move(onClick), std::move(onLongTap), isForceSetup);
    }
    // Runs outside the gate in SetupCommon, so the favourite mark is hidden even when the cell
    // keeps its picture.
    SetFavorite(false);
}

void UICharacterListItem::Setup(const Ptr<PlayableCharacterModel>& model, int32_t index, OnClickAction onClick,
                                OnLongTapAction onLongTap, bool isForceSetup) {
    SetFavorite(false);
    SetupCommon(model.Get(), index, std::move(onClick), std::move(onLongTap), isForceSetup);
}

// Draws straight from a thumbnail model, past BeginSetup: it redraws on every call and does not
// change ScrollElementIndex, so a click reports the index the cell already had. There is no
// removal entry on this path.
void UICharacterListItem::Setup(const CharacterThumbnailModel& model, OnClickAction onClick, OnLongTapAction onLongTap,
                                bool /*isForceSetup*/) {
    Loader();
    DrawRecord(model.MountType, model.Rarity, model.ElementalType);
    SetIconAlpha(0);
    Loader().Character(model);
    m_onClick = std::move(onClick);
    m_OnLongTap = std::move(onLongTap);
}

void UICharacterListItem::SetupCommon(const PlayableCharacterModel* model, int32_t index, OnClickAction onClick,
                                      OnLongTapAction onLongTap, bool isForceSetup) {
    if (!BeginSetup(index, std::move(onClick), std::move(onLongTap), isForceSetup))
        return;
    // Tested after the gate, so a removal entry already drawn at this index is not drawn again
    // unless forced.
    if (!model) {
        ShowRemovalParts();
        return;
    }
    DrawRecord(model->MountType, model->Rarity, model->ElementalType);
    // The icon still holds the previous entry's texture here. Alpha 0 keeps that old picture from
    // showing inside the new entry's frame while the new icon loads.
    SetIconAlpha(0);
    Loader().Character(model->Character());
}

void UICharacterListItem::DrawRecord(MountType mountType, Rarity rarity, ElementalType element) {
    // Goes first because it enables the job picture, which SetJob then disables for a mount type
    // without a weapon type.
    ShowRecordParts();
    SetJob(mountType);
    SetStarAndFrame(rarity);
    SetElemental(element);
}

// A character's job is pictured by the weapon type its mount type maps to. A mapping to None
// disables the picture but not m_JobFrame.
void UICharacterListItem::SetJob(MountType mountType) {
    const WeaponType weaponType = MountTypeExtension::ToWeaponType(mountType);
    SetJobSprite(m_WeaponSpriteSet ? m_WeaponSpriteSet->Get(weaponType) : nullptr, weaponType != WeaponType::None);
}

void UICharacterListItem::SetTextInfo(const Ptr<UserCharacterInfo>& info, GenericSortType sortType) {
    if (!m_AddInfoText)
        return;
    // Both the wrapper and its record must exist; the removal entry has neither and so hides the
    // text object.
    const bool shown = info && info->UserCharacter;
    m_AddInfoText->GetSceneObject()->SetActive(shown);
    if (shown && info->Status())
        m_AddInfoText->Setup(*info->Status(), info->UserCharacter->LevelLimit(), sortType, GenericSortType::Level);
}

void UICharacterListItem::SetActiveFadeIcon(bool active) {
    if (m_FadeIcon)
        m_FadeIcon->GetSceneObject()->SetActive(active);
}

void UICharacterListItem::SetFadeIconTexture(const Ptr<Texture>& texture) {
    if (m_FadeIcon)
        m_FadeIcon->SetTexture(texture);
}

void UICharacterListItem::StartIconCrossfade(float interval, float duration) {
    StartRoutine(Crossfade(interval, duration));
}

// Alternates the alpha of m_Icon and m_FadeIcon for as long as both handles are valid, and ends
// once either is gone. With an interval of 2 and a duration of 0.5, it holds for two seconds,
// fades for half a second, swaps roles and starts again.
Routine UICharacterListItem::Crossfade(float interval, float duration) {
    const std::array<Handle<RawImage>, 2> images{m_Icon, m_FadeIcon};
    // The image to fade in next. Starting at 1 makes the first fade bring in m_FadeIcon while
    // m_Icon, at 0, fades out.
    std::size_t shown = 1;
    float waited = 0;
    float faded = 0;
    while (images[0] && images[1]) {
        if (waited < interval) {
            waited += Clock::DeltaTime();
        } else if (faded < duration) {
            faded += Clock::DeltaTime();
            // The last step usually overshoots the duration, so the ratio is capped: 0.52 of 0.5
            // seconds gives 1, not 1.04. A duration of 0 never enters this branch, so there is no
            // division by zero.
            const float alpha = std::min(faded / duration, 1.0f);
            images[shown]->SetAlpha(alpha);
            images[1 - shown]->SetAlpha(1 - alpha);
        } else {
            waited = 0;
            faded = 0;
            shown = 1 - shown;
        }
        co_await NextFrame();
    }
}

// Weapon

void UIWeaponListItem::Setup(const Ptr<WeaponInfo>& info, int32_t index, OnClickAction onClick,
                             OnLongTapAction onLongTap, bool isForceSetup) {
    if (info) {
        Setup(info->UserWeapon, index, std::move(onClick), std::move(onLongTap), isForceSetup);
        SetAssigned(info->IsAssigned());
    } else {
        SetupCommon(nullptr, index, std::move(onClick), std::move(onLongTap), isForceSetup);
        SetAssigned(false);
    }
}

void UIWeaponListItem::Setup(const Ptr<UserWeaponModel>& userWeapon, int32_t index, OnClickAction onClick,
                             OnLongTapAction onLongTap, bool isForceSetup) {
    if (userWeapon) {
        const auto open = [userWeapon] {
            // DispatchDetail deduces its info type from this argument, so the explicit conversion
            // makes it the interface instead of WeaponInfo.
            DispatchDetail<DetailPopParameterWeapon>(InGameScene::Event::DetailPopWeapon,
                                                     Ptr<IHasWeaponDetail>(Make<WeaponInfo>(userWeapon)));
        };
        DefaultToDetail(onClick, onLongTap, open);
        // Even if Weapon() returns a temporary Ptr, it lasts until this whole call has ended, so
        // the raw pointer stays valid inside SetupCommon.
        SetupCommon(userWeapon->Weapon().Get(), index, std::move(onClick), std::move(onLongTap), isForceSetup);
        // Set after the gate, so a changed favourite shows on the next Setup without a forced
        // redraw.
        SetFavorite(userWeapon->IsFavorite);
    } else {
        SetupCommon(nullptr, index, std::move(onClick), std::move(onLongTap), isForceSetup);
        SetFavorite(false);
    }
}

void UIWeaponListItem::Setup(const Ptr<WeaponModel>& model, int32_t index, OnClickAction onClick,
                             OnLongTapAction onLongTap, bool isForceSetup) {
    SetFavorite(false);
    SetupCommon(model.Get(), index, std::move(onClick), std::move(onLongTap), isForceSetup);
}

void UIWeaponListItem::SetupCommon(const WeaponModel* model, int32_t index, OnClickAction onClick,
                                   OnLongTapAction onLongTap, bool isForceSetup) {
    if (!BeginSetup(index, std::move(onClick), std::move(onLongTap), isForceSetup))
        return;
    if (!model) {
        ShowRemovalParts();
        return;
    }
    // Must precede SetJob, which may switch off the job picture that this call enables.
    ShowRecordParts();
    SetJob(model->WeaponType);
    SetStarAndFrame(model->Rarity);
    SetElemental(model->ElementalType);
    SetIconAlpha(0);
    Loader().Weapon(*model);
}

void UIWeaponListItem::SetJob(WeaponType weaponType) {
    SetJobSprite(m_WeaponSpriteSet ? m_WeaponSpriteSet->Get(weaponType) : nullptr, weaponType != WeaponType::None);
}

void UIWeaponListItem::SetTextInfo(const Ptr<WeaponInfo>& /*info*/, GenericSortType /*sortType*/) {
    // Weapon cells show no sort value, whatever the sort; hiding the object also covers a text
    // left active in the cell.
    HideAddInfoText();
}

// Accessory

void UIAccessoryListItem::Setup(const Ptr<AccessoryInfo>& info, int32_t index, OnClickAction onClick,
                                OnLongTapAction onLongTap, bool isForceSetup) {
    if (info) {
        Setup(info->UserAccessory, index, std::move(onClick), std::move(onLongTap), isForceSetup);
        SetAssigned(info->IsAssigned());
    } else {
        SetupCommon(nullptr, index, std::move(onClick), std::move(onLongTap), isForceSetup);
        SetAssigned(false);
    }
}

void UIAccessoryListItem::Setup(const Ptr<UserAccessoryModel>& userAccessory, int32_t index, OnClickAction onClick,
                                OnLongTapAction onLongTap, bool isForceSetup) {
    if (userAccessory) {
        const auto open = [userAccessory] {
            DispatchDetail<DetailPopParameterAccessory>(InGameScene::Event::DetailPopAccessory,
                                                        Ptr<IHasAccessoryDetail>(Make<AccessoryInfo>(userAccessory)));
        };
        DefaultToDetail(onClick, onLongTap, open);
        SetupCommon(userAccessory->Accessory().Get(), index, std::move(onClick), std::move(onLongTap), isForceSetup);
        SetFavorite(userAccessory->IsFavorite);
    } else {
        SetupCommon(nullptr, index, std::move(onClick), std::move(onLongTap), isForceSetup);
        SetFavorite(false);
    }
}

void UIAccessoryListItem::Setup(const Ptr<AccessoryModel>& model, int32_t index, OnClickAction onClick,
                                OnLongTapAction onLongTap, bool isForceSetup) {
    SetFavorite(false);
    SetupCommon(model.Get(), index, std::move(onClick), std::move(onLongTap), isForceSetup);
}

void UIAccessoryListItem::SetupCommon(const AccessoryModel* model, int32_t index, OnClickAction onClick,
                                      OnLongTapAction onLongTap, bool isForceSetup) {
    if (!BeginSetup(index, std::move(onClick), std::move(onLongTap), isForceSetup))
        return;
    if (!model) {
        ShowRemovalParts();
        return;
    }
    ShowRecordParts();
    SetStarAndFrame(model->Rarity);
    SetIconAlpha(0);
    Loader().Accessory(*model);
}

void UIAccessoryListItem::SetTextInfo(const Ptr<AccessoryInfo>& info, GenericSortType sortType) {
    if (!m_AddInfoText)
        return;
    const bool shown = info && info->UserAccessory;
    m_AddInfoText->GetSceneObject()->SetActive(shown);
    // Only a Level sort reads the limit, and the fallback for sorts without a value is
    // BattlePower, so -1 merely fills the argument.
    if (shown && info->Status())
        m_AddInfoText->Setup(*info->Status(), -1, sortType, GenericSortType::BattlePower);
}

// Mount monster

void UIMountMonsterListItem::Setup(const Ptr<MountMonsterInfo>& info, int32_t index, OnClickAction onClick,
                                   OnLongTapAction onLongTap, bool isForceSetup) {
    if (info) {
        Setup(info->UserMountMonster, index, std::move(onClick), std::move(onLongTap), isForceSetup);
        SetAssigned(info->IsAssigned());
    } else {
        SetupCommon(nullptr, index, std::move(onClick), std::move(onLongTap), isForceSetup);
        SetAssigned(false);
    }
}

void UIMountMonsterListItem::Setup(const Ptr<UserMountMonsterModel>& userMountMonster, int32_t index,
                                   OnClickAction onClick, OnLongTapAction onLongTap, bool isForceSetup) {
    if (userMountMonster) {
        const auto open = [userMountMonster](bool showLeftButtons) {
            DispatchDetail<DetailPopParameterMountMonster>(InGameScene::Event::DetailPopMountMonster,
                                                           Make<MountMonsterInfo>(userMountMonster), showLeftButtons);
        };
        // Unlike the other cells, this one passes two openers, which differ only in
        // showLeftButtons. Each copies open, and with it the captured record, because open is
        // local to this block.
        DefaultToDetail(onClick, onLongTap, [open] { open(false); }, [open] { open(true); });
        SetupCommon(userMountMonster->MountMonster().Get(), index, std::move(onClick), std::move(onLongTap),
                    isForceSetup);
        SetFavorite(userMountMonster->IsFavorite);
    } else {
        SetupCommon(nullptr, index, std::move(onClick), std::move(onLongTap), isForceSetup);
    }
}

void UIMountMonsterListItem::Setup(const Ptr<MountMonsterModel>& model, int32_t index, OnClickAction onClick,
                                   OnLongTapAction onLongTap, bool isForceSetup) {
    SetupCommon(model.Get(), index, std::move(onClick), std::move(onLongTap), isForceSetup);
}

void UIMountMonsterListItem::SetupCommon(const MountMonsterModel* model, int32_t index, OnClickAction onClick,
                                         OnLongTapAction onLongTap, bool isForceSetup) {
    if (!BeginSetup(index, std::move(onClick), std::move(onLongTap), isForceSetup))
        return;
    if (!model) {
        ShowRemovalParts();
        // Done here because the null branches of the overloads above pass null on without touching
        // the favourite mark.
        SetFavorite(false);
        return;
    }
    ShowRecordParts();
    SetJob(model->MountType);
    SetElemental(model->ElementalType);
    SetIconAlpha(0);
    Loader().MountMonster(*model);
}

void UIMountMonsterListItem::SetJob(MountType mountType) {
    const WeaponType weaponType = MountTypeExtension::ToWeaponType(mountType);
    SetJobSprite(m_WeaponSpriteSet ? m_WeaponSpriteSet->Get(weaponType) : nullptr, weaponType != WeaponType::None);
}

void UIMountMonsterListItem::SetTextInfo(const Ptr<MountMonsterInfo>& /*info*/, GenericSortType /*sortType*/) {
    HideAddInfoText();
}

// Option monster

void UIOptionMonsterListItem::WhenStarted() {
    // A set-up made while the cell was inactive only stored m_IsAnimationPlaying; the effect is
    // brought in line with it here, when the cell starts.
    ApplyRareEffect();
}

void UIOptionMonsterListItem::Setup(const Ptr<OptionMonsterInfo>& info, int32_t index, OnClickAction onClick,
                                    OnLongTapAction onLongTap, bool isForceSetup) {
    if (info) {
        Setup(info->UserOptionMonster, index, std::move(onClick), std::move(onLongTap), isForceSetup);
        SetAssigned(info->IsAssigned());
    } else {
        SetupCommon(nullptr, index, std::move(onClick), std::move(onLongTap), isForceSetup);
        SetAssigned(false);
    }
}

void UIOptionMonsterListItem::Setup(const Ptr<UserOptionMonsterModel>& userOptionMonster, int32_t index,
                                    OnClickAction onClick, OnLongTapAction onLongTap, bool isForceSetup) {
    if (userOptionMonster) {
        const auto open = [userOptionMonster] {
            DispatchDetail<DetailPopParameterOptionMonster>(
                InGameScene::Event::DetailPopOptionMonster,
                Ptr<IHasOptionMonsterDetail>(Make<OptionMonsterInfo>(userOptionMonster)));
        };
        DefaultToDetail(onClick, onLongTap, open);
        SetupCommon(userOptionMonster->OptionMonster().Get(), index, std::move(onClick), std::move(onLongTap),
                    isForceSetup);
        SetFavorite(userOptionMonster->IsFavorite);
    } else {
        SetupCommon(nullptr, index, std::move(onClick), std::move(onLongTap), isForceSetup);
    }
}

void UIOptionMonsterListItem::Setup(const Ptr<OptionMonsterModel>& model, int32_t index, OnClickAction onClick,
                                    OnLongTapAction onLongTap, bool isForceSetup) {
    SetupCommon(model.Get(), index, std::move(onClick), std::move(onLongTap), isForceSetup);
}

void UIOptionMonsterListItem::SetupCommon(const OptionMonsterModel* model, int32_t index, OnClickAction onClick,
                                          OnLongTapAction onLongTap, bool isForceSetup) {
    if (!BeginSetup(index, std::move(onClick), std::move(onLongTap), isForceSetup))
        return;
    if (!model) {
        ShowRemovalParts();
        SetFavorite(false);
        // Cleared so that ApplyRareEffect ends an effect the cell's previous entry may have left
        // running.
        m_IsAnimationPlaying = false;
    } else {
        // Like the other cells, a reused cell that last showed the removal entry shows its background again.
        ShowRecordParts();
        SetJob(model->Role);
        SetElemental(model->ElementalType);
        const Ptr<MonsterModel> monster = model->Monster();
        // An option monster without a monster record counts as not rare.
        m_IsAnimationPlaying = monster && monster->Category == MonsterCategory::Rare;
        SetIconAlpha(0);
        Loader().OptionMonster(*model);
    }
    // Reached by both branches above, so a removal entry also updates the effect. An inactive cell
    // leaves the animation controller alone.
    if (GetSceneObject()->IsActiveInHierarchy())
        ApplyRareEffect();
}

void UIOptionMonsterListItem::SetJob(OptionMonsterRole role) {
    // The role picture stays enabled whatever the role.
    SetJobSprite(m_OptionMonsterRoleSpriteSet ? m_OptionMonsterRoleSpriteSet->Get(role) : nullptr, true);
}

// Brings the controller in line with the stored flag. The else branch matters for reused cells:
// without it, a common monster would inherit the rare effect of the entry shown before.
void UIOptionMonsterListItem::ApplyRareEffect() {
    if (!m_RareEffectAnimCtrl)
        return;
    if (m_IsAnimationPlaying)
        m_RareEffectAnimCtrl->Play(RARE_ANIMATION);
    else
        m_RareEffectAnimCtrl->ImmediateEnd(RARE_ANIMATION);
}

} // namespace Velk
