#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "data/quests/QuestEnums.h"
#include "engine/core/time/DateTime.h"
#include "outgame/thumbnails/SelectableItem.h"

// The boosts of a free-walk quest: their choice before departure, its summary, and the view of those running.

namespace Velk {

struct FreeWalkQuestBoostCostModel;
struct FreeWalkQuestBoostTimeModel;

/// The mount-monster boosts, the first three kinds.
bool IsMoumonBoost(FreeWalkQuestBoostType type);
/// The price of a kind for so many minutes: the whole points of minutes × the price per minute.
int32_t BoostPrice(const FreeWalkQuestBoostCostModel* cost, int32_t minutes);

/// One line of the summary.
class FreeWalkBoostListItemViewModel final : public ViewModel {
public:
    void Setup(std::string name, bool hasBorderLine) {
        m_ItemName.Set(std::move(name));
        m_HasBorderLine.Set(hasBorderLine);
    }
    std::string ItemName() const { return m_ItemName.Get(); }
    bool HasBorderLine() const { return m_HasBorderLine.Get(); }

private:
    Property<std::string> m_ItemName{this, "ItemName"};
    Property<bool> m_HasBorderLine{this, "HasBorderLine"};
};

/// The chosen boosts as the quest list shows them: the kinds in two groups and their duration.
class FreeWalkBoostInfoViewModel final : public ViewModel {
public:
    VELK_MEMBER_ENUM(Status, None = 0, Set = 1, UnAvailable = 2);

    void Setup(const std::vector<FreeWalkQuestBoostType>& kinds, std::optional<int32_t> minutes, bool available);
    /// The kind's summary text; empty for a kind without one.
    static std::string GetTypeDescription(FreeWalkQuestBoostType type);
    static bool IsMoumonBoostGroup(FreeWalkQuestBoostType type) { return IsMoumonBoost(type); }

    Status BoostStatus() const { return static_cast<Status>(m_BoostStatus.Get()); }
    int32_t Time() const { return m_Time.Get(); }
    const DisposableCollection<FreeWalkBoostListItemViewModel>& MoumonBoostInfos() const { return m_MoumonBoostInfos; }
    const DisposableCollection<FreeWalkBoostListItemViewModel>& OtherBoostInfos() const { return m_OtherBoostInfos; }

private:
    DisposableCollection<FreeWalkBoostListItemViewModel> m_MoumonBoostInfos{this, "MoumonBoostInfos"};
    DisposableCollection<FreeWalkBoostListItemViewModel> m_OtherBoostInfos{this, "OtherBoostInfos"};
    Property<int32_t> m_Time{this, "Time"};
    Property<int32_t> m_BoostStatus{this, "BoostStatus"};
};

/// A kind's slot on the boost screen: whether it is chosen, offered, and what it costs for the duration.
class FreeWalkBoostSelectItemViewModel final : public VelkViewModel {
public:
    VELK_EVENT(ClickBoostItem) {
        // Unavailable items are kept from taps by the layout; the click itself does not look.
        m_Selected.Set(!m_Selected.Get());
        OnClickBoostItem.Invoke();
    }

    void Setup(bool selected, int32_t minutes, const Ptr<FreeWalkQuestBoostCostModel>& cost, bool available);
    /// A kind that the quest does not offer.
    void SetupUnavailable();
    void ChangeTime(int32_t minutes);
    /// A kind of the running boost, or one that does not run.
    void SetupInGameEnable(bool running);

    bool Selected() const { return m_Selected.Get(); }
    bool Available() const { return m_Available.Get(); }
    int32_t RequirePoint() const { return m_RequirePoint.Get(); }
    const Ptr<FreeWalkQuestBoostCostModel>& Cost() const { return m_Cost; }

    Action<> OnClickBoostItem;

private:
    Ptr<FreeWalkQuestBoostCostModel> m_Cost;
    Property<bool> m_Selected{this, "Selected"};
    Property<bool> m_Available{this, "Available"};
    Property<bool> m_NotSelect{this, "NotSelect"};
    Property<int32_t> m_RequirePoint{this, "RequirePoint"};
    Property<int32_t> m_Time{this, "Time"};
    Property<bool> m_HideText{this, "HideText"};
    Property<bool> m_HideCostText{this, "HideCostText"};
};

using SelectableBoostTime = SelectableItem<FreeWalkQuestBoostTimeModel>;

/// A duration on offer.
class FreeWalkQuestBoostTimeViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<SelectableBoostTime>& time, bool selected);
    const Ptr<SelectableBoostTime>& Model() const { return m_Model; }
    bool IsSelect() const { return m_IsSelect.Get(); }

private:
    Ptr<SelectableBoostTime> m_Model;
    Property<int32_t> m_Time{this, "Time"};
    Property<bool> m_IsSelect{this, "IsSelect"};
};

/// The boost screen: a slot per kind, the durations and the points that the choice costs.
class FreeWalkBoostSelectViewModel final : public VelkViewModel {
public:
    static constexpr int32_t KIND_COUNT = 6;

    VELK_EVENT(ClickOk) { OnClickOk.Invoke(); }
    VELK_EVENT(ClickTimeToggle, const Ptr<FreeWalkQuestBoostTimeViewModel>& time);

    /// Sorts `times` by length as a side effect.
    void Setup(std::vector<Ptr<FreeWalkQuestBoostCostModel>> costs, std::vector<Ptr<FreeWalkQuestBoostTimeModel>> times,
               std::vector<FreeWalkQuestBoostType> selected, int32_t selectedTimeId, int32_t possession,
               int32_t departureCost);
    /// The running boost of play: every kind shown, none offered.
    void SetupInGame(const std::vector<FreeWalkQuestBoostType>& running, DateTime endTime);
    /// The slot of a kind; none for a kind outside the six.
    Ptr<FreeWalkBoostSelectItemViewModel> GetPropertyFromType(FreeWalkQuestBoostType type) const;

    /// What the boosts alone cost, without the departure.
    int32_t RequireBoostCost() const { return m_RequireFreeWalkPoint.Get() - m_RequireDepartureFreeWalkPoint.Get(); }
    int32_t CurrentCost() const { return m_RequireFreeWalkPoint.Get(); }
    bool HasEnoughFreeWalkPoint() const { return m_HasEnoughFreeWalkPoint.Get(); }
    bool EmptyBoostMoumon() const { return m_EmptyBoostMoumon.Get(); }
    bool EmptyBoostOther() const { return m_EmptyBoostOther.Get(); }
    const DisposableCollection<FreeWalkQuestBoostTimeViewModel>& SelectedTimeList() const { return m_SelectedTimeList; }

    int32_t SelectedTimeId = 0;
    std::vector<FreeWalkQuestBoostType> SelectedBoostList;
    Action<> OnClickOk;

private:
    void SetSlot(FreeWalkQuestBoostType type, const Ptr<FreeWalkBoostSelectItemViewModel>& item);
    void OnClickBoostItem();
    void RecomputeCost();

    int32_t m_CurrentMinutes = 0;
    std::vector<Ptr<FreeWalkQuestBoostTimeModel>> m_Times;
    std::vector<Ptr<FreeWalkQuestBoostCostModel>> m_Costs;
    std::vector<Ptr<SelectableBoostTime>> m_TimeItems;
    /// Slots of kinds outside the six, which nothing shows.
    std::vector<Ptr<FreeWalkBoostSelectItemViewModel>> m_UnknownSlots;
    using Slot = DisposableProperty<Ptr<FreeWalkBoostSelectItemViewModel>>;
    /// The slot of a kind; none outside the six.
    Slot* SlotOf(FreeWalkQuestBoostType type);
    const Slot* SlotOf(FreeWalkQuestBoostType type) const;

    Slot m_BoostEncount{this, "BoostEncount"};
    Slot m_BoostParing{this, "BoostParing"};
    Slot m_BoostRareEncount{this, "BoostRareEncount"};
    Slot m_BoostOptionMonsterDropRate{this, "BoostOptionMonsterDropRate"};
    Slot m_BoostMoneyDropAmount{this, "BoostMoneyDropAmount"};
    Slot m_BoostDoubleExpAndMoney{this, "BoostDoubleExpAndMoney"};
    DisposableCollection<FreeWalkQuestBoostTimeViewModel> m_SelectedTimeList{this, "SelectedTimeList"};
    Property<int32_t> m_PossessionFreeWalkPoint{this, "PossessionFreeWalkPoint"};
    Property<int32_t> m_RequireFreeWalkPoint{this, "RequireFreeWalkPoint"};
    Property<int32_t> m_RequireDepartureFreeWalkPoint{this, "RequireDepartureFreeWalkPoint"};
    Property<bool> m_HasEnoughFreeWalkPoint{this, "HasEnoughFreeWalkPoint"};
    Property<bool> m_IsIngame{this, "IsIngame"};
    Property<bool> m_EmptyBoostMoumon{this, "EmptyBoost_Moumon"};
    Property<bool> m_EmptyBoostOther{this, "EmptyBoost_Other"};
    Property<DateTime> m_FreeWalkBoostEndTime{this, "FreeWalkBoostEndTime"};
};

} // namespace Velk
