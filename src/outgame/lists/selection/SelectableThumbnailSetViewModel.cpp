/*
 * Each Setup first ties the view model to its entry through Follow, then builds the two thumbnails
 * and stores a detail parameter made from the pair's first piece. From then on the entry's
 * selection event drives the mark. LongTap reads the stored parameter back, and its concrete type
 * decides which popup event goes to the scene manager.
 */
#include "outgame/lists/selection/SelectableThumbnailSetViewModel.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/details/DetailPopParameter.h"

namespace Velk {

VELK_REGISTER(SelectableThumbnailSetViewModel) {}

namespace {

using AdditionalInfoType = ThumbnailViewModel::AdditionalInfoType;

Ptr<ThumbnailViewModel> WeaponThumbnail(const Ptr<WeaponInfo>& info) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    // Missing info, or info without a user record, counts as level 0; the info itself is passed on
    // to the thumbnail either way.
    const int32_t level = info && info->UserWeapon ? info->UserWeapon->Level : 0;
    thumbnail->Setup(info, ThumbnailViewModel::CreateAdditionalInfoText(AdditionalInfoType::Level, level));
    return thumbnail;
}

Ptr<ThumbnailViewModel> AccessoryThumbnail(const Ptr<AccessoryInfo>& info) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    const int32_t level = info && info->UserAccessory ? info->UserAccessory->Level : 0;
    thumbnail->Setup(info, ThumbnailViewModel::CreateAdditionalInfoText(AdditionalInfoType::Level, level));
    return thumbnail;
}

} // namespace

// Both Setup overloads start here. The entry must not be null, since its selection state is read
// without a check.
void SelectableThumbnailSetViewModel::Follow(const Ptr<SelectableItemBase>& entry) {
    Model = entry;
    ModelBind(
        entry,
        [this](const Ptr<SelectableItemBase>& bound) {
            bound->OnSelectChanged.Add(this, &SelectableThumbnailSetViewModel::OnSelectChanged);
        },
        [this](const Ptr<SelectableItemBase>& bound) {
            bound->OnSelectChanged.Remove(this, &SelectableThumbnailSetViewModel::OnSelectChanged);
        });
    // The handler runs only when the event fires, so the starting state is copied here; an entry
    // already selected would otherwise show no mark.
    m_IsSelected.Set(entry->Selected());
}

void SelectableThumbnailSetViewModel::Setup(const Ptr<SelectableItem<EquipmentPair<WeaponInfo>>>& entry) {
    Follow(entry);
    const auto& pair = entry->Model;
    m_ThumbnailLeft.Set(WeaponThumbnail(pair->First));
    m_ThumbnailRight.Set(WeaponThumbnail(pair->Second));
    const auto detail = Make<DetailPopParameterWeapon>();
    detail->SetInfo(pair->First);
    // Held as a plain Object so that one field serves both kinds of equipment; LongTap recovers
    // the type by casting.
    m_DetailParam = detail;
}

void SelectableThumbnailSetViewModel::Setup(const Ptr<SelectableItem<EquipmentPair<AccessoryInfo>>>& entry) {
    Follow(entry);
    const auto& pair = entry->Model;
    m_ThumbnailLeft.Set(AccessoryThumbnail(pair->First));
    m_ThumbnailRight.Set(AccessoryThumbnail(pair->Second));
    const auto detail = Make<DetailPopParameterAccessory>();
    detail->SetInfo(pair->First);
    m_DetailParam = detail;
}

void SelectableThumbnailSetViewModel::LongTap(const Ptr<Object>& /*viewModel*/) {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    if (!scenes)
        return;
    if (const auto weapon = m_DetailParam.As<DetailPopParameterWeapon>())
        scenes->Dispatch(InGameScene::Event::DetailPopWeapon, Value(weapon));
    else if (const auto accessory = m_DetailParam.As<DetailPopParameterAccessory>())
        scenes->Dispatch(InGameScene::Event::DetailPopAccessory, Value(accessory));
}

} // namespace Velk
