/*
 * Draws a general item as a list cell inside a thumbnail, and fills a popup with details of an
 * item, enemy or monster. `SetupIcon` has `CreateThumbnail` choose the cell template by kind,
 * replace the former cell and fill the new one; then it sets the count, the toggle and the detail
 * indicator. The popup's `Setup` forms first place it through `SetupCommon` and then write the
 * name and picture. References to widgets are optional throughout, so a layout may leave some out.
 */
#include "outgame/thumbnails/ThumbnailIcons.h"

#include "app/systemui/UIManager.h"
#include "app/widgets/toggles/UIToggles.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "engine/core/format/Format.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/lists/cells/UIMaterialListItem.h"
#include "outgame/lists/cells/UnitListItems.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "outgame/thumbnails/IconLoader.h"
#include "outgame/thumbnails/ThumbnailDetailIndicator.h"
#include "outgame/thumbnails/UIGeneralItemIcon.h"

namespace Velk {

VELK_REGISTER(UIThumbnailIcon) {
    VELK_FIELDS(m_Toggle, m_ThumbnailRoot, m_WeaponListItem, m_AccessoryListItem, m_MountMonsterListItem,
                m_OptionMonsterListItem, m_MaterialListItem, m_CharacterListItem, m_CountText, m_CountFormat,
                m_DetailIndicator);
}

VELK_REGISTER(UIThumbnailIconDetailPopup) {
    VELK_FIELDS(m_PopupRoot, m_NameText, m_Icon, m_ItemIcon, m_PossessionText, m_PossessionRoot);
}

namespace {

/// A cell drawn once, whatever index it stood at.
constexpr int32_t SINGLE_INDEX = 0;
constexpr bool FORCED = true;

/// Sets up the cell component on a new thumbnail with a record, when both are there.
template <class TCell, class TRecord, class... Rest>
void SetupCell(const Handle<SceneObject>& thumbnail, const TRecord& record, Rest&&... rest) {
    // A null thumbnail means that the template was not set. Without a record the new cell stays as
    // its template looks, and the caller still returns it.
    const Handle<TCell> cell = thumbnail ? thumbnail->GetComponent<TCell>() : nullptr;
    if (cell && record)
        cell->Setup(record, std::forward<Rest>(rest)...);
}

/// The material cell's set-ups take the record itself.
template <class TRecord>
Handle<SceneObject> SetupMaterialCell(const Handle<SceneObject>& thumbnail, const Ptr<TRecord>& record) {
    // The thumbnail is returned even if the cell or the record is missing, so `SetupIcon` treats
    // the item as shown whenever the template exists.
    const Handle<UIMaterialListItem> cell = thumbnail ? thumbnail->GetComponent<UIMaterialListItem>() : nullptr;
    if (cell && record)
        cell->Setup(*record, SINGLE_INDEX, {}, {}, FORCED);
    return thumbnail;
}

} // namespace

Handle<RectTransform> UIThumbnailIcon::GetRectTransform() const {
    // Looked up on the first call and kept for later ones.
    if (!m_RectTransform)
        m_RectTransform = GetComponent<RectTransform>();
    return m_RectTransform;
}

// The old cell goes at once, before the new one is created, so the two never stand under the root
// together. It goes even when there is no template, and null then tells the caller that nothing is
// shown.
Handle<SceneObject> UIThumbnailIcon::InstantiateThumbnail(const Handle<SceneObject>& original) {
    if (m_Thumbnail)
        DestroyImmediately(std::exchange(m_Thumbnail, nullptr));
    if (!original)
        return nullptr;
    m_Thumbnail = Instantiate(original, m_ThumbnailRoot);
    // A copy takes over the active state of its template, so it is switched on in case the
    // template is kept inactive.
    m_Thumbnail->SetActive(true);
    return m_Thumbnail;
}

// The result is null for a kind without a case or without a template. `showsCount` is written on
// every path: true for experience, money, gold, devil stones and utility tickets, false for the
// rest, materials included.
Handle<SceneObject> UIThumbnailIcon::CreateThumbnail(const GeneralItemModel& item, bool& showsCount) {
    using Type = GeneralItemType;
    showsCount = false;
    switch (item.Type) {
    case Type::Weapon: {
        const auto thumbnail = InstantiateThumbnail(m_WeaponListItem);
        // The click and long tap actions are empty, since this cell is only a picture inside the
        // thumbnail. The other unit and equipment kinds below do the same.
        SetupCell<UIWeaponListItem>(thumbnail, item.GetWeapon(), SINGLE_INDEX, UIWeaponListItem::OnClickAction{},
                                    UIWeaponListItem::OnLongTapAction{}, FORCED);
        return thumbnail;
    }
    case Type::Accessory: {
        const auto thumbnail = InstantiateThumbnail(m_AccessoryListItem);
        SetupCell<UIAccessoryListItem>(thumbnail, item.GetAccessory(), SINGLE_INDEX,
                                       UIAccessoryListItem::OnClickAction{}, UIAccessoryListItem::OnLongTapAction{},
                                       FORCED);
        return thumbnail;
    }
    case Type::CharacterExp:
    case Type::Money:
    case Type::Gold: {
        showsCount = true;
        const auto thumbnail = InstantiateThumbnail(m_MaterialListItem);
        // These kinds have no record, so the cell gets the type itself, and `SetupCell`, which
        // needs a record, does not fit.
        if (const auto cell = thumbnail ? thumbnail->GetComponent<UIMaterialListItem>() : nullptr)
            cell->SetupSymbol(item.Type, SINGLE_INDEX, {}, {}, FORCED);
        return thumbnail;
    }
    case Type::MountMonster: {
        const auto thumbnail = InstantiateThumbnail(m_MountMonsterListItem);
        SetupCell<UIMountMonsterListItem>(thumbnail, item.GetMountMonster(), SINGLE_INDEX,
                                          UIMountMonsterListItem::OnClickAction{},
                                          UIMountMonsterListItem::OnLongTapAction{}, FORCED);
        return thumbnail;
    }
    case Type::OptionMonster: {
        const auto thumbnail = InstantiateThumbnail(m_OptionMonsterListItem);
        SetupCell<UIOptionMonsterListItem>(thumbnail, item.GetOptionMonster(), SINGLE_INDEX,
                                           UIOptionMonsterListItem::OnClickAction{},
                                           UIOptionMonsterListItem::OnLongTapAction{}, FORCED);
        return thumbnail;
    }
    case Type::DevilStone:
        showsCount = true;
        return SetupMaterialCell(InstantiateThumbnail(m_MaterialListItem), item.GetDevilStone());
    case Type::Material:
        return SetupMaterialCell(InstantiateThumbnail(m_MaterialListItem), item.GetMaterial());
    case Type::LimitBreakMaterial:
        return SetupMaterialCell(InstantiateThumbnail(m_MaterialListItem), item.GetLimitBreakMaterial());
    case Type::UpgradeMaterial:
        return SetupMaterialCell(InstantiateThumbnail(m_MaterialListItem), item.GetUpgradeMaterial());
    case Type::UtilityTicket:
        showsCount = true;
        return SetupMaterialCell(InstantiateThumbnail(m_MaterialListItem), item.GetUtilityTicket());
    case Type::PlayableCharacter: {
        const auto thumbnail = InstantiateThumbnail(m_CharacterListItem);
        SetupCell<UICharacterListItem>(thumbnail, item.GetPlayableCharacter(), SINGLE_INDEX,
                                       UICharacterListItem::OnClickAction{}, UICharacterListItem::OnLongTapAction{},
                                       FORCED);
        return thumbnail;
    }
    // `MountMonsterEgg` and `QuestOnlyItem` end here too: `IconLoader` has icons for them, but
    // there is no cell for them.
    default:
        return nullptr;
    }
}

void UIThumbnailIcon::SetupIcon(const GeneralItemModel& item) {
    bool showsCount = false;
    // The toggle goes on only when a cell exists. The count is written before that, so it is
    // already right when the toggle switches.
    if (!CreateThumbnail(item, showsCount)) {
        if (m_Toggle)
            m_Toggle->Set(false);
        return;
    }
    ShowCount(item, showsCount);
    if (m_Toggle)
        m_Toggle->Set(true);
    // This form of `Setup` does not connect a button; the popup opens only when something calls
    // `ShowDetail` on the indicator.
    if (m_DetailIndicator)
        m_DetailIndicator->Setup(item);
}

// The number is the item's own `Count`. With a count of 5, a format of "x{0}" gives "x5" and an
// empty format gives "5". The text is written even while it is disabled.
void UIThumbnailIcon::ShowCount(const GeneralItemModel& item, bool showsCount) {
    if (!m_CountText)
        return;
    m_CountText->SetEnabled(showsCount);
    m_CountText->SetText(m_CountFormat.empty() ? std::to_string(item.Count) : Format(m_CountFormat, item.Count));
}

void UIThumbnailIcon::SetupEmpty() {
    if (m_Toggle)
        m_Toggle->Set(false);
    if (m_DetailIndicator)
        m_DetailIndicator->SetupEmpty();
}

void UIThumbnailIconDetailPopup::WhenCreated() {
    m_RectTransform = GetComponent<RectTransform>();
}

// Works in world space, so the thumbnail's half size is multiplied by the UI root's scale, or by
// one without a root. Size 100 by 80, scale 1 and root scale 0.01 give offsets 0.5 and 0.4: a
// thumbnail at (-2, 1) puts the popup at (-1.5, 1.4), one at (2, 1) at (1.5, 1.4). False means
// that there was no thumbnail to place it by.
bool UIThumbnailIconDetailPopup::SetupCommon(const RectTransform* thumbnail) {
    if (!thumbnail)
        return false;
    Vector3 rootScale = Vector3::One();
    if (UIManager::IsValid() && UIManager::I()->SceneUIRoot())
        rootScale = UIManager::I()->SceneUIRoot()->LocalScale();
    const Vector2 size = thumbnail->Size();
    float x = thumbnail->LocalScale().x * size.x * 0.5f * rootScale.x;
    const float y = thumbnail->LocalScale().y * size.y * 0.5f * rootScale.y;
    const Vector3 at = thumbnail->Position();
    // World x 0 counts as the middle here. Right of it the pivot moves to the popup's lower right
    // corner, so that it extends left from the thumbnail's left edge.
    if (at.x > 0) {
        if (m_PopupRoot)
            m_PopupRoot->SetPivot({1, 0});
        x = -x;
    }
    if (m_RectTransform)
        m_RectTransform->SetPosition({at.x + x, at.y + y, 0});
    return true;
}

// Placing comes first, so a null item still moves the popup but leaves its contents as they were.
void UIThumbnailIconDetailPopup::Setup(const GeneralItemModel* item, const RectTransform* thumbnail) {
    if (!SetupCommon(thumbnail) || !item)
        return;
    if (m_NameText)
        m_NameText->SetText(GeneralItemModelExtensions::GetName(*item));
    if (m_ItemIcon)
        m_ItemIcon->Load(*item);
    // The number shown is the `Count` carried by the item, not the result of
    // `GeneralItemModelExtensions::Possession`.
    if (m_PossessionText)
        m_PossessionText->SetText(std::to_string(item->Count));
}

// Both pointers may be null: without a thumbnail nothing happens, and without an enemy the popup
// is only moved.
void UIThumbnailIconDetailPopup::Setup(const EnemyThumbnailModel* enemy, const RectTransform* thumbnail) {
    if (SetupCommon(thumbnail) && enemy)
        ShowMonster(enemy->Name, enemy->IconId);
}

void UIThumbnailIconDetailPopup::Setup(const MonsterThumbnailModel* monster, const RectTransform* thumbnail) {
    if (SetupCommon(thumbnail) && monster)
        ShowMonster(monster->Name, monster->IconId);
}

void UIThumbnailIconDetailPopup::ShowMonster(const std::string& name, int32_t iconId) {
    if (m_NameText)
        m_NameText->SetText(name);
    if (m_Icon) {
        // The loader is made on first use and kept, so the next monster's load can cancel the one
        // before it.
        if (!m_IconLoader)
            m_IconLoader = Make<IconLoader>(m_Icon);
        m_IconLoader->Monster(iconId);
    }
    // An enemy or monster thumbnail has no owned amount to show, so that part is hidden.
    if (m_PossessionRoot)
        m_PossessionRoot->SetActive(false);
}

} // namespace Velk
