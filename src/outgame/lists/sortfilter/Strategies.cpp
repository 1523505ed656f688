#include "outgame/lists/sortfilter/Strategies.h"

#include "data/RecordViews.h"
#include "outgame/lists/sortfilter/SortFilterTargets.h"

#include <array>
#include <typeinfo>

namespace Velk {
namespace {

/// The memo of the run under way on this thread, innermost first.
thread_local const ModelMemo* t_Memo = nullptr;
constexpr int MAX_DEPTH = 8;

Ptr<Object> AskModel(const Object& element) {
    const auto* wrapper = StrategyCast<IHasSortFilterTargetModel>(element);
    return wrapper ? wrapper->GetModel() : nullptr;
}

/// A remembered cast: the offset of the target within objects of one type, or none where the cast fails.
struct CastEntry {
    const std::type_info* Type = nullptr;
    const std::type_info* Target = nullptr;
    std::ptrdiff_t Offset = 0;
    bool Fails = false;
};

/// Sets of two entries, the one used last first: a pair that two others pushed out of its set is worked out again.
constexpr size_t CAST_SETS = 256;
thread_local std::array<std::array<CastEntry, 2>, CAST_SETS> t_Casts;

/// The set of a pair. The type descriptors lie at aligned addresses, close together, so their bits are mixed first:
/// the low bits alone would put most pairs into a few sets.
size_t CastSet(const std::type_info* type, const std::type_info* target) {
    const auto mixed = reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull ^
                       reinterpret_cast<uintptr_t>(target) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<size_t>(mixed >> 32) % CAST_SETS;
}

} // namespace

namespace Detail {

const void* RememberedCast(const Object& element, const std::type_info& target,
                           const void* (*cast)(const Object& element)) {
    const std::type_info* type = &typeid(element);
    const auto* whole = static_cast<const char*>(dynamic_cast<const void*>(&element));
    std::array<CastEntry, 2>& set = t_Casts[CastSet(type, &target)];
    const auto holds = [&](const CastEntry& entry) { return entry.Type == type && entry.Target == &target; };
    if (!holds(set[0])) {
        if (holds(set[1])) {
            std::swap(set[0], set[1]);
        } else {
            const auto* found = static_cast<const char*>(cast(element));
            set[1] = set[0];
            set[0] = {type, &target, found ? found - whole : 0, !found};
        }
    }
    return set[0].Fails ? nullptr : whole + set[0].Offset;
}

} // namespace Detail

ModelMemo::ModelMemo(std::span<const Object* const> elements) : m_Outer(t_Memo) {
    m_Models.reserve(elements.size() * 3);
    for (const Object* element : elements) {
        for (int depth = 0; element && depth < MAX_DEPTH && !m_Models.contains(element); ++depth) {
            Ptr<Object> model = AskModel(*element);
            const Object* next = model.Get();
            m_Models.emplace(element, std::move(model));
            element = next;
        }
    }
    t_Memo = this;
}

ModelMemo::~ModelMemo() {
    t_Memo = m_Outer;
}

const Ptr<Object>* ModelMemo::Find(const Object& element) const {
    const auto found = m_Models.find(&element);
    return found != m_Models.end() ? &found->second : nullptr;
}

Ptr<Object> ModelBehind(const Object& element) {
    if (t_Memo)
        if (const Ptr<Object>* model = t_Memo->Find(element))
            return *model;
    return AskModel(element);
}

const Object* SortStrategyBase::FindCompareModel(const Object& model, bool (*isWanted)(const Object&)) {
    if (isWanted(model))
        return &model;
    // The records behind a wrapper live as long as the wrapper that holds them, beyond this call.
    const Ptr<Object> inner = ModelBehind(model);
    return inner ? FindCompareModel(*inner, isWanted) : nullptr;
}

bool SortStrategyBase::IsAlwaysFirst(const Object& element) {
    const auto* first = StrategyCast<IPrioritySortTarget>(element);
    return first && first->AlwaysFirst();
}

int32_t SortStrategyBase::Compare(const Object& elm1, const Object& elm2) {
    const bool isFirst1 = IsAlwaysFirst(elm1);
    const bool isFirst2 = IsAlwaysFirst(elm2);
    if (isFirst1 || isFirst2)
        return isFirst1 == isFirst2 ? 0 : isFirst1 ? -1 : 1;
    const int32_t raw = CompareValues(elm1, elm2);
    return m_IsOrderByDescending ? -raw : raw;
}

bool FilterStrategyBase::IsRemove(const Object& elm) {
    const auto* visible = StrategyCast<IPriorityFilterTarget>(elm);
    if (visible && visible->AlwaysVisible())
        return false;
    return IsRemoveOrModel(elm);
}

bool FilterStrategyBase::IsRemoveOrModel(const Object& elm) const {
    if (const auto remove = IsRemoveValue(elm))
        return *remove;
    const Ptr<Object> model = ModelBehind(elm);
    return model && IsRemoveOrModel(*model);
}

const std::vector<std::string>& FilterStrategyBase::MemberNames() {
    static const std::vector<std::string> names{
        MOUNT_TYPE_STRIKE, MOUNT_TYPE_POWER, MOUNT_TYPE_WIDE,    MOUNT_TYPE_HEAVYMAGIC,
        GENERATION_1,      GENERATION_2,     GENERATION_3,       GENERATION_4,
        GENERATION_5,      ELEMENTAL_NONE,   ELEMENTAL_FIRE,     ELEMENTAL_WIND,
        ELEMENTAL_THUNDER, ELEMENTAL_WATER,  GENDER_MALE,        GENDER_FEMALE,
        RARITY_1,          RARITY_2,         RARITY_3,           RARITY_4,
        FAVORITE,          ROLL_ATTACKER,    ROLL_TANKER,        ROLL_HEALER,
        ROLL_BUFFER,       ROLL_DEBUFFER,    UNIDENTIFIED,       IDENTIFIED,
        OBTAINED,          PLAYABLE,         AVAILABLEITEMCREATE};
    return names;
}

} // namespace Velk
