#pragma once

#include "net/endpoints/farm/FarmApis.h"
#include "outgame/farm/FarmDetail.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"

namespace Velk {

class FarmMountMonsterInfo;
class FarmSelectableMountMonsterInfo;
class ThumbnailViewModel;

/// The change of one slot's buddy: the player's living mount monsters, each marked whether it may train here, with a
/// placeholder for no buddy first when the slot holds one, and the present choice. It is what the buddy screen is
/// opened with.
class FarmBuddyAssign final : public Object, public ISortUI<FarmSelectableMountMonsterInfo> {
public:
    /// A slot opened as empty.
    FarmBuddyAssign(Velk::FarmDetail farmDetail, int32_t number);
    /// An occupied slot: its number and monster come from its record.
    FarmBuddyAssign(Velk::FarmDetail farmDetail, const Ptr<UserFarmMountMonsterModel>& current);

    /// Chooses the entry for viewing, whether or not it may train here.
    void OnClickThumbnail(const Ptr<FarmSelectableMountMonsterInfo>& entry);
    /// One thumbnail per shown entry, made afresh, with the grow-limit mark.
    std::vector<Ptr<ThumbnailViewModel>> GetThumbnails() const;
    /// The request that puts the monster, or none for the empty id, into the slot.
    static Ptr<FarmAssignApi> CreateFarmAssignApi(const std::string& targetId, int32_t no);

    std::vector<Ptr<FarmSelectableMountMonsterInfo>> BaseCollection() const override { return m_SelectableInfos; }
    /// A new order or filter; a choice that it no longer shows is dropped.
    void UpdateCollection(std::vector<Ptr<FarmSelectableMountMonsterInfo>> newCollection,
                          const Ptr<SortFilterDirector>& director) override;

    const Velk::FarmDetail& FarmDetail() const { return m_FarmDetail; }
    const Ptr<UserFarmModel>& UserFarm() const { return m_FarmDetail.UserFarm(); }
    int32_t SlotNo() const { return m_SlotNo; }
    /// None for a slot opened as empty.
    const Ptr<UserFarmMountMonsterModel>& AssignedFarmMountMonster() const { return m_AssignedFarmMountMonster; }
    /// Empty for an empty slot.
    const std::string& AssignedMountMonsterId() const { return m_AssignedMountMonsterId; }
    /// The monsters listed, the placeholder not counted.
    int32_t PossessionCount() const { return m_PossessionCount; }
    /// None while nothing, or the placeholder, is chosen.
    const Ptr<FarmMountMonsterInfo>& SelectedMountMonster() const { return m_SelectedMountMonster; }
    const Ptr<FarmSelectableMountMonsterInfo>& SelectedMountMonsterSelectableInfo() const {
        return m_SelectedMountMonsterSelectableInfo;
    }
    const std::vector<Ptr<FarmSelectableMountMonsterInfo>>& SortedSelectableInfos() const { return m_SortedInfos; }

    Action<Ptr<FarmMountMonsterInfo>> OnValueChanged;
    Action<Ptr<FarmBuddyAssign>, Ptr<SortFilterDirector>> OnListChanged;

private:
    VELK_REFLECT(FarmBuddyAssign);

    void BuildList();

    Velk::FarmDetail m_FarmDetail;
    int32_t m_SlotNo = 0;
    Ptr<UserFarmMountMonsterModel> m_AssignedFarmMountMonster;
    std::string m_AssignedMountMonsterId;
    int32_t m_PossessionCount = 0;
    Ptr<FarmMountMonsterInfo> m_SelectedMountMonster;
    Ptr<FarmSelectableMountMonsterInfo> m_SelectedMountMonsterSelectableInfo;
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> m_SelectableInfos;
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> m_SortedInfos;
};

/// Orders the monsters that the farm can still train before those at their grow limit.
namespace CanSelectComparer {
int32_t Compare(const Object* x, const Object* y);
}

} // namespace Velk
