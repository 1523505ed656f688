/*
 * Holds the state behind choosing, pricing and summarising timed boosts. The boost screen turns
 * cost and duration models into items, and shares the selected kinds, the selected duration and
 * its minutes between its handlers. A click on an item or a duration updates that state, then
 * recomputes the total against the points held, so Setup has to come first. SetupInGame fills the
 * same slots for display, without pricing. The summary splits kinds into two groups of text lines.
 */
#include "outgame/quests/freewalk/FreeWalkBoostViewModels.h"

#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

// Also the walking order of the slots: a selection rebuilt after a click comes out in this order,
// whatever the order of the clicks.
constexpr std::array<FreeWalkQuestBoostType, FreeWalkBoostSelectViewModel::KIND_COUNT> KINDS{
    FreeWalkQuestBoostType::MountMonsterRepopTimeReduction,
    FreeWalkQuestBoostType::MountMonsterDropProbabilityUp,
    FreeWalkQuestBoostType::MountMonsterLowerPopWeightUp,
    FreeWalkQuestBoostType::OptionMonsterDropProbabilityUp,
    FreeWalkQuestBoostType::DoubleMaterial,
    FreeWalkQuestBoostType::DoubleExpAndMoney,
};

bool IsKnownKind(FreeWalkQuestBoostType type) {
    return std::ranges::find(KINDS, type) != KINDS.end();
}

} // namespace

// A value outside these three, even an unknown one, lands in the other group when the summary
// splits its kinds.
bool IsMoumonBoost(FreeWalkQuestBoostType type) {
    using enum FreeWalkQuestBoostType;
    return type == MountMonsterRepopTimeReduction || type == MountMonsterDropProbabilityUp ||
           type == MountMonsterLowerPopWeightUp;
}

int32_t BoostPrice(const FreeWalkQuestBoostCostModel* cost, int32_t minutes) {
    if (!cost)
        return 0;
    // Widening the minutes first makes the product 64-bit before it is narrowed: 30 minutes at 5
    // points a minute give 150.
    return static_cast<int32_t>(static_cast<int64_t>(minutes) * cost->RequiredFreeWalkPointPerMinute);
}

// The summary.

std::string FreeWalkBoostInfoViewModel::GetTypeDescription(FreeWalkQuestBoostType type) {
    switch (type) {
    case FreeWalkQuestBoostType::MountMonsterRepopTimeReduction:
        return TextHolder::ButtonTxt(TextIdButton::AppearanceAcquiredtUp);
    case FreeWalkQuestBoostType::MountMonsterDropProbabilityUp:
        return TextHolder::ButtonTxt(TextIdButton::PairingAcquiredtUp);
    case FreeWalkQuestBoostType::MountMonsterLowerPopWeightUp:
        return TextHolder::ButtonTxt(TextIdButton::RareAcquiredtUp);
    case FreeWalkQuestBoostType::OptionMonsterDropProbabilityUp:
        return TextHolder::ButtonTxt(TextIdButton::MinionAcquiredtUp);
    case FreeWalkQuestBoostType::DoubleMaterial:
        return TextHolder::ButtonTxt(TextIdButton::MaterialAcquiredtUp);
    case FreeWalkQuestBoostType::DoubleExpAndMoney:
        return TextHolder::ButtonTxt(TextIdButton::EXPCoinAcquiredtUp);
    }
    // An unlisted kind still gets its line in the summary, with empty text.
    return {};
}

void FreeWalkBoostInfoViewModel::Setup(const std::vector<FreeWalkQuestBoostType>& kinds, std::optional<int32_t> minutes,
                                       bool available) {
    if (minutes)
        m_Time.Set(*minutes);
    Status status = kinds.empty() ? Status::None : Status::Set;
    // Unavailability overrides both other states, yet the lists below are still filled from the
    // kinds.
    if (!available)
        status = Status::UnAvailable;
    m_BoostStatus.Set(static_cast<int32_t>(status));
    std::vector<FreeWalkQuestBoostType> moumon;
    std::vector<FreeWalkQuestBoostType> other;
    for (const FreeWalkQuestBoostType kind : kinds)
        (IsMoumonBoost(kind) ? moumon : other).push_back(kind);
    const auto fill = [](DisposableCollection<FreeWalkBoostListItemViewModel>& into,
                         const std::vector<FreeWalkQuestBoostType>& group) {
        into.Clear();
        for (size_t index = 0; index < group.size(); ++index) {
            const auto line = Make<FreeWalkBoostListItemViewModel>();
            // The flag tells whether another line follows in the group: three kinds give true,
            // true, false.
            line->Setup(GetTypeDescription(group[index]), index + 1 < group.size());
            into.Add(line);
        }
    };
    fill(m_MoumonBoostInfos, moumon);
    fill(m_OtherBoostInfos, other);
}

// A kind's slot.

void FreeWalkBoostSelectItemViewModel::Setup(bool selected, int32_t minutes,
                                             const Ptr<FreeWalkQuestBoostCostModel>& cost, bool available) {
    // Kept so that ChangeTime can price again and RecomputeCost can read it; a null cost prices at
    // 0.
    m_Cost = cost;
    m_Selected.Set(selected);
    m_Available.Set(available);
    m_RequirePoint.Set(BoostPrice(cost.Get(), minutes));
    m_NotSelect.Set(!available);
    m_HideCostText.Set(!available);
    m_Time.Set(minutes);
}

void FreeWalkBoostSelectItemViewModel::SetupUnavailable() {
    // Without a cost, the kind adds nothing to the total even while the selected list still names
    // it.
    m_Cost = nullptr;
    m_Selected.Set(false);
    m_Available.Set(false);
    m_NotSelect.Set(true);
    m_HideCostText.Set(true);
}

void FreeWalkBoostSelectItemViewModel::ChangeTime(int32_t minutes) {
    // Going through Setup again carries selection, cost and availability over to the new duration.
    Setup(m_Selected.Get(), minutes, m_Cost, m_Available.Get());
}

void FreeWalkBoostSelectItemViewModel::SetupInGameEnable(bool running) {
    m_Selected.Set(running);
    m_Available.Set(false);
    // Follows whether the boost runs, not availability, which is false here in either case.
    m_NotSelect.Set(!running);
    m_HideText.Set(true);
    m_HideCostText.Set(true);
}

// A duration.

void FreeWalkQuestBoostTimeViewModel::Setup(const Ptr<SelectableBoostTime>& time, bool selected) {
    m_Model = time;
    m_Time.Set(time && time->Model ? time->Model->Time : 0);
    if (time) {
        // Selected before subscribing, so the handler below does not see this first change; the
        // last line writes m_IsSelect directly, for a null time too.
        time->SetSelected(selected);
        time->OnSelectChanged.Add(this, [this](bool isSelected) { m_IsSelect.Set(isSelected); });
    }
    m_IsSelect.Set(selected);
}

// The boost screen.

FreeWalkBoostSelectViewModel::Slot* FreeWalkBoostSelectViewModel::SlotOf(FreeWalkQuestBoostType type) {
    // The cast only gives back the mutability this object already has, and keeps one mapping from
    // kind to slot for both overloads.
    return const_cast<Slot*>(std::as_const(*this).SlotOf(type));
}

const FreeWalkBoostSelectViewModel::Slot* FreeWalkBoostSelectViewModel::SlotOf(FreeWalkQuestBoostType type) const {
    switch (type) {
    case FreeWalkQuestBoostType::MountMonsterRepopTimeReduction:
        return &m_BoostEncount;
    case FreeWalkQuestBoostType::MountMonsterDropProbabilityUp:
        return &m_BoostParing;
    case FreeWalkQuestBoostType::MountMonsterLowerPopWeightUp:
        return &m_BoostRareEncount;
    case FreeWalkQuestBoostType::OptionMonsterDropProbabilityUp:
        return &m_BoostOptionMonsterDropRate;
    case FreeWalkQuestBoostType::DoubleMaterial:
        return &m_BoostMoneyDropAmount;
    case FreeWalkQuestBoostType::DoubleExpAndMoney:
        return &m_BoostDoubleExpAndMoney;
    }
    // Null means the kind has no slot: SetSlot then stores the item elsewhere, and
    // GetPropertyFromType returns null.
    return nullptr;
}

Ptr<FreeWalkBoostSelectItemViewModel> FreeWalkBoostSelectViewModel::GetPropertyFromType(
    FreeWalkQuestBoostType type) const {
    const Slot* slot = SlotOf(type);
    return slot ? slot->Get() : nullptr;
}

void FreeWalkBoostSelectViewModel::SetSlot(FreeWalkQuestBoostType type,
                                           const Ptr<FreeWalkBoostSelectItemViewModel>& item) {
    // Of two costs for one kind, the later item takes the slot. Items of unlisted kinds are only
    // held, and neither clicks nor pricing reach them.
    if (Slot* slot = SlotOf(type))
        slot->Set(item);
    else
        m_UnknownSlots.push_back(item);
}

void FreeWalkBoostSelectViewModel::Setup(std::vector<Ptr<FreeWalkQuestBoostCostModel>> costs,
                                         std::vector<Ptr<FreeWalkQuestBoostTimeModel>> times,
                                         std::vector<FreeWalkQuestBoostType> selected, int32_t selectedTimeId,
                                         int32_t possession, int32_t departureCost) {
    SelectedTimeId = selectedTimeId;
    SelectedBoostList = std::move(selected);
    m_PossessionFreeWalkPoint.Set(possession);
    m_RequireDepartureFreeWalkPoint.Set(departureCost);
    // Nulls go first, since the sort and the loops below read through the pointers.
    std::erase(times, nullptr);
    std::erase(costs, nullptr);
    std::ranges::stable_sort(times, {}, &FreeWalkQuestBoostTimeModel::Time);
    m_Times = std::move(times);
    m_Costs = std::move(costs);

    m_SelectedTimeList.Clear();
    m_TimeItems.clear();
    // Stays 0 if no duration has the selected id; boosts then cost 0 and the total is the
    // departure cost alone. The durations come before the costs because the items are priced with
    // these minutes.
    m_CurrentMinutes = 0;
    for (const Ptr<FreeWalkQuestBoostTimeModel>& time : m_Times) {
        const auto item = Make<SelectableBoostTime>(time);
        const bool isSelected = time->TimeId == SelectedTimeId;
        if (isSelected)
            m_CurrentMinutes = time->Time;
        const auto view = Make<FreeWalkQuestBoostTimeViewModel>();
        view->Setup(item, isSelected);
        m_TimeItems.push_back(item);
        m_SelectedTimeList.Add(view);
    }

    for (const Ptr<FreeWalkQuestBoostCostModel>& cost : m_Costs) {
        const auto item = Make<FreeWalkBoostSelectItemViewModel>();
        item->Setup(std::ranges::find(SelectedBoostList, cost->BoostType) != SelectedBoostList.end(), m_CurrentMinutes,
                    cost, true);
        item->OnClickBoostItem.Add(this, [this] { OnClickBoostItem(); });
        SetSlot(cost->BoostType, item);
    }
    // Kinds without a cost get an unavailable item, which also replaces whatever an earlier setup
    // left in the slot.
    for (auto kind = KINDS.rbegin(); kind != KINDS.rend(); ++kind) {
        const bool offered = std::ranges::any_of(
            m_Costs, [&](const Ptr<FreeWalkQuestBoostCostModel>& cost) { return cost->BoostType == *kind; });
        if (offered)
            continue;
        const auto item = Make<FreeWalkBoostSelectItemViewModel>();
        item->SetupUnavailable();
        SetSlot(*kind, item);
    }
    RecomputeCost();
}

void FreeWalkBoostSelectViewModel::SetupInGame(const std::vector<FreeWalkQuestBoostType>& running, DateTime endTime) {
    int moumonRunning = 0;
    int otherRunning = 0;
    // Walking the known kinds instead of the running list counts a duplicate once and ignores an
    // unknown kind. With DoubleMaterial alone running, the counts are 0 and 1, so only the moumon
    // group is flagged empty.
    for (const FreeWalkQuestBoostType kind : KINDS) {
        const bool isRunning = std::ranges::find(running, kind) != running.end();
        const auto item = Make<FreeWalkBoostSelectItemViewModel>();
        item->SetupInGameEnable(isRunning);
        SetSlot(kind, item);
        if (isRunning)
            ++(IsMoumonBoost(kind) ? moumonRunning : otherRunning);
    }
    m_EmptyBoostMoumon.Set(moumonRunning == 0);
    m_EmptyBoostOther.Set(otherRunning == 0);
    m_FreeWalkBoostEndTime.Set(endTime);
    m_IsIngame.Set(true);
}

void FreeWalkBoostSelectViewModel::OnClickBoostItem() {
    // Rebuilt from the items' own state, so an item's selection must have changed before its click
    // event arrives. A kind whose item is not selected, such as one without a cost, drops out
    // here.
    SelectedBoostList.clear();
    for (const FreeWalkQuestBoostType kind : KINDS) {
        if (const Ptr<FreeWalkBoostSelectItemViewModel> item = GetPropertyFromType(kind); item && item->Selected())
            SelectedBoostList.push_back(kind);
    }
    RecomputeCost();
}

void FreeWalkBoostSelectViewModel::ClickTimeToggle(const Ptr<FreeWalkQuestBoostTimeViewModel>& time) {
    if (!time || !time->Model() || !time->Model()->Model)
        return;
    const int32_t timeId = time->Model()->Model->TimeId;
    time->Model()->Select();
    for (auto item = m_TimeItems.rbegin(); item != m_TimeItems.rend(); ++item) {
        // Compared by id, so another entry with the chosen id is not deselected.
        if ((*item)->Model->TimeId != timeId)
            (*item)->UnSelect();
    }
    SelectedTimeId = timeId;
    m_CurrentMinutes = time->Model()->Model->Time;
    for (const FreeWalkQuestBoostType kind : KINDS) {
        // Unselected items are repriced too, since each carries its own price.
        if (const Ptr<FreeWalkBoostSelectItemViewModel> item = GetPropertyFromType(kind))
            item->ChangeTime(m_CurrentMinutes);
    }
    RecomputeCost();
}

void FreeWalkBoostSelectViewModel::RecomputeCost() {
    // With 100 for departure and two boosts at 5 and 3 points a minute for 30 minutes, the total
    // is 100 + 150 + 90 = 340.
    int64_t total = m_RequireDepartureFreeWalkPoint.Get();
    for (const FreeWalkQuestBoostType kind : SelectedBoostList) {
        const Ptr<FreeWalkBoostSelectItemViewModel> item = IsKnownKind(kind) ? GetPropertyFromType(kind) : nullptr;
        if (item && item->Cost())
            total += BoostPrice(item->Cost().Get(), m_CurrentMinutes);
    }
    // The sum is 64-bit, so one beyond the 32-bit range stops at the limit instead of wrapping.
    const auto clamped = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
    m_RequireFreeWalkPoint.Set(clamped);
    // Holding exactly the total is enough: 340 points cover a total of 340, 339 do not.
    m_HasEnoughFreeWalkPoint.Set(m_PossessionFreeWalkPoint.Get() >= clamped);
}

} // namespace Velk
