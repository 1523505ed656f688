/*
 * Gathers what the upgrade screens need about the player's companions: the sorted list, the skill
 * changes by limit-break step, the costs and the sets of target and materials. The container
 * builds an entry for each companion it lists and shares one calculator with the controllers it
 * creates. An entry works out its step table once, at construction, from the upgrade response;
 * controllers read that table beside the calculator's rules. After an upgrade, the returned
 * records are merged into the entries' own models, and the entries are rebuilt when the updater
 * reports a change.
 */
#include "outgame/limitbreak/UpgradeOptionMonsterData.h"

#include "actors/character/Character.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "assets/AssetPath.h"
#include "data/equipment/UpgradeRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "net/endpoints/farm/FarmApis.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/upgrade/UpgradeItemUpdater.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

using SkillCategory = OptionMonsterSkillUpgradeCategory;

// These two categories have a number that carries from step to step; BuildSkillDetails treats all
// the others as changes of the effect.
bool IsValueCategory(SkillCategory category) {
    return category == SkillCategory::Charge || category == SkillCategory::CoolTime;
}

/// The companion's key in the list: its monster, then its step.
int64_t SortKey(const UserOptionMonsterModel& monster) {
    // Monster 12 at step 3 gives 123 and monster 13 at step 0 gives 130, so companions of a kind
    // stand together by rising step. This holds while steps stay below 10.
    return monster.OptionMonsterId * 10 + monster.LimitBreakStep;
}

} // namespace

// The calculator

UpgradeMonsterDataCalculator::UpgradeMonsterDataCalculator()
    : m_UpgradeData(Database::I().OptionMonsterUpgradeData()),
      m_MaxLimitBreakStep(m_UpgradeData ? m_UpgradeData->MaxLimitBreakStep : 0) {
    // Without upgrade data the maximum step is already 0, so loops over the steps do not run and
    // cost lookups return null.
    if (!m_UpgradeData)
        return;
    m_SameElementalTypeBonus = m_UpgradeData->SameElementalTypeBonus;
    m_UpgradeMaterialMatchingBonus = m_UpgradeData->UpgradeMaterialMatchingBonus;
    m_StatusConstants.assign(m_UpgradeData->MonsterStatusConstants.begin(),
                             m_UpgradeData->MonsterStatusConstants.end());
}

Ptr<MonsterStatusConstantModel> UpgradeMonsterDataCalculator::GetStatusConstantModel(
    MonsterStatusConstantType type) const {
    const auto found = std::ranges::find_if(
        m_StatusConstants, [type](const Ptr<MonsterStatusConstantModel>& row) { return row && row->Type == type; });
    return found != m_StatusConstants.end() ? *found : nullptr;
}

// The cost is filed under the step the companion stands at, not the one it will reach: going from
// step 2 to step 3 uses the row of step 2.
Ptr<LimitBreakCostModel> UpgradeMonsterDataCalculator::RequireOptionMonsterLimitBreakMoneyCost(int32_t currentStep,
                                                                                               Rarity rarity) const {
    if (!m_UpgradeData)
        return nullptr;
    for (const Ptr<OptionMonsterRarityDependenceModel>& row : m_UpgradeData->OptionMonsterRarityDependences) {
        if (!row || row->Rarity != rarity)
            continue;
        for (const Ptr<OptionMonsterLimitBreakDependenceModel>& step : row->OptionMonsterLimitBreakDependences)
            if (step && step->LimitBreakStep == currentStep)
                return step->LimitBreakCost;
        // The first row of a rarity decides; a later row of the same rarity is not tried.
        return nullptr;
    }
    return nullptr;
}

// One skill change

UpgradeOptionMonsterDetail::UpgradeOptionMonsterDetail(const UserOptionMonsterModel& monster, SkillCategory category,
                                                       int32_t currentValue, int32_t upgradeValue)
    : SkillName([&] {
          // A missing master or skill record gives an empty name. Members are initialised in the
          // order the class declares them, so HasValue has to be declared before
          // ShortSkillDescription, which reads it.
          const Ptr<OptionMonsterModel> master = monster.OptionMonster();
          const Ptr<OptionMonsterSkillModel> skill = master ? master->OptionMonsterSkill() : nullptr;
          return skill ? std::string(skill->Name) : std::string();
      }()),
      Description(monster.OptionMonster() ? monster.UserSkillDescription() : std::string()), Category(category),
      HasValue(IsValueCategory(category)),
      ShortSkillDescription(HasValue ? std::optional(TextHolder::StatusTxt(TextIdStatus::SkillStrengthened))
                                     : std::nullopt),
      CurrentValue(currentValue), UpgradeValue(upgradeValue) {}

// The opposite of HasValue: false for Charge and CoolTime, true for the rest.
bool UpgradeOptionMonsterDetail::IsSkillValueCategory(SkillCategory category) {
    return !IsValueCategory(category);
}

std::string UpgradeOptionMonsterDetail::GetCategoryDescription(SkillCategory category) {
    if (category == SkillCategory::CoolTime)
        return TextHolder::StatusTxt(TextIdStatus::CoolTime);
    if (category == SkillCategory::Charge)
        return TextHolder::StatusTxt(TextIdStatus::NumberOfUses);
    return TextHolder::StatusTxt(TextIdStatus::SkillEffectUp);
}

// The target

UpgradeOptionMonsterInfo::UpgradeOptionMonsterInfo(Ptr<OptionMonsterInfo> info,
                                                   const Ptr<MenuUpgradeInfoResponse>& upgradeInfo)
    : m_Info(std::move(info)), m_ProvidableInfo(Make<ProvidableOptionMonsterInfo>(m_Info)) {
    Setup(upgradeInfo);
}

UpgradeOptionMonsterInfo::UpgradeOptionMonsterInfo(Ptr<UserOptionMonsterModel> model,
                                                   const Ptr<MenuUpgradeInfoResponse>& upgradeInfo)
    : m_Info(Make<OptionMonsterInfo>(std::move(model), nullptr, std::nullopt, true)) {
    // No providable info is made here, so m_ProvidableInfo stays unset and its users have to test
    // for null.
    Setup(upgradeInfo);
}

void UpgradeOptionMonsterInfo::Setup(const Ptr<MenuUpgradeInfoResponse>& upgradeInfo) {
    // Both flags are copies taken at construction. GetIsFavorite reads the model afresh, so it
    // also reflects a later change.
    IsAssigned = m_Info->IsAssigned();
    IsFavorite = GetIsFavorite();
    // This test is the precondition of BuildSkillDetails, which dereferences the model and its
    // master record unchecked. When it fails, the table stays empty and GetUpgradeDetailFromStep
    // returns null.
    if (upgradeInfo && Model() && Model()->OptionMonster())
        BuildSkillDetails(*upgradeInfo);
}

// The running cool time and uses carry from step to step; a step lists every change of a number, and of the changes
// of the effect only its first.
void UpgradeOptionMonsterInfo::BuildSkillDetails(const MenuUpgradeInfoResponse& upgradeInfo) {
    const UserOptionMonsterModel& monster = *Model();
    const Ptr<OptionMonsterModel> master = monster.OptionMonster();
    const auto upgrade = std::ranges::find_if(
        upgradeInfo.OptionMonsterSkillUpgrades, [&](const Ptr<OptionMonsterSkillUpgradeModel>& row) {
            return row && row->OptionMonsterSkillId == master->OptionMonsterSkillId;
        });
    if (upgrade == upgradeInfo.OptionMonsterSkillUpgrades.end())
        return;
    const Ptr<OptionMonsterSkillModel> skill = master->OptionMonsterSkill();
    const Ptr<OptionMonsterUpgradeDataModel> rules = Database::I().OptionMonsterUpgradeData();
    // The running numbers start from the skill's base values, or from 0 without a skill record.
    std::map<SkillCategory, int32_t> running{{SkillCategory::CoolTime, skill ? skill->BaseCoolTime : 0},
                                             {SkillCategory::Charge, skill ? skill->BaseMaxCharge : 0}};
    // Steps are collected in the order they first appear, not sorted. The running numbers carry
    // over in that order, so the current values rely on the response listing lower steps first.
    std::vector<int32_t> steps;
    for (const Ptr<OptionMonsterSkillUpgradeDetailModel>& detail : (*upgrade)->Details)
        if (detail && std::ranges::find(steps, detail->LimitBreakStep) == steps.end())
            steps.push_back(detail->LimitBreakStep);
    for (const int32_t step : steps) {
        OptionMonsterSkillItems lines;
        bool effectListed = false;
        for (const Ptr<OptionMonsterSkillUpgradeDetailModel>& detail : (*upgrade)->Details) {
            if (!detail || detail->LimitBreakStep != step)
                continue;
            const bool hasValue = IsValueCategory(detail->Category);
            if (!hasValue && effectListed)
                continue;
            // The sign turns for a category that the rules subtract. If CoolTime is one, a base of
            // 30 with changes of 5 at steps 1 and 3 lists 30 with -5 at step 1, then 25 with -5 at
            // step 3.
            const int32_t value =
                rules && rules->IsSubtractionCategory(detail->Category) ? -detail->Value : detail->Value;
            const int32_t current = hasValue ? running[detail->Category] : 0;
            // The line takes the number from before its own change, so it has to be made before
            // the running number moves on. Two changes of one category in the same step therefore
            // follow on from each other.
            lines.push_back(Make<UpgradeOptionMonsterDetail>(monster, detail->Category, current, value));
            if (hasValue)
                running[detail->Category] += value;
            else
                effectListed = true;
        }
        // Only steps that some detail names get an entry, so a step that changes nothing is absent
        // from the table instead of being empty.
        m_DetailDict[step] = std::move(lines);
    }
}

Ptr<UserOptionMonsterModel> UpgradeOptionMonsterInfo::Model() const {
    return m_Info->UserOptionMonster;
}

Ptr<Object> UpgradeOptionMonsterInfo::GetModel() const {
    return Model();
}

bool UpgradeOptionMonsterInfo::GetIsFavorite() const {
    return Model() && Model()->IsFavorite;
}

// The pointer refers into this entry's table. UpdateOptionMonsterData may replace the entries, so
// it should not be held across that call.
const OptionMonsterSkillItems* UpgradeOptionMonsterInfo::GetUpgradeDetailFromStep(int32_t step) const {
    const auto found = m_DetailDict.find(step);
    return found != m_DetailDict.end() ? &found->second : nullptr;
}

AssetPath::AssetPathData UpgradeOptionMonsterInfo::GetPath() const {
    const Ptr<OptionMonsterModel> master = Model() ? Model()->OptionMonster() : nullptr;
    return master ? AssetPath::MonsterIcon::NameData(master->IconId) : AssetPath::AssetPathData{};
}

// True even without a companion; the render data is then given a null record, so the result says
// nothing about whether there is a model to draw.
bool UpgradeOptionMonsterInfo::GetRenderData(Ptr<UIModelRenderData>& renderData) const {
    renderData = Make<UIModelRenderData>();
    renderData->SetRenderData(Model() ? Model()->OptionMonster() : nullptr);
    return true;
}

Ptr<PassiveSkillModel> UpgradeOptionMonsterInfo::FindSkill(const std::vector<Ptr<PassiveSkillModel>>& skills,
                                                           const PassiveSkillStatusModel& status) {
    const auto found = std::ranges::find_if(skills, [&status](const Ptr<PassiveSkillModel>& skill) {
        return skill && skill->PassiveSkillId == status.PassiveSkillId;
    });
    return found != skills.end() ? *found : nullptr;
}

// `element` is written only when there is a master record, so its value counts only on true.
bool UpgradeOptionMonsterInfo::TryGetElemental(ElementalType& element) const {
    const Ptr<OptionMonsterModel> master = Model() ? Model()->OptionMonster() : nullptr;
    if (master)
        element = master->ElementalType;
    return master != nullptr;
}

bool UpgradeOptionMonsterInfo::TryGetRarity(Rarity& rarity) const {
    const Ptr<OptionMonsterModel> master = Model() ? Model()->OptionMonster() : nullptr;
    if (master)
        rarity = master->Rarity;
    return master != nullptr;
}

// Unlike the two methods above, this one succeeds without a companion and then gives step 0.
bool UpgradeOptionMonsterInfo::TryGetCurrentLimitBreakStep(int32_t& step) const {
    step = Model() ? Model()->LimitBreakStep : 0;
    return true;
}

bool UpgradeOptionMonsterInfo::TryGetMaxLimitBreakStep(int32_t& step) const {
    const Ptr<OptionMonsterUpgradeDataModel> rules = Database::I().OptionMonsterUpgradeData();
    step = rules ? rules->MaxLimitBreakStep : 0;
    return true;
}

// The controller

UpgradeOptionMonsterController::UpgradeOptionMonsterController(Ptr<UpgradeOptionMonsterInfo> optionMonster,
                                                               Ptr<UpgradeMonsterDataCalculator> calculator)
    : m_OptionMonster(std::move(optionMonster)), m_Calculator(std::move(calculator)) {}

int32_t UpgradeOptionMonsterController::CurrentLimitBreakStep() const {
    return m_OptionMonster->Model() ? m_OptionMonster->Model()->LimitBreakStep : 0;
}

const OptionMonsterSkillItems* UpgradeOptionMonsterController::GetNextLimitBreakParam() const {
    return m_OptionMonster->GetUpgradeDetailFromStep(NextLimitBreakStep());
}

// Element k belongs to step k + 1 and is null where the step changes nothing. A maximum of 5 gives
// five elements, for steps 1 to 5. The pointers refer into the entry's table.
std::vector<const OptionMonsterSkillItems*> UpgradeOptionMonsterController::GetSkillItems() const {
    std::vector<const OptionMonsterSkillItems*> steps;
    for (int32_t step = 1; step <= m_Calculator->MaxLimitBreakStep(); ++step)
        steps.push_back(m_OptionMonster->GetUpgradeDetailFromStep(step));
    return steps;
}

// 0 covers both a step that costs no money and a missing companion, master or cost record; the
// result does not tell them apart.
int32_t UpgradeOptionMonsterController::RequireNextLimitBreakCost() const {
    const Ptr<UserOptionMonsterModel> monster = m_OptionMonster->Model();
    const Ptr<OptionMonsterModel> master = monster ? monster->OptionMonster() : nullptr;
    const Ptr<LimitBreakCostModel> cost =
        master ? m_Calculator->RequireOptionMonsterLimitBreakMoneyCost(monster->LimitBreakStep, master->Rarity)
               : nullptr;
    return cost ? cost->CostMoney : 0;
}

// A companion can be in several party units; the first one found stands for them all, and null
// means none.
Ptr<UserPartyUnitModel> UpgradeOptionMonsterController::GetAssignedParty() const {
    const auto& units = m_OptionMonster->Info()->AssignedUserPartyUnits;
    return units && !units->empty() ? units->front() : nullptr;
}

// The container

UpgradeOptionMonsterDataContainer::UpgradeOptionMonsterDataContainer(Ptr<MenuUpgradeInfoResponse> upgradeInfo)
    : UpgradeDataContainerBase(std::move(upgradeInfo)), m_Calculator(Make<UpgradeMonsterDataCalculator>()) {
    BuildEntries();
}

void UpgradeOptionMonsterDataContainer::BuildEntries() {
    const std::string me = UserManager::GetMyUserId();
    std::vector<Ptr<UserOptionMonsterModel>> monsters =
        Database::I().UserOptionMonsters().FindAll([&](const Ptr<UserOptionMonsterModel>& monster) {
            // The master record is tested last, so the warning appears only for the player's own
            // companions in normal status, the ones that would otherwise be listed.
            if (std::string_view(monster->UserId) != me || monster->Status != MonsterStatus::Normal)
                return false;
            if (monster->OptionMonster())
                return true;
            VELK_LOG_WARNING(VelkLog::UI(), "The companion {0} names no master record and is not listed",
                             monster->UserOptionMonsterId);
            return false;
        });
    // The sort is stable, so companions of the same monster and step keep the order in which they
    // were found.
    std::ranges::stable_sort(monsters, {},
                             [](const Ptr<UserOptionMonsterModel>& monster) { return SortKey(*monster); });
    m_UserOptionMonster.clear();
    for (const Ptr<UserOptionMonsterModel>& monster : monsters) {
        std::vector<Ptr<UserPartyUnitModel>> units;
        // A unit counts when it holds the companion on either side. The units keep their order,
        // which decides the one GetAssignedParty returns.
        for (const Ptr<UserPartyUnitModel>& unit : m_UserPartyUnits)
            if (unit->LeftUserOptionMonsterId == monster->UserOptionMonsterId ||
                unit->RightUserOptionMonsterId == monster->UserOptionMonsterId)
                units.push_back(unit);
        m_UserOptionMonster.push_back(
            Make<UpgradeOptionMonsterInfo>(Make<OptionMonsterInfo>(monster, nullptr, units, true), UpgradeInfo()));
    }
    // Linking needs the complete list and has to be repeated whenever the list is replaced.
    LinkInOrder(m_UserOptionMonster);
}

void UpgradeOptionMonsterDataContainer::UpdateOptionMonsterData(
    const Ptr<UserOptionMonsterModel>& target, const std::vector<Ptr<UserOptionMonsterModel>>& consumed) {
    // Target and materials are merged in the same way. Nulls are dropped here because the steps
    // below dereference every record.
    std::vector<Ptr<UserOptionMonsterModel>> returned;
    if (target)
        returned.push_back(target);
    for (const Ptr<UserOptionMonsterModel>& record : consumed)
        if (record)
            returned.push_back(record);
    // The updater sees the returned records before the merge below writes to any entry's model.
    for (const Ptr<UserOptionMonsterModel>& record : returned)
        m_UpgradeItemUpdater->AddIfAssignUnitOptionMonster(*record);
    size_t merged = 0;
    for (const Ptr<UpgradeOptionMonsterInfo>& entry : m_UserOptionMonster) {
        // Ends the walk once every returned record has found its entry: with a target and two
        // materials, after the third match. Records that match no entry only make it run to the
        // end.
        if (merged == returned.size())
            break;
        const Ptr<UserOptionMonsterModel> own = entry->Model();
        const auto match = std::ranges::find_if(returned, [&own](const Ptr<UserOptionMonsterModel>& record) {
            return record->UserOptionMonsterId == own->UserOptionMonsterId;
        });
        if (match == returned.end())
            continue;
        // The entry keeps its own model object and updates it in place, so other holders of that
        // pointer see the same object. A record that already is that object needs no copy.
        if (*match != own)
            own->Update(*match);
        ++merged;
    }
    // When the updater reports nothing, the entries and their links stay and only the models have
    // changed.
    if (!m_UpgradeItemUpdater->CheckUpgradeAndResetFlagOptionMonster())
        return;
    // Entries are made anew from the old infos because the skill table and the two flags are
    // worked out only at construction. Deleted companions drop out here.
    std::vector<Ptr<UpgradeOptionMonsterInfo>> kept;
    for (const Ptr<UpgradeOptionMonsterInfo>& entry : m_UserOptionMonster)
        if (entry->Model()->Status != MonsterStatus::Deleted)
            kept.push_back(Make<UpgradeOptionMonsterInfo>(entry->Info(), UpgradeInfo()));
    m_UserOptionMonster = std::move(kept);
    LinkInOrder(m_UserOptionMonster);
}

Ptr<UpgradeOptionMonsterController> UpgradeOptionMonsterDataContainer::CreateOptionMonsterUpgradeController(
    Ptr<UpgradeOptionMonsterInfo> info) const {
    return Make<UpgradeOptionMonsterController>(std::move(info), m_Calculator);
}

namespace {

/// One step's free companions in their order, with each kind's in the same order, so that a target finds its
/// duplicates without a search: those taken are always the first of their kind, and the first of the pool.
class LimitBreakPool {
public:
    explicit LimitBreakPool(std::vector<Ptr<UserOptionMonsterModel>> free) : m_Free(std::move(free)) {
        m_Taken.assign(m_Free.size(), false);
        // Places are added in rising order, so each kind lists its companions in the order of the
        // pool.
        for (size_t index = 0; index < m_Free.size(); ++index)
            m_Kinds[m_Free[index]->OptionMonsterId].Places.push_back(index);
    }

    bool IsEmpty() const { return m_Left == 0; }

    // Must not be called on an empty pool: the scan has no bound of its own and relies on a place
    // that is still free. m_Next never moves back, so all calls together pass over the pool once.
    Ptr<UserOptionMonsterModel> TakeFirst() {
        while (m_Taken[m_Next])
            ++m_Next;
        Take(m_Next);
        return m_Free[m_Next];
    }

    /// The first `count` of that kind, taken; none when there are fewer.
    std::vector<Ptr<UserOptionMonsterModel>> TakeDuplicates(int64_t kind, int32_t count) {
        std::vector<Ptr<UserOptionMonsterModel>> taken;
        const auto found = m_Kinds.find(kind);
        if (found == m_Kinds.end())
            return taken;
        Kind& same = found->second;
        // Steps over places that TakeFirst has used since the last call. What is taken of a kind
        // is always its front part, so every place from Next onwards is free.
        while (same.Next < same.Places.size() && m_Taken[same.Places[same.Next]])
            ++same.Next;
        // All or nothing: with three left and a count of 4, none is taken and the three stay
        // available. A count of 0 passes and returns an empty list.
        if (std::ssize(same.Places) - static_cast<std::ptrdiff_t>(same.Next) < count)
            return taken;
        for (int32_t index = 0; index < count; ++index) {
            const size_t place = same.Places[same.Next++];
            Take(place);
            taken.push_back(m_Free[place]);
        }
        return taken;
    }

private:
    // One monster's companions, as indices into m_Free, with the position from which the next
    // search starts.
    struct Kind {
        std::vector<size_t> Places;
        size_t Next = 0;
    };

    // To be called once for each place, since m_Left counts down without looking at the mark; a
    // second call would make IsEmpty wrong.
    void Take(size_t place) {
        m_Taken[place] = true;
        --m_Left;
    }

    std::vector<Ptr<UserOptionMonsterModel>> m_Free;
    std::vector<bool> m_Taken;
    std::unordered_map<int64_t, Kind> m_Kinds;
    size_t m_Next = 0;
    // Has to stay declared after m_Free: members are initialised in declaration order, and this
    // one reads the vector's size.
    size_t m_Left = m_Free.size();
};

} // namespace

// Each step's protected companions (in a party, then favourites, the later first) are taken as targets before the
// free ones; a target takes its duplicates from the free pool, and one that finds too few gets no set.
std::vector<LimitBreakSet> UpgradeOptionMonsterDataContainer::CreateLimitBreakableOptionMonsterSetList() const {
    std::vector<LimitBreakSet> sets;
    // Stops one short of the maximum, because a companion at the last step has no further limit
    // break. Targets and materials come from the same step.
    for (int32_t step = 0; step < m_Calculator->MaxLimitBreakStep(); ++step) {
        std::vector<Ptr<UpgradeOptionMonsterInfo>> protectedOnes;
        std::vector<Ptr<UserOptionMonsterModel>> free;
        for (const Ptr<UpgradeOptionMonsterInfo>& entry : m_UserOptionMonster) {
            if (entry->Model()->LimitBreakStep != step)
                continue;
            const bool assigned = entry->ProvidableInfo() && entry->ProvidableInfo()->IsAssigned();
            if (assigned || entry->GetIsFavorite())
                protectedOnes.push_back(entry);
            else
                free.push_back(entry->Model());
        }
        // The sort puts favourites (1) before party members (2) and the loop takes from the back.
        // With favourites F1, F2 and party members A1, A2, the targets come as A2, A1, F2, F1.
        std::ranges::stable_sort(protectedOnes, {}, [](const Ptr<UpgradeOptionMonsterInfo>& entry) {
            return entry->ProvidableInfo() && entry->ProvidableInfo()->IsAssigned() ? 2 : 1;
        });
        LimitBreakPool pool(std::move(free));
        // Each turn uses up a protected companion or a free one, so the loop ends. It also ends
        // with protected ones left over, since an empty pool has no materials to give.
        while (!pool.IsEmpty()) {
            Ptr<UserOptionMonsterModel> target;
            if (!protectedOnes.empty()) {
                target = protectedOnes.back()->Model();
                protectedOnes.pop_back();
            } else {
                target = pool.TakeFirst();
            }
            // TakeFirst may just have taken the last free companion, which leaves nothing to pair
            // it with.
            if (pool.IsEmpty())
                break;
            const Ptr<OptionMonsterModel> master = target->OptionMonster();
            const Ptr<LimitBreakCostModel> cost =
                master ? m_Calculator->RequireOptionMonsterLimitBreakMoneyCost(step, master->Rarity) : nullptr;
            // The target is dropped for this call: a protected one has left its list, and a free
            // one stays taken and does not serve as material either.
            if (!cost) {
                VELK_LOG_WARNING(VelkLog::UI(), "No limit-break cost for companion {0} at step {1}",
                                 target->OptionMonsterId, step);
                continue;
            }
            // With five free companions of one kind and a CostNum of 1, the first takes the second
            // and the third takes the fourth; the fifth empties the pool and ends the loop. A
            // negative CostNum counts as 0 and gives a set without materials.
            std::vector<Ptr<UserOptionMonsterModel>> materials =
                pool.TakeDuplicates(target->OptionMonsterId, std::max(cost->CostNum, 0));
            // A free target that falls short stays taken. That loses no set, because the next of
            // its kind has the same cost and one companion fewer to draw on.
            if (std::ssize(materials) < cost->CostNum)
                continue;
            sets.push_back({target, std::move(materials)});
        }
    }
    return sets;
}

} // namespace Velk
