/*
 * Draws one entry of a give-up list and, for a selectable entry, redraws it when its info changes.
 * Setup either draws once or binds two handlers to the info's onValueChanged, then draws and
 * copies the selection by hand. Drawing goes by the info's dynamic type and keeps an order:
 * picture and badges, then the text, then the cover, since the text step looks at what is already
 * written.
 */
#include "outgame/farm/FarmAssignedStatus.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

// Entries of the lists that things are given up from: selling, consuming, discarding.

void ThumbnailViewModel::Setup(const Ptr<ProvidableItemInfo>& info, bool selectable) {
    Model = info;
    // Without selection no handler is added, so later changes of the info do not redraw the entry
    // from here, and the selection fields are not written.
    if (!selectable) {
        SetupProvidableItemInfoIcon(info);
        return;
    }
    ModelBind(
        info,
        [this](const Ptr<ProvidableItemInfo>& bound) {
            bound->onValueChanged.Add(this, &ThumbnailViewModel::SetupProvidableItemInfoIcon);
            bound->onValueChanged.Add(this, &ThumbnailViewModel::OnSelect);
        },
        [this](const Ptr<ProvidableItemInfo>& bound) {
            // Mirrors the two Add calls above; a handler added there needs its Remove here, or it
            // stays registered on the info.
            bound->onValueChanged.Remove(this, &ThumbnailViewModel::SetupProvidableItemInfoIcon);
            bound->onValueChanged.Remove(this, &ThumbnailViewModel::OnSelect);
        });
    // The callbacks above only add and remove handlers, so the first drawing and selection state
    // are set here.
    SetupProvidableItemInfoIcon(info);
    OnSelect(info);
}

void ThumbnailViewModel::SetupProvidableItemInfoIcon(const Ptr<ProvidableItemInfo>& info) {
    // The picture. Units and equipment draw their owned record without a text, so that a sort key written under the
    // picture stays when the entry is drawn again.
    bool drawn = true;
    // The first matching type wins, and the general count interface is tested last. A null info
    // matches nothing and ends as the empty frame.
    if (const auto* character = dynamic_cast<const ProvidableCharacterInfo*>(info.Get())) {
        if (character->Info() && character->Info()->UserCharacter)
            SetupUserItemThumbnail(character->Info()->UserCharacter);
    } else if (const auto* mount = dynamic_cast<const ProvidableMountMonsterInfo*>(info.Get())) {
        if (mount->Info() && mount->Info()->UserMountMonster)
            SetupUserItemThumbnail(mount->Info()->UserMountMonster);
    } else if (const auto* option = dynamic_cast<const ProvidableOptionMonsterInfo*>(info.Get())) {
        if (option->Info() && option->Info()->UserOptionMonster)
            SetupUserItemThumbnail(option->Info()->UserOptionMonster);
    } else if (const auto* weapon = dynamic_cast<const ProvidableWeaponInfo*>(info.Get())) {
        if (weapon->Info() && weapon->Info()->UserWeapon)
            SetupUserItemThumbnail(weapon->Info()->UserWeapon);
        SetAssignedBadge(info->AssignType());
    } else if (const auto* accessory = dynamic_cast<const ProvidableAccessoryInfo*>(info.Get())) {
        if (accessory->Info() && accessory->Info()->UserAccessory)
            SetupUserItemThumbnail(accessory->Info()->UserAccessory);
        SetAssignedBadge(info->AssignType());
    } else if (const auto* material = dynamic_cast<const ProvidableMaterialInfo*>(info.Get())) {
        SetupUserItemThumbnail(*material->UserMaterial());
    } else if (dynamic_cast<const IHasGetItemModelCount*>(info.Get())) {
        info->SetupThumbnail(*this);
    } else {
        drawn = false;
    }
    if (!drawn) {
        SetupThumbnail(AssetPath::AssetPathData{}, Rarity::Star0, ThumbnailFrameType::Empty, std::nullopt, std::nullopt,
                       ThumbnailLimitBreakType::None);
    } else if (const Ptr<FarmAssignedStatus> farm = info->GetFarmAssignedStatus()) {
        SetAssignedBadge(Ptr<Object>(farm));
    }

    // The count of a stack, red once the bag is over its capacity.
    if (const auto* stack = dynamic_cast<const IHasGetItemModelCount*>(info.Get())) {
        const auto* capacity = dynamic_cast<const IHasCapacityItemModelCount*>(info.Get());
        SetAdditonalText(std::to_string(stack->Count()), false, !capacity || !capacity->IsCapacityOver());
    }
    // Runs after the count, so a stack keeps its number and a unit keeps its sort key; only an
    // entry still without text gets the placeholder.
    if (!AdditionalInfo() || AdditionalInfo()->Text().empty())
        SetText(ADDITIONAL_INFO_EMPTY);

    // The cover: without a reason it lies under the badges.
    if (info && info->IsOverlay()) {
        const std::string text = info->OverlayText();
        if (text.empty())
            SetUnderBadgeOverlay(true, false);
        else
            SetDefaultOverlay(true, text, false);
    } else {
        // Entries are drawn repeatedly, so a cover from an earlier drawing has to be taken off.
        HideOverlay();
    }
}

void ThumbnailViewModel::OnSelect(const Ptr<ProvidableItemInfo>& info) {
    m_IsSelect.Set(info->IsSelect);
    m_SelectCount.Set(info->SelectIndex);
}

} // namespace Velk
