#pragma once

#include "data/GameEnums.h"
#include "outgame/breeding/Breeding.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"

namespace Velk {

class FarmMountMonsterInfo;
class FarmSelectableMountMonsterInfo;
class SimpleCanSelectCondition;
class ThumbnailViewModel;

/// The list from which one parent of a breeding pair is chosen: the player's living monsters of the side's sex (and of
/// the partner's grade once a partner sits on the other side), each with why it cannot be chosen, if it cannot.
class BreedingMountMonsterAssign final : public Object, public ISortUI<FarmSelectableMountMonsterInfo> {
public:
    /// A monster of this grade or above never breeds.
    static constexpr int32_t MAX_GRADE = 5;

    /// Reads the highest grade open to breeding from the home's data set.
    BreedingMountMonsterAssign(Ptr<Breeding> model, Breeding::Location location, bool isFriendBreeding);
    /// With the highest grade open to breeding given.
    BreedingMountMonsterAssign(Ptr<Breeding> model, Breeding::Location location, bool isFriendBreeding,
                               int32_t maxBreedingGrade);

    /// Chooses the entry, when it may be chosen.
    bool OnClickThumbnail(const Ptr<FarmSelectableMountMonsterInfo>& target);
    /// Chooses the first entry in display order, when there is one and it may be chosen.
    void SelectFirst();
    /// One thumbnail per entry in display order, made afresh.
    std::vector<Ptr<ThumbnailViewModel>> GetThumbnails() const;

    std::vector<Ptr<FarmSelectableMountMonsterInfo>> BaseCollection() const override { return m_SelectableInfos; }
    void UpdateCollection(std::vector<Ptr<FarmSelectableMountMonsterInfo>> newCollection,
                          const Ptr<SortFilterDirector>& director) override;

    const Ptr<Breeding>& Model() const { return m_Model; }
    Breeding::Location GetLocation() const { return m_Location; }
    bool IsFriendBreeding() const { return m_IsFriendBreeding; }
    const Ptr<UserMountMonsterModel>& AssignedMountMonster() const { return m_AssignedMountMonster; }
    const Ptr<FarmMountMonsterInfo>& AssignedMountMonsterInfo() const { return m_AssignedMountMonsterInfo; }
    /// The monsters listed, the placeholder not counted.
    int32_t PossessionCount() const { return m_PossessionCount; }
    /// None while nothing, or the placeholder, is chosen.
    const Ptr<FarmMountMonsterInfo>& SelectedMountMonster() const { return m_SelectedMountMonster; }
    const std::vector<Ptr<FarmSelectableMountMonsterInfo>>& SortedInfoList() const { return m_SortFilteredCollection; }

    Action<Ptr<FarmMountMonsterInfo>> OnValueChanged;
    Action<Ptr<BreedingMountMonsterAssign>, Ptr<SortFilterDirector>> OnListSortFiltered;

private:
    std::vector<Ptr<UserMountMonsterModel>> Candidates() const;
    Ptr<SimpleCanSelectCondition> ConditionOf(const UserMountMonsterModel& monster) const;

    Ptr<Breeding> m_Model;
    Breeding::Location m_Location;
    bool m_IsFriendBreeding;
    int32_t m_MaxBreedingGrade;
    int32_t m_TargetGrade = 0;
    Gender m_TargetGender = Gender::Male;
    Ptr<UserMountMonsterModel> m_AssignedMountMonster;
    std::string m_AssignedMountMonsterId;
    Ptr<FarmMountMonsterInfo> m_AssignedMountMonsterInfo;
    int32_t m_PossessionCount = 0;
    Ptr<FarmMountMonsterInfo> m_SelectedMountMonster;
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> m_SelectableInfos;
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> m_SortFilteredCollection;
    Ptr<SimpleCanSelectCondition> m_MaxGrade;
    Ptr<SimpleCanSelectCondition> m_LimitRank;
    Ptr<SimpleCanSelectCondition> m_LimitGrade;
};

} // namespace Velk
