/*
 * Supplies the comparisons and the status filter on which the model sorters are built. FilterModel
 * asks IsFilteredOut about each entry, then SortModel calls a comparison once per key through
 * CompareByKeys until one is not 0. A comparison therefore returns 0 both for equal values and for
 * a type it does not handle, and in either case the next key decides. Direction is not handled
 * here: the results are for ascending order, and CompareByKeys negates them for descending.
 */
#include "outgame/lists/sortfilter/ModelSortProcessor.h"

#include "engine/core/strings/Unicode.h"
#include "outgame/lists/sortfilter/SortFilterTargets.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(SortConditionParameter) {
    VELK_FIELDS(priority, prioritySub, ignoreElementals, ignoreJobs, ignoreRares, ignoreOptionMonsterRoles,
                ignoreSortTypes, ignoreFilterTypes, IsAscendOrder);
}

namespace {

/// The sign of a - b, which cannot overflow.
template <class T>
int32_t ThreeWay(T a, T b) {
    // Subtracting 1 from the lowest int32_t would overflow, while this gives -1. As the result is
    // only -1, 0 or 1, CompareByKeys can negate it without overflow.
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

// HP, SP, the element value, limit break, talent value and battle power use text ids without the
// SortType prefix, so a change to one of those texts also shows wherever else the id is used.
std::string ModelSortProcessor::ConvertSortTypeToStr(GenericSortType type) {
    using namespace Multilingual;
    switch (type) {
    case GenericSortType::GetOrder:
        return TextHolder::StatusTxt(TextIdStatus::SortTypeGetOrder);
    case GenericSortType::Level:
        return TextHolder::StatusTxt(TextIdStatus::SortTypeLevel);
    case GenericSortType::Rare:
        return TextHolder::StatusTxt(TextIdStatus::SortTypeRare);
    case GenericSortType::Attribute:
        return TextHolder::StatusTxt(TextIdStatus::SortTypeAttribute);
    case GenericSortType::HP:
        return TextHolder::StatusTxt(TextIdStatus::Hp);
    case GenericSortType::SP:
        return TextHolder::StatusTxt(TextIdStatus::Sp);
    case GenericSortType::PhysicalAttack:
        return TextHolder::StatusTxt(TextIdStatus::SortTypePhysicalAttack);
    case GenericSortType::PhysicalDefense:
        return TextHolder::StatusTxt(TextIdStatus::SortTypePhysicalDefense);
    case GenericSortType::AttributeValue:
        return TextHolder::StatusTxt(TextIdStatus::ElementValue);
    case GenericSortType::MagicAttack:
        return TextHolder::StatusTxt(TextIdStatus::SortTypeMagicAttack);
    case GenericSortType::MagicDefense:
        return TextHolder::StatusTxt(TextIdStatus::SortTypeMagicDefense);
    case GenericSortType::LimitBreak:
        return TextHolder::StatusTxt(TextIdStatus::ListLimitBreak);
    case GenericSortType::TalentValue:
        return TextHolder::StatusTxt(TextIdStatus::TalentValue);
    case GenericSortType::BattlePower:
        return TextHolder::StatusTxt(TextIdStatus::ListBattlePower);
    case GenericSortType::No:
        return TextHolder::StatusTxt(TextIdStatus::SortTypeNo);
    // None, ID, UserModelId, MountType, Role, OpmonEval and RecommendRoleOrder end here, so a
    // caller that lists labels has to expect an empty one.
    default:
        return {};
    }
}

bool ModelSortProcessor::IsFilteredOut(const UIGenericStatus* status) const {
    // An entry without a status cannot be judged and stays in the list; FilterModel itself drops
    // only null entries.
    if (!status)
        return false;
    // Only the main element and the rarity are checked. The ignored jobs and roles are not read
    // here, which leaves them to the filterLogic that FilterModel runs afterwards.
    const auto& elements = SortConditionParam.ignoreElementals;
    if (std::ranges::find(elements, status->ElementType1()) != elements.end())
        return true;
    const auto& rarities = SortConditionParam.ignoreRares;
    // ignoreRares holds plain int32_t numbers, so the rarity is converted to the same type before
    // the search.
    return std::ranges::find(rarities, static_cast<int32_t>(ToNumber(status->Rarity()))) != rarities.end();
}

// Rarity and element have no order of their own and are compared by their enum numbers, so
// renumbering either enum would change how lists are sorted.
int32_t ModelSortProcessor::CompareGenericStatusSort(GenericSortType type, const UIGenericStatus& a,
                                                     const UIGenericStatus& b) {
    switch (type) {
    case GenericSortType::Level:
        return ThreeWay(a.Level(), b.Level());
    case GenericSortType::Rare:
        return ThreeWay(ToNumber(a.Rarity()), ToNumber(b.Rarity()));
    case GenericSortType::Attribute:
        return ThreeWay(ToNumber(a.ElementType1()), ToNumber(b.ElementType1()));
    case GenericSortType::HP:
        return ThreeWay(a.Hp(), b.Hp());
    case GenericSortType::SP:
        return ThreeWay(a.Sp(), b.Sp());
    case GenericSortType::PhysicalAttack:
        return ThreeWay(a.PhysicalAttack(), b.PhysicalAttack());
    case GenericSortType::PhysicalDefense:
        return ThreeWay(a.PhysicalDefense(), b.PhysicalDefense());
    case GenericSortType::AttributeValue:
        return ThreeWay(a.ElementPoint1(), b.ElementPoint1());
    case GenericSortType::MagicAttack:
        return ThreeWay(a.MagicalAttack(), b.MagicalAttack());
    case GenericSortType::MagicDefense:
        return ThreeWay(a.MagicalDefense(), b.MagicalDefense());
    case GenericSortType::LimitBreak:
        return ThreeWay(a.LimitBreakStep(), b.LimitBreakStep());
    case GenericSortType::BattlePower:
        return ThreeWay(a.BattlePower(), b.BattlePower());
    // With TalentValue as the priority this gives 0 for each pair, so the sub priority decides,
    // and after it the back priorities starting with Attribute.
    default:
        return 0;
    }
}

// Covers fewer types than CompareGenericStatusSort: Level, Rare, Attribute, HP and SP all tie
// here. OpmonEval is the reverse case, compared here and a tie there.
int32_t ModelSortProcessor::CompareGenericStatusSortRecommend(GenericSortType type, const UIGenericStatus& a,
                                                              const UIGenericStatus& b) {
    switch (type) {
    case GenericSortType::PhysicalAttack:
        return ThreeWay(a.PhysicalAttackElementBP(), b.PhysicalAttackElementBP());
    case GenericSortType::PhysicalDefense:
        return ThreeWay(a.PhysicalVitalDefenseElementBP(), b.PhysicalVitalDefenseElementBP());
    case GenericSortType::MagicAttack:
        return ThreeWay(a.MagicAttackElementBP(), b.MagicAttackElementBP());
    case GenericSortType::MagicDefense:
        return ThreeWay(a.MagicVitalDefenseElementBP(), b.MagicVitalDefenseElementBP());
    case GenericSortType::BattlePower:
        return ThreeWay(a.BattlePower(), b.BattlePower());
    case GenericSortType::OpmonEval:
        return ThreeWay(a.OpmonEval(), b.OpmonEval());
    default:
        return 0;
    }
}

int32_t ModelSortProcessor::CompareStatuses(GenericSortType type, const IHasGenericStatus& a,
                                            const IHasGenericStatus& b, bool recommend) {
    // The pointers are held in locals so that the statuses stay alive while the comparison uses
    // references to them.
    const Ptr<UIGenericStatus> l = a.Status();
    const Ptr<UIGenericStatus> r = b.Status();
    if (!l || !r)
        return 0;
    return recommend ? CompareGenericStatusSortRecommend(type, *l, *r) : CompareGenericStatusSort(type, *l, *r);
}

int32_t ModelSortProcessor::CompareModelKeys(GenericSortType type, const ModelKeys& leftKeys,
                                             const ModelKeys& rightKeys, const IHasGenericStatus& a,
                                             const IHasGenericStatus& b) {
    switch (type) {
    // The keys and statuses passed in hold nothing to compare for these types, so a list that can
    // order by them has to do so before calling this.
    case GenericSortType::GetOrder:
    case GenericSortType::TalentValue:
    case GenericSortType::No:
        return 0;
    case GenericSortType::ID:
        // With master ids 12 and 30 the result is -1, so 12 comes first when ascending;
        // CompareByKeys turns it into 1 when descending.
        return CompareLongValue(leftKeys.masterId, rightKeys.masterId);
    case GenericSortType::UserModelId:
        // Collate's result is reduced to its sign, so its size does not matter to the callers.
        return ThreeWay(Engine::Unicode::Collate(leftKeys.userModelId, rightKeys.userModelId), 0);
    default:
        // MountType, Role, OpmonEval and RecommendRoleOrder also arrive here and come back as 0,
        // because the non-recommend comparison has no case for them.
        return CompareStatuses(type, a, b, false);
    }
}

} // namespace Velk
