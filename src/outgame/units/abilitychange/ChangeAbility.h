#pragma once

#include "app/binding/SimpleModel.h"
#include "data/RecordsFwd.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "outgame/lists/selection/SelectableCollection.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"

namespace Velk {

class LockPassiveSkillStatusInfo;
class SelectedUserMountMonsterModel;
struct PassiveSkillGachaLotRequest;
struct TutorialPassiveSkillGachaLotRequest;

VELK_ENUM(ChangeAbilityProgressState, MountMonsterSelection = 0, ToChoiceAbilitySelectionTransition = 1,
          ChoiceAbilitySelection = 2, ToMountMonsterSelectionTransition = 3, ChangeAbilityStart = 4,
          GachaPerformance = 5, Complete = 6);

/// The timing of the ability change that its layout sets.
class ChangeAbilityPerformanceSetting final : public Component {
public:
    /// On the way back from the ability choice, seconds before the monster list shows again.
    float ToMountMonsterSelectUIWaitShowTime = 0;

private:
    VELK_REFLECT(ChangeAbilityPerformanceSetting);
};

/// Where the ability change stands, which every piece of its screen follows. Every write tells every observer, also
/// of the same state.
class ChangeAbilityProgress final : public SimpleModel<ChangeAbilityProgressState> {
public:
    using State = ChangeAbilityProgressState;

    State Value() const { return GetValue(); }
    void SetValue(State state) { Update(state); }
};

/// One ability change: the monsters offered, the money handle of the draw, and which slots of the selected monster
/// are kept. The server draws; this prices the draw and builds its request.
class ChangeAbility final : public Object, public ISortUI<SelectedUserMountMonsterModel> {
public:
    using MonsterList = SelectableCollection<UserMountMonsterModel>;

    /// `selectedUserMountMonsterId` empty: the first monster is selected; one that no monster has: none.
    ChangeAbility(std::vector<Ptr<UserMountMonsterModel>> userMountMonsters, std::string selectedUserMountMonsterId);

    const Ptr<MonsterList>& MountMonsters() const { return m_MountMonsters; }
    Ptr<UserMountMonsterModel> TargetMountMonster() const;
    const Ptr<PassiveSkillGachaHandleModel>& GachaHandle() const { return m_GachaHandle; }
    const std::vector<Ptr<LockPassiveSkillStatusInfo>>& LockPassiveSkillStatusInfos() const { return m_LockInfos; }
    bool HasLockPassiveSkillStatusInfos() const { return m_HasLockInfos; }

    /// Appends them, then selects as the constructor does.
    void SetMountMonsters(const std::vector<Ptr<UserMountMonsterModel>>& userMountMonsters,
                          const std::string& selectedUserMountMonsterId);
    /// Takes the first handle priced in money for the draw and its locks alike; false, with none, without one.
    bool SetGachaHandles(const std::vector<Ptr<PassiveSkillGachaHandleModel>>& handles);
    void SelectFirst();
    /// One unlocked entry per slot of the selected monster; nothing without one.
    void CreateLockPassiveSkillStatusInfos();
    int32_t GetAbilityLockCount() const;
    /// Cost plus the lock cost of each locked slot; 0 without a handle.
    int32_t GetRequiredMoney() const;
    /// Needs a handle and a selected monster.
    Ptr<PassiveSkillGachaLotRequest> CreatePassiveSkillGachaLotApi() const;
    /// Locks slot 0 whatever the lock flags say.
    Ptr<TutorialPassiveSkillGachaLotRequest> CreateTutorialPassiveSkillGachaLotApi() const;

    std::vector<Ptr<SelectedUserMountMonsterModel>> BaseCollection() const override;
    void UpdateCollection(std::vector<Ptr<SelectedUserMountMonsterModel>> newCollection,
                          const Ptr<SortFilterDirector>& director) override;

    /// The timing found on the screen's layout.
    Handle<ChangeAbilityPerformanceSetting> PerformanceSetting;
    /// Where the view models start their routines; set only while one may start.
    Handle<Component> Owner;
    Action<> OnCompleteGachaPerformance;
    Action<Ptr<ChangeAbility>, Ptr<SortFilterDirector>> OnChangeList;

private:
    Ptr<UserGeneralItemModel> MoneyItem() const;

    Ptr<MonsterList> m_MountMonsters;
    std::vector<Ptr<UserMountMonsterModel>> m_BaseMonsters;
    std::string m_SelectedUserMountMonsterId;
    Ptr<PassiveSkillGachaHandleModel> m_GachaHandle;
    std::vector<Ptr<LockPassiveSkillStatusInfo>> m_LockInfos;
    bool m_HasLockInfos = false;
};

} // namespace Velk
