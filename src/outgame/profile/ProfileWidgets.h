#pragma once

#include "app/binding/VelkViewModel.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/binding/binders/Binder.h"

namespace Velk {

class GenericStatusViewModel;
class ThumbnailViewModel;
struct PlayRecordGroupModel;
struct PlayRecordModel;
struct UserAccessoryModel;
struct UserMountMonsterModel;
struct UserOptionMonsterModel;
struct UserPartyUnitModel;
struct UserWeaponModel;

using PlayRecords = std::vector<Ptr<PlayRecordModel>>;

/// One group of the play records: its title and its lines.
class ProfileRecordListViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<PlayRecordGroupModel>& group);

private:
    Property<PlayRecords> m_RecordList{this, "RecordList", PlayRecords()};
    Property<std::string> m_Title{this, "Title"};
};

/// One line of the play records: what is counted, and the count.
class ProfileRecordListItem final : public Component {
public:
    void Setup(const std::string& title, const std::string& record);

private:
    VELK_REFLECT(ProfileRecordListItem);

    Handle<Text> m_Title;
    Handle<Text> m_Record;
};

/// The lines of a group of play records, made once from its item template: a later list only lays them out again.
class ProfileRecordList final : public Component {
public:
    void Setup(const PlayRecords& records);
    const std::vector<Handle<ProfileRecordListItem>>& Items() const { return m_Items; }

private:
    VELK_REFLECT(ProfileRecordList);

    Handle<ProfileRecordListItem> m_ListItem;
    Handle<LayoutGroup> m_LayoutGroup;
    std::vector<Handle<ProfileRecordListItem>> m_Items;
};

/// Gives the bound play records to the list beside it.
class ProfileRecordListBinder final : public Binder<PlayRecords> {
    VELK_REFLECT(ProfileRecordListBinder);
    void OnAwake() override;
    void OnValueChanged(const PlayRecords& records) override;

    Handle<ProfileRecordList> m_List;
};

/// A slot of a party unit's member: its thumbnail, or the mark of an empty slot.
class ProfileThumbnailViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<UserMountMonsterModel>& userMountMonster);
    void Setup(const Ptr<UserOptionMonsterModel>& userOptionMonster);
    void Setup(const Ptr<UserWeaponModel>& userWeapon);
    void Setup(const Ptr<UserAccessoryModel>& userAccessory);
    void Unset() { m_UnsetIcon.Set(true); }

    bool UnsetIcon() const { return m_UnsetIcon.Get(); }
    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }

private:
    template <class T>
    void SetupRecord(const Ptr<T>& record);

    Property<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<bool> m_UnsetIcon{this, "UnsetIcon"};
};

/// The members of a party unit, each in its slot, and the unit's status.
class ProfileUnitViewModel final : public VelkViewModel {
public:
    ProfileUnitViewModel();

    /// A unit without a character changes nothing.
    void Setup(const Ptr<UserPartyUnitModel>& unit);

    Ptr<ProfileThumbnailViewModel> Slot(std::string_view path) const;

private:
    Property<Ptr<ThumbnailViewModel>> m_CharacterThumbnail{this, "CharacterThumbnail"};
    Property<Ptr<ProfileThumbnailViewModel>> m_MountMonsterThumbnail{this, "MountMonsterThumbnail"};
    Property<Ptr<ProfileThumbnailViewModel>> m_WeaponThumbnail{this, "WeaponThumbnail"};
    Property<Ptr<ProfileThumbnailViewModel>> m_OptionMonsterLeftThumbnail{this, "OptionMonsterLeftThumbnail"};
    Property<Ptr<ProfileThumbnailViewModel>> m_OptionMonsterRightThumbnail{this, "OptionMonsterRightThumbnail"};
    Property<Ptr<ProfileThumbnailViewModel>> m_Accessory1Thumbnail{this, "Accessory1Thumbnail"};
    Property<Ptr<ProfileThumbnailViewModel>> m_Accessory2Thumbnail{this, "Accessory2Thumbnail"};
    Property<Ptr<GenericStatusViewModel>> m_GenericStatus{this, "GenericStatus"};
};

} // namespace Velk
