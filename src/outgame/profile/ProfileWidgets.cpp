/*
 * Carries play records and party units into what the profile shows. A group's records go into a
 * bound property, and the binder passes a changed list to the list component found beside it,
 * which builds one line per record. A party unit is spread over one view model per slot and a
 * status view model, made once in the constructor and refilled in place by Setup.
 */
#include "outgame/profile/ProfileWidgets.h"

#include "data/account/ProgressRecords.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/status/GenericStatusViewModel.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {

VELK_REGISTER(ProfileRecordListItem) {
    VELK_FIELDS(m_Title, m_Record);
}
VELK_REGISTER(ProfileRecordList) {
    VELK_FIELDS(m_ListItem, m_LayoutGroup);
}
VELK_REGISTER(ProfileRecordListBinder) {}

void ProfileRecordListViewModel::Setup(const Ptr<PlayRecordGroupModel>& group) {
    m_Title.Set(group->Title);
    m_RecordList.Set(PlayRecords(group->Records.begin(), group->Records.end()));
}

void ProfileRecordListItem::Setup(const std::string& title, const std::string& record) {
    if (m_Title)
        m_Title->SetText(title);
    if (m_Record)
        m_Record->SetText(record);
}

void ProfileRecordList::Setup(const PlayRecords& records) {
    // Lines exist already, so the records are not read. Switching the group off and on makes it
    // lay out its children again, and leaves it enabled whatever it was before.
    if (!m_Items.empty()) {
        if (m_LayoutGroup) {
            m_LayoutGroup->SetEnabled(false);
            m_LayoutGroup->SetEnabled(true);
        }
        return;
    }
    // m_Items stays empty here, as it does after an empty list, so a later call can still build
    // the lines.
    if (!m_ListItem)
        return;
    for (const Ptr<PlayRecordModel>& record : records) {
        const Handle<ProfileRecordListItem> item = Instantiate(m_ListItem, GetTransform());
        // Turned on explicitly, so that the line shows even if the template is kept inactive.
        item->GetSceneObject()->SetActive(true);
        item->Setup(record->Title, record->Text);
        m_Items.push_back(item);
    }
}

void ProfileRecordListBinder::OnAwake() {
    m_List = GetComponent<ProfileRecordList>();
}

void ProfileRecordListBinder::OnValueChanged(const PlayRecords& records) {
    if (m_List)
        m_List->Setup(records);
}

// The four Setup overloads end here. A null record raises the empty mark but leaves the former
// thumbnail in its property, so UnsetIcon decides whether Thumbnail counts. For a record, the new
// thumbnail is filled before it is published, so a bound view does not receive a blank one.
template <class T>
void ProfileThumbnailViewModel::SetupRecord(const Ptr<T>& record) {
    if (!record) {
        m_UnsetIcon.Set(true);
        return;
    }
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(record, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    m_UnsetIcon.Set(false);
    m_Thumbnail.Set(thumbnail);
}

void ProfileThumbnailViewModel::Setup(const Ptr<UserMountMonsterModel>& userMountMonster) {
    SetupRecord(userMountMonster);
}

void ProfileThumbnailViewModel::Setup(const Ptr<UserOptionMonsterModel>& userOptionMonster) {
    SetupRecord(userOptionMonster);
}

void ProfileThumbnailViewModel::Setup(const Ptr<UserWeaponModel>& userWeapon) {
    SetupRecord(userWeapon);
}

void ProfileThumbnailViewModel::Setup(const Ptr<UserAccessoryModel>& userAccessory) {
    SetupRecord(userAccessory);
}

ProfileUnitViewModel::ProfileUnitViewModel() {
    m_CharacterThumbnail.Set(Make<ThumbnailViewModel>());
    for (auto* slot : {&m_MountMonsterThumbnail, &m_WeaponThumbnail, &m_OptionMonsterLeftThumbnail,
                       &m_OptionMonsterRightThumbnail, &m_Accessory1Thumbnail, &m_Accessory2Thumbnail})
        slot->Set(Make<ProfileThumbnailViewModel>());
    m_GenericStatus.Set(Make<GenericStatusViewModel>());
}

void ProfileUnitViewModel::Setup(const Ptr<UserPartyUnitModel>& unit) {
    if (!unit || !unit->UserCharacter())
        return;
    m_CharacterThumbnail.Get()->Setup(unit->UserCharacter(), ThumbnailViewModel::ADDITIONAL_INFO_EMPTY, false);
    // Unlike the character, these members may be null: SetupRecord then marks the slot as empty.
    m_MountMonsterThumbnail.Get()->Setup(unit->UserMountMonster());
    m_WeaponThumbnail.Get()->Setup(unit->UserWeapon());
    m_OptionMonsterLeftThumbnail.Get()->Setup(unit->LeftUserOptionMonster());
    m_OptionMonsterRightThumbnail.Get()->Setup(unit->RightUserOptionMonster());
    m_Accessory1Thumbnail.Get()->Setup(unit->UserAccessory1());
    m_Accessory2Thumbnail.Get()->Setup(unit->UserAccessory2());
    m_GenericStatus.Get()->Setup(Make<UIGenericStatus>(*unit));
}

// Finds a slot by the name its property was declared with: "WeaponThumbnail" gives the weapon's
// slot, and a name that matches no property gives null.
Ptr<ProfileThumbnailViewModel> ProfileUnitViewModel::Slot(std::string_view path) const {
    const Ptr<PropertyBase> property = const_cast<ProfileUnitViewModel*>(this)->GetProperty(path);
    return property ? property->GetValue().As<Ptr<ProfileThumbnailViewModel>>() : nullptr;
}

} // namespace Velk
