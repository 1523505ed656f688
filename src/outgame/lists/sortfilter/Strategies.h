#pragma once

namespace Velk {

class ThumbnailViewModel;

namespace Detail {
/// A cast of an element to a base or an interface, worked out once for each pair of the element's own type and the
/// target: the place of a base within an object depends only on the object's type.
const void* RememberedCast(const Object& element, const std::type_info& target,
                           const void* (*cast)(const Object& element));
} // namespace Detail

/// `dynamic_cast` for the sorts and filters, which cast every element many times over.
template <class T>
const T* StrategyCast(const Object& element) {
    return static_cast<const T*>(Detail::RememberedCast(
        element, typeid(T), [](const Object& each) -> const void* { return dynamic_cast<const T*>(&each); }));
}

/// The record behind a wrapper element, or none: read once for each element of a sort-and-filter run while one
/// runs, since the records behind the elements do not change meanwhile, and asked of the element otherwise.
Ptr<Object> ModelBehind(const Object& element);

/// While it lives, the records behind these elements, and those behind them, are read once each.
class ModelMemo {
public:
    explicit ModelMemo(std::span<const Object* const> elements);
    ~ModelMemo();
    ModelMemo(const ModelMemo&) = delete;
    ModelMemo& operator=(const ModelMemo&) = delete;

    /// Whether the element is one of the run's, or behind one.
    const Ptr<Object>* Find(const Object& element) const;

private:
    std::unordered_map<const Object*, Ptr<Object>> m_Models;
    const ModelMemo* m_Outer;
};

/// A strategy that answers to one name.
class IStrategyName {
public:
    virtual ~IStrategyName() = default;
    virtual bool IsMatchName(std::string_view key) const = 0;
};

class ISortStrategy {
public:
    virtual ~ISortStrategy() = default;
    /// Negative puts the first element first, positive the second.
    virtual int32_t Compare(const Object& elm1, const Object& elm2) = 0;
    /// Called once for each element after sorting, on the main sort only.
    virtual void OnAfterProcess(const Object& elm) = 0;
    /// The strategy's label in the dialog and on the list's sort button.
    virtual std::string Discription() const = 0;
};

class IFilterStrategy {
public:
    virtual ~IFilterStrategy() = default;
    /// True takes the element out.
    virtual bool IsRemove(const Object& elm) = 0;
};

/// A filter that takes part in a run only on a condition of all the filters of the run.
class IFilterStrategyCondition {
public:
    virtual ~IFilterStrategyCondition() = default;
    virtual bool CanApply(const std::vector<IFilterStrategy*>& applyedFilters) const = 0;
};

/// A named sort, which reverses its raw comparison when descending and keeps always-first elements ahead in either
/// direction. One instance of each serves the whole process.
class SortStrategyBase : public ISortStrategy, public IStrategyName {
public:
    static constexpr const char* OBTAINING = "Obtaining";
    static constexpr const char* COMBAT_POWER = "CombatPower";
    static constexpr const char* NAME = "Name";
    static constexpr const char* RARITY = "Rarity";
    static constexpr const char* STATUS_ATK = "StatusAtk";
    static constexpr const char* STATUS_ELEMENT = "StatusElement";
    static constexpr const char* STATUS_PHYSICAL_DEF = "StatusPhysicalDef";
    static constexpr const char* STATUS_MAGICAL_DEF = "StatusMagicalDef";
    static constexpr const char* STATUS_HP = "StatusHp";
    static constexpr const char* STATUS_SP = "StatusSp";
    static constexpr const char* LEVEL = "Level";
    static constexpr const char* GRADE = "Grade";
    static constexpr const char* MONSTER_INDEX_NO = "MonsterIndexNo";
    static constexpr const char* PASSIVE_SKILL_COUNT = "PassiveSkillCount";
    static constexpr const char* STATUS_BONUS = "Status_Bonus";
    static constexpr const char* LIMIT_BREAK_STEP = "LimitBreakStep";
    static constexpr const char* LOGIN_TIME = "LoginTime";
    static constexpr const char* FRIEND_ACCEPTED = "Friend_Accepted";
    static constexpr const char* SCOUT = "Scount";
    static constexpr const char* AVAILABLE_ITEM_CREATE = "AvailableItemCreate";
    static constexpr const char* USER_MODEL_ID = "UserModelId";
    static constexpr const char* ID = "Id";
    static constexpr const char* POSSESSION_COUNT = "PossessionCount";
    static constexpr const char* RAW_COLLECTION = "RawCollection";

    /// A new set of the 24 strategies, in the pool's order.
    static std::vector<std::unique_ptr<SortStrategyBase>> CreateStrategys();

    /// The element itself when it is a T, else the record behind it, and so on; none when no record is a T.
    template <class T>
    static const T* GetCompareModel(const Object& model) {
        const Object* found =
            FindCompareModel(model, [](const Object& each) { return StrategyCast<T>(each) != nullptr; });
        return found ? StrategyCast<T>(*found) : nullptr;
    }

    bool IsOrderByDescending() const { return m_IsOrderByDescending; }
    void SetIsOrderByDescending(bool descending) { m_IsOrderByDescending = descending; }

    int32_t Compare(const Object& elm1, const Object& elm2) final;
    void OnAfterProcess(const Object& /*elm*/) override {}

    /// An integer that orders an element as the raw comparison does, worked out once per element of a run: two
    /// elements whose keys have the same rank compare as their values, ascending; any other pair, and an element
    /// without a key, is compared in full.
    struct SortKey {
        /// How many records behind the element the value was found.
        int32_t Depth = 0;
        /// Values of different kinds do not compare with one another.
        int32_t Kind = 0;
        int64_t Value = 0;
        /// Neither the element nor any record behind it has the value: it compares equal to every element.
        bool Absent = false;

        bool SameRank(const SortKey& other) const { return Depth == other.Depth && Kind == other.Kind; }
    };
    /// None by default: the strategy compares in full.
    virtual std::optional<SortKey> KeyOf(const Object& /*element*/) const { return std::nullopt; }
    /// Whether an element stays ahead of the others in either direction.
    static bool IsAlwaysFirst(const Object& element);

    /// Writes the strategy's value of the thumbnail's record under it; by default nothing.
    virtual void SetThumbnailText(ThumbnailViewModel& /*thvm*/) const {}

protected:
    /// The raw ascending comparison.
    virtual int32_t CompareValues(const Object& val1, const Object& val2) const = 0;

private:
    static const Object* FindCompareModel(const Object& model, bool (*isWanted)(const Object&));

    bool m_IsOrderByDescending = false;
};

/// A sort over one kind of element: any other compares as none.
template <class T>
class SortStrategy : public SortStrategyBase {
protected:
    virtual int32_t CompareValues(const T* val1, const T* val2) const = 0;

private:
    int32_t CompareValues(const Object& val1, const Object& val2) const final {
        return CompareValues(StrategyCast<T>(val1), StrategyCast<T>(val2));
    }
};

/// A named filter, which never removes an element marked always visible.
class FilterStrategyBase : public IFilterStrategy, public IStrategyName {
public:
    static constexpr const char* MOUNT_TYPE_STRIKE = "MountTypeStrike";
    static constexpr const char* MOUNT_TYPE_POWER = "MountTypePower";
    static constexpr const char* MOUNT_TYPE_WIDE = "MountTypeWide";
    static constexpr const char* MOUNT_TYPE_HEAVYMAGIC = "MountTypeHeavyMagic";
    static constexpr const char* GENERATION_1 = "Generation_1";
    static constexpr const char* GENERATION_2 = "Generation_2";
    static constexpr const char* GENERATION_3 = "Generation_3";
    static constexpr const char* GENERATION_4 = "Generation_4";
    static constexpr const char* GENERATION_5 = "Generation_5";
    static constexpr const char* ELEMENTAL_NONE = "Elemental_None";
    static constexpr const char* ELEMENTAL_FIRE = "Elemental_Fire";
    static constexpr const char* ELEMENTAL_WIND = "Elemental_Wind";
    static constexpr const char* ELEMENTAL_THUNDER = "Elemental_Thunder";
    static constexpr const char* ELEMENTAL_WATER = "Elemental_Water";
    static constexpr const char* GENDER_MALE = "Gender_Male";
    static constexpr const char* GENDER_FEMALE = "Gender_FeMale";
    static constexpr const char* RARITY_1 = "Rarity_1";
    static constexpr const char* RARITY_2 = "Rarity_2";
    static constexpr const char* RARITY_3 = "Rarity_3";
    static constexpr const char* RARITY_4 = "Rarity_4";
    static constexpr const char* FAVORITE = "Favorite";
    static constexpr const char* ROLL_ATTACKER = "Roll_Attacker";
    static constexpr const char* ROLL_TANKER = "Roll_Tanker";
    static constexpr const char* ROLL_HEALER = "Roll_Healer";
    static constexpr const char* ROLL_BUFFER = "Roll_Buffer";
    static constexpr const char* ROLL_DEBUFFER = "Roll_Debuffer";
    static constexpr const char* UNIDENTIFIED = "Unidentified";
    static constexpr const char* IDENTIFIED = "Identified";
    static constexpr const char* OBTAINED = "Obtained";
    static constexpr const char* PLAYABLE = "Playable";
    static constexpr const char* AVAILABLEITEMCREATE = "AvailableItemCreate";

    /// A new set of the 31 filters, in the pool's order.
    static std::vector<std::unique_ptr<FilterStrategyBase>> CreateStrategys();
    /// The 31 names in the order that the dialog lists them.
    static const std::vector<std::string>& MemberNames();

    bool IsRemove(const Object& elm) final;

protected:
    /// The filter's own test; none when the element has no value to judge, and the record behind it is asked.
    virtual std::optional<bool> IsRemoveValue(const Object& val) const = 0;

private:
    bool IsRemoveOrModel(const Object& elm) const;
};

/// A filter over one kind of element: any other is judged as none.
template <class T>
class FilterStrategy : public FilterStrategyBase {
protected:
    virtual bool IsRemoveValue(const T* val) const = 0;

private:
    std::optional<bool> IsRemoveValue(const Object& val) const final { return IsRemoveValue(StrategyCast<T>(val)); }
};

/// A strategy that answers to the name it was made with.
template <class Base>
class NamedStrategy : public Base {
public:
    explicit NamedStrategy(std::string uniqueName) : m_UniqueName(std::move(uniqueName)) {}

    bool IsMatchName(std::string_view key) const override { return key == m_UniqueName; }
    const std::string& UniqueName() const { return m_UniqueName; }

private:
    std::string m_UniqueName;
};

} // namespace Velk
