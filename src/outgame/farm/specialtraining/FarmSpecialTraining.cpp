/*
 * Works out what a number of counts of special training would do and cost, and sends the purchase.
 * A count becomes farm steps, the steps become experience, and each entry estimates its monster's
 * levels from that; flags and price then follow from the entries and the money. SetTrainingCount
 * alone recomputes count, estimate, price and their flags, and its callers hold a ChangeCheck so
 * that listeners hear the differences once all fields are set. Submit changes none of this state,
 * so the owner has to call Refresh with the new records afterwards.
 */
#include "outgame/farm/specialtraining/FarmSpecialTraining.h"

#include "data/account/UserAttributeModel.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "net/endpoints/farm/FarmApis.h"

namespace Velk {
namespace {

// One farm step is 60 seconds of farm time; the length of a count comes from the data set instead.
constexpr int64_t SECONDS_PER_STEP = 60;

// Totals are built in 64 bits and clamped here, so 3,000,000,000 becomes 2,147,483,647 rather than
// wrapping to a negative number.
int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

// An entry is built for an empty slot too and keeps the slot record, so its slot number can still
// be read. Without a monster the calculator stays unset and the levels and the maximum stay 0.
FarmSpecialTrainingMountMonster::FarmSpecialTrainingMountMonster(Ptr<UserFarmMountMonsterModel> slot,
                                                                 const FarmExp& expPerStep)
    : m_Slot(std::move(slot)) {
    if (!m_Slot || m_Slot->UserMountMonsterId.empty())
        return;
    m_Monster = m_Slot->UserMountMonster();
    if (!m_Monster)
        return;
    m_Master = m_Monster->MountMonster();
    m_Calculator.emplace(m_Monster);
    m_ExpPerStep = expPerStep;
    // Judged once, on the monster's own levels; the grow limit later asks the same question of the
    // estimated ones.
    m_CanGrow = expPerStep.CanGrowMountMonster(*m_Monster);
    m_LevelMaxStep = m_Calculator->CalcMaxStep(expPerStep);
    // Copied as numbers, so they hold the levels from the time of building even if the record
    // changes later. The order must match Levels and the Prev getters, which read by index.
    m_Prev = {m_Monster->HpLevel,
              m_Monster->SpLevel,
              m_Monster->AttackLevel,
              m_Monster->PhysicalDefenseLevel,
              m_Monster->MagicalDefenseLevel,
              m_Monster->ElementalPointLevel};
}

ElementalType FarmSpecialTrainingMountMonster::ElementalType() const {
    return m_Master ? m_Master->ElementalType : ElementalType::None;
}

int32_t FarmSpecialTrainingMountMonster::Grade() const {
    return m_Master ? m_Master->Grade : 0;
}

std::array<int32_t, 6> FarmSpecialTrainingMountMonster::Levels() const {
    return {HpLevel(), SpLevel(), AttackLevel(), PhysicalDefenseLevel(), MagicalDefenseLevel(), ElementalPointLevel()};
}

void FarmSpecialTrainingMountMonster::SetAddExp(const FarmExp& exp) {
    m_AddedExp = exp;
    // An empty entry remembers the experience but has no levels to estimate.
    if (!m_Calculator)
        return;
    const std::array<int32_t, 6> before = Levels();
    m_Calculator->SetAddExp(exp);
    if (Levels() == before)
        return;
    // Tests this entry and not the monster, because the entry's getters return the estimated
    // levels.
    m_IsGrowLimit = !m_ExpPerStep.CanGrowMountMonster(*this);
    OnChangedAnyLevel(Ptr<FarmSpecialTrainingMountMonster>(this));
}

/// Remembers the values that the screen shows and, when the change is over (an error included), raises the event of
/// each that differs, in a fixed order.
class FarmSpecialTraining::ChangeCheck {
public:
    explicit ChangeCheck(FarmSpecialTraining& model)
        : m_Model(model), m_TrainingCount(model.m_TrainingCount), m_CanIncrement(model.m_CanIncrement),
          m_CanDecrement(model.m_CanDecrement), m_CanMaximize(model.m_CanMaximize), m_MoneyCost(model.m_MoneyCost),
          m_CanSubmit(model.m_CanSubmit) {}
    ChangeCheck(const ChangeCheck&) = delete;
    ChangeCheck& operator=(const ChangeCheck&) = delete;

    // Runs at the end of the caller's scope, so a listener told of one value can already read the
    // others in their new state. The check must be created before the first change, or it
    // remembers the new values as old ones.
    ~ChangeCheck() {
        FarmSpecialTraining& model = m_Model;
        if (model.m_TrainingCount != m_TrainingCount)
            model.OnChangedTrainingCount(model.m_TrainingCount);
        if (model.m_CanIncrement != m_CanIncrement)
            model.OnChangedCanIncrement(model.m_CanIncrement);
        if (model.m_CanDecrement != m_CanDecrement)
            model.OnChangedCanDecrement(model.m_CanDecrement);
        if (model.m_CanMaximize != m_CanMaximize)
            model.OnChangedCanMaximize(model.m_CanMaximize);
        if (model.m_MoneyCost != m_MoneyCost)
            model.OnChangedMoneyCost(model.m_MoneyCost);
        if (model.m_CanSubmit != m_CanSubmit)
            model.OnChangedCanSubmit(model.m_CanSubmit);
    }

private:
    FarmSpecialTraining& m_Model;
    int32_t m_TrainingCount;
    bool m_CanIncrement;
    bool m_CanDecrement;
    bool m_CanMaximize;
    int32_t m_MoneyCost;
    bool m_CanSubmit;
};

FarmSpecialTraining::FarmSpecialTraining(Ptr<FarmDataSetModel> dataSet, FarmDetail detail,
                                         std::vector<Ptr<UserFarmMountMonsterModel>> slots,
                                         const Ptr<UserAttributeModel>& attribute, Weak<IApiRequester> requester)
    : m_DataSet(std::move(dataSet)), m_Detail(std::move(detail)), m_Requester(std::move(requester)) {
    Refresh(std::move(slots), attribute);
}

// The entries are rebuilt before anything else is derived, since CanTraining, the price and the
// flags are read from them. Without an attribute the money counts as 0. When the constructor calls
// this nobody can have subscribed yet, so a view model has to read the first values itself.
void FarmSpecialTraining::Refresh(std::vector<Ptr<UserFarmMountMonsterModel>> slots,
                                  const Ptr<UserAttributeModel>& attribute) {
    m_Slots = std::move(slots);
    m_UserCurrentMoney = attribute ? attribute->Money : 0;
    m_TrainingMountMonsters.clear();
    for (const Ptr<UserFarmMountMonsterModel>& slot : m_Slots)
        m_TrainingMountMonsters.push_back(Make<FarmSpecialTrainingMountMonster>(slot, m_Detail.Exp()));
    const bool canTraining = std::ranges::any_of(
        m_TrainingMountMonsters, [](const auto& monster) { return !monster->IsEmpty() && monster->CanGrow(); });
    if (canTraining != m_CanTraining) {
        m_CanTraining = canTraining;
        OnChangedCanTraining(m_CanTraining);
    }
    OnChangedTrainingMountMonsters(m_TrainingMountMonsters);
    OnChangedCurrentMoney(m_UserCurrentMoney);
    // Created after the list and money events, which are therefore heard while count, price and
    // flags still have their old values; those follow when the check goes out of scope.
    ChangeCheck check(*this);
    SetTrainingCount(0);
}

// Rounds down: with a base of 90 seconds, 3 counts are 270 seconds, which makes 4 whole steps.
// Without a data set the result is 0.
int32_t FarmSpecialTraining::TrainingCountToStep(int32_t count) const {
    const int64_t base = m_DataSet ? m_DataSet->ForceFarmUpateBaseSeconds : 0;
    return Saturated(int64_t{count} * base / SECONDS_PER_STEP);
}

// Rounds up so that the counts cover the steps: with a base of 90 seconds, 4 steps are 240
// seconds, or 2 counts and 60 seconds over, hence 3. A base of 0 or less gives 0 and never reaches
// the division.
int32_t FarmSpecialTraining::StepToTrainingCount(int32_t steps) const {
    const int64_t base = m_DataSet ? m_DataSet->ForceFarmUpateBaseSeconds : 0;
    if (base <= 0)
        return 0;
    const int64_t seconds = int64_t{steps} * SECONDS_PER_STEP;
    return Saturated(seconds / base + (seconds % base > 0 ? 1 : 0));
}

Ptr<GeneralItemModel> FarmSpecialTraining::GetCost(int32_t grade) const {
    if (!m_DataSet)
        return nullptr;
    for (const Ptr<ForceFarmUpdateCostInfoModel>& row : m_DataSet->ForceFarmUpdateCosts)
        if (row && row->Grade == grade)
            return row->GeneralItem;
    return nullptr;
}

int32_t FarmSpecialTraining::CostOfOne(const FarmSpecialTrainingMountMonster& monster) const {
    const Ptr<GeneralItemModel> cost = GetCost(monster.Grade());
    return cost ? cost->Count : 0;
}

// Each monster pays for the wanted steps or its own maximum, whichever is less. With a base of 60
// seconds, monsters at 10 and 20 money per count and maxima of 2 and 5 steps, a count of 4 costs 2
// * 10 + 4 * 20 = 100.
int32_t FarmSpecialTraining::CalcCost(int32_t count) const {
    const int32_t steps = TrainingCountToStep(count);
    int64_t total = 0;
    for (const Ptr<FarmSpecialTrainingMountMonster>& monster : m_TrainingMountMonsters) {
        if (monster->IsEmpty() || !monster->CanGrow())
            continue;
        const Ptr<GeneralItemModel> cost = GetCost(monster->Grade());
        // A grade without a price row, or one priced in another item, adds nothing to the total.
        if (!cost || cost->Type != GeneralItemType::Money)
            continue;
        total += int64_t{StepToTrainingCount(std::min(monster->LevelMaxStep(), steps))} * cost->Count;
    }
    return Saturated(total);
}

// Expects the entries, the money and CanTraining to be current. It raises none of the model's own
// events; that is left to the caller's ChangeCheck.
void FarmSpecialTraining::SetTrainingCount(int32_t count) {
    m_TrainingCount = count;
    m_EstimatedExp = FarmExp::Multiply(m_Detail.Exp(), TrainingCountToStep(count));
    m_CanIncrement = false;
    for (const Ptr<FarmSpecialTrainingMountMonster>& monster : m_TrainingMountMonsters) {
        if (monster->IsEmpty())
            continue;
        // The estimate must reach the entry before its grow limit is read. One monster with room
        // left is enough to allow another count.
        monster->SetAddExp(m_EstimatedExp);
        if (monster->CanGrow() && !monster->IsGrowLimit())
            m_CanIncrement = true;
    }
    m_CanDecrement = count > 0;
    m_MoneyCost = CalcCost(count);
    // Asks whether the money covers one count more than the current one.
    m_CanMaximize = m_CanIncrement && m_UserCurrentMoney >= CalcCost(count + 1);
    m_CanSubmit = m_CanTraining && m_UserCurrentMoney >= m_MoneyCost && count > 0;
}

void FarmSpecialTraining::Increment() {
    ChangeCheck check(*this);
    if (m_CanIncrement)
        SetTrainingCount(m_TrainingCount + 1);
}

void FarmSpecialTraining::Decrement() {
    ChangeCheck check(*this);
    if (m_CanDecrement)
        SetTrainingCount(m_TrainingCount - 1);
}

void FarmSpecialTraining::SetMax() {
    ChangeCheck check(*this);
    MountMonsters growing;
    for (const Ptr<FarmSpecialTrainingMountMonster>& monster : m_TrainingMountMonsters)
        if (!monster->IsEmpty() && monster->CanGrow())
            growing.push_back(monster);
    // The walk below drops each monster's price once its maximum is reached, which works only if
    // the maxima come in ascending order.
    std::ranges::stable_sort(growing, {}, [](const auto& monster) { return monster->LevelMaxStep(); });
    // Every price counts towards the rate, whatever its item; the price shown counts money only.
    int64_t rate = 0;
    for (const Ptr<FarmSpecialTrainingMountMonster>& monster : growing)
        rate += CostOfOne(*monster);
    int64_t count = 0;
    int64_t spent = 0;
    // Goes from one maximum to the next. With the monsters from CalcCost's example and 100 money,
    // the rate starts at 30: the first maximum needs 2 * 30 = 60, leaving count 2 and rate 20. The
    // second would need 60 + 3 * 20 = 120, so the remaining 40 buys 2 more counts, 4 in all.
    for (const Ptr<FarmSpecialTrainingMountMonster>& monster : growing) {
        const int64_t full = StepToTrainingCount(monster->LevelMaxStep());
        const int64_t need = spent + (full - count) * rate;
        if (m_UserCurrentMoney < need) {
            // Spent never exceeds the money, so the rate is positive here.
            count += rate > 0 ? (m_UserCurrentMoney - spent) / rate : 0;
            break;
        }
        spent = need;
        count = full;
        rate -= CostOfOne(*monster);
    }
    // With no monster that can grow, the loop is skipped and the count goes to 0.
    SetTrainingCount(Saturated(count));
}

void FarmSpecialTraining::Submit() {
    const auto api = Make<FarmForceFarmUpdateApi>();
    api->Param->Num = m_TrainingCount;
    api->Param->UserGeneralItems.push_back(
        UserGeneralItemModel::Create(GeneralItemType::Money, m_MoneyCost, m_UserCurrentMoney));
    // The requester is held weakly, so the model does not keep its screen alive; when it is gone,
    // the request goes straight through the network manager.
    const Ptr<IApiRequester> requester = m_Requester.Pin();
    const auto request = requester ? requester->ApiRequest(api) : NetworkManager::I()->Request(api, true);
    // Only a successful answer raises OnComplete.
    request->ObserveSuccess(this, [this](const Ptr<FarmForceFarmUpdateResponse>& response) {
        OnComplete(response->IsUpdated, response->IsLevelUp, std::string(response->DialogText));
    });
}

} // namespace Velk
