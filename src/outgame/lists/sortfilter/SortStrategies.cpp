/*
 * Implements the sorts that a list can name, and the factory that creates them. Most read one
 * value through an interface, from the element or from the nearest record behind it that offers
 * the interface. KeyOf reduces that value to a number once per element, while CompareValues
 * compares two elements directly where no number can stand for the value. Both routes have to find
 * the same value and give the same order, since one sort may use either for different pairs.
 * SetThumbnailText writes the sorted value under a thumbnail where the strategy shows one.
 */
#include "combat/status/UnitStatusCalculator.h"
#include "data/RecordViews.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Unicode.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/sortfilter/SortFilterTargets.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using namespace Multilingual;

// The longest name shown whole, counted in UTF-16 units.
constexpr int NAME_THUMBNAIL_LENGTH = 5;
/// Small enough that "Unidentified" fits the width of a thumbnail, so that its text wraps between its words, and that
/// the Japanese text fits on one line.
// An unmet monster's name is the "unidentified" text, set smaller than a name: at a name's size the Japanese text
// does not fit under the thumbnail on one line and the English one breaks inside a word.
constexpr const char* UNIDENTIFIED_NAME_FORMAT = "<size=13>{0}</size>";

template <class T>
const T* As(const Object& element) {
    return StrategyCast<T>(element);
}

// Needs only `<`, so it serves numbers, enums and date-times alike, and without a subtraction
// nothing can overflow. Order(7, 3) gives 1.
template <class V>
int32_t Order(const V& a, const V& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

/// The common last steps: the records behind two wrappers compared again, else nothing to tell them apart.
template <class Again>
int32_t CompareModels(const Object& val1, const Object& val2, const Again& again) {
    // Both sides step back together, one record at a time. If either has nothing behind it the
    // pair is equal, and the second is not even looked up when the first has none. The two
    // pointers keep the records alive while `again` runs.
    const Ptr<Object> model1 = ModelBehind(val1);
    const Ptr<Object> model2 = model1 ? ModelBehind(val2) : nullptr;
    return model1 && model2 ? again(*model1, *model2) : 0;
}

/// A farm entry is compared by the owned record it stands for; any other element is itself.
const Object& FarmOwned(const Object& element) {
    // Each link is tested because an entry may lack its info or its owned record, in which case
    // the entry itself is returned. The result is a reference to the record the entry holds, so it
    // must not be used beyond that.
    if (const auto* character = As<FarmSelectableCharacterInfo>(element);
        character && character->Info && character->Info->UserCharacter)
        return *character->Info->UserCharacter;
    if (const auto* monster = As<FarmSelectableMountMonsterInfo>(element);
        monster && monster->Info && monster->Info->UserMountMonster)
        return *monster->Info->UserMountMonster;
    return element;
}

/// A farm character entry by its playable character; any other element is itself.
const Object& FarmPlayable(const Object& element) {
    // Differs from FarmOwned in taking the playable character instead of the user's one, and in
    // leaving monster entries as they are.
    if (const auto* character = As<FarmSelectableCharacterInfo>(element);
        character && character->Info && character->Info->PlayableCharacter)
        return *character->Info->PlayableCharacter;
    return element;
}

/// What a strategy finds at one record of the chain behind an element: nothing, so that it looks behind it; a value
/// that keys it; or a value that only a full comparison orders.
enum class KeyStep {
    LookBehind,
    Found,
    NoKey
};

/// Walks the records behind an element as the comparison of two elements does, to the first that has the value.
template <class Step>
std::optional<SortStrategyBase::SortKey> WalkToKey(const Object& element, const Step& step) {
    // Depth grows by one for each record stepped past and is kept with the key. Two elements whose
    // first values lie at different depths can still meet at a deeper record in CompareValues, so
    // their numbers alone don't settle the order.
    SortStrategyBase::SortKey key;
    const Object* current = &element;
    // Holds the record that `current` points to. The next record is fetched before the assignment
    // lets go of this one, so the argument of ModelBehind stays valid.
    Ptr<Object> behind;
    for (; current; ++key.Depth) {
        switch (step(*current, key)) {
        case KeyStep::Found:
            return key;
        // An empty optional is not the same as an absent value: it sends the pair to the
        // strategy's Compare, whereas Absent makes the pair equal for this sort at once.
        case KeyStep::NoKey:
            return std::nullopt;
        case KeyStep::LookBehind:
            break;
        }
        // The records behind an element live as long as the element, beyond the run.
        behind = ModelBehind(*current);
        current = behind.Get();
    }
    // The comparison of such an element runs out of records before it finds a value on both sides.
    key.Absent = true;
    return key;
}

std::string Decimal(int64_t value) {
    return std::to_string(value);
}

/// A strategy that compares one value of an interface, and writes it in decimal under a thumbnail unless it says
/// otherwise. The value of an element without the interface comes from the record behind it.
template <class I, class V>
class ValueSortStrategy : public NamedStrategy<SortStrategyBase> {
public:
    using NamedStrategy::NamedStrategy;

    // If no source is found nothing is written, and the thumbnail keeps the text it had.
    void SetThumbnailText(ThumbnailViewModel& thvm) const override {
        if (const I* source = GetCompareModel<I>(thvm))
            WriteText(thvm, *source);
    }

protected:
    virtual V Value(const I& source) const = 0;
    /// The element as the strategy reads it.
    virtual const Object& Source(const Object& element) const { return element; }
    // Types that are neither integral nor enums have no decimal form, so for them this writes
    // nothing unless a subclass overrides it.
    virtual void WriteText(ThumbnailViewModel& thvm, const I& source) const {
        if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
            thvm.SetAdditonalText(Decimal(static_cast<int64_t>(Value(source))), false, true);
    }
    /// A strategy that overrides it for integral values must override `KeyOf` too.
    virtual int32_t CompareValue(const V& a, const V& b) const { return Order(a, b); }

    // Integral and enum values are cast to a 64-bit number, an enum by its underlying value. For
    // other types, such as strings and date-times, there is no key and each pair goes through
    // CompareValues.
    std::optional<SortKey> KeyOf(const Object& element) const override {
        if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
            return WalkToKey(element, [this](const Object& current, SortKey& key) {
                // Reads through Source just as CompareValues does. The step behind starts from the
                // record itself and not from what Source returned, again as there; if one of the
                // two changed alone, keys and full comparisons would disagree.
                const I* source = As<I>(Source(current));
                if (!source)
                    return KeyStep::LookBehind;
                key.Value = static_cast<int64_t>(Value(*source));
                return KeyStep::Found;
            });
        else
            return std::nullopt;
    }

    int32_t CompareValues(const Object& val1, const Object& val2) const override {
        const I* source1 = As<I>(Source(val1));
        const I* source2 = As<I>(Source(val2));
        // Both sides must offer the interface at the same step. If only one does, its value is
        // passed over and the records behind both are compared. The recursion ends when a side has
        // no record left.
        if (source1 && source2)
            return CompareValue(Value(*source1), Value(*source2));
        return CompareModels(val1, val2, [this](const Object& a, const Object& b) { return CompareValues(a, b); });
    }
};

/// A date-time value, shown as a dash.
template <class I>
class TimeSortStrategy : public ValueSortStrategy<I, DateTime> {
public:
    using ValueSortStrategy<I, DateTime>::ValueSortStrategy;

protected:
    // Without this override nothing would be written, since DateTime is neither integral nor an
    // enum.
    void WriteText(ThumbnailViewModel& thvm, const I& /*source*/) const override {
        thvm.SetAdditonalText(ThumbnailViewModel::ADDITIONAL_INFO_EMPTY, false, true);
    }
};

/// A value never shown under a thumbnail.
template <class I, class V>
class SilentSortStrategy : public ValueSortStrategy<I, V> {
public:
    using ValueSortStrategy<I, V>::ValueSortStrategy;

protected:
    // The base would write an integral value in decimal, so the empty body is what keeps it off
    // the thumbnail.
    void WriteText(ThumbnailViewModel& /*thvm*/, const I& /*source*/) const override {}
};

} // namespace

// One class serves six sorts, told apart by the type that the constructor derives from the name. A
// further status needs a row in TYPES, a case in both switches and its name in CreateStrategys.
class SortStrategyStatusValue final : public ValueSortStrategy<IHasStatus, int32_t> {
public:
    enum class StatusType {
        Hp = 0,
        Sp = 1,
        Atk = 2,
        PDef = 3,
        MDef = 4,
        Elm = 5
    };

    // The name is copied into the base, not moved, because TypeOf still reads it afterwards.
    explicit SortStrategyStatusValue(std::string uniqueName)
        : ValueSortStrategy(uniqueName), m_Type(TypeOf(uniqueName)) {}

    std::string Discription() const override {
        switch (m_Type) {
        case StatusType::Sp:
            return TextHolder::Get(TextIdPage::SortBySP);
        case StatusType::Atk:
            return TextHolder::Get(TextIdPage::SortByATK);
        case StatusType::PDef:
            return TextHolder::Get(TextIdPage::SortByDEF);
        case StatusType::MDef:
            return TextHolder::Get(TextIdPage::SortByMDEF);
        case StatusType::Elm:
            return TextHolder::Get(TextIdPage::SortByElementValue);
        // Hp leaves the switch and shares the final return, so each path gives a text. Value is
        // built the same way.
        case StatusType::Hp:
            break;
        }
        return TextHolder::Get(TextIdPage::SortByHP);
    }

private:
    static StatusType TypeOf(std::string_view name) {
        static constexpr std::pair<std::string_view, StatusType> TYPES[]{{STATUS_SP, StatusType::Sp},
                                                                         {STATUS_ATK, StatusType::Atk},
                                                                         {STATUS_PHYSICAL_DEF, StatusType::PDef},
                                                                         {STATUS_MAGICAL_DEF, StatusType::MDef},
                                                                         {STATUS_ELEMENT, StatusType::Elm}};
        for (const auto& [typeName, type] : TYPES)
            if (typeName == name)
                return type;
        // STATUS_HP has no row in the table and ends here, as would any name the table doesn't
        // know.
        return StatusType::Hp;
    }

    const Object& Source(const Object& element) const override { return FarmOwned(element); }

    int32_t Value(const IHasStatus& status) const override {
        switch (m_Type) {
        case StatusType::Sp:
            return status.GetSp();
        case StatusType::Atk:
            return status.GetAttack();
        case StatusType::PDef:
            return status.GetPhysicalDefense();
        case StatusType::MDef:
            return status.GetMagicalDefense();
        case StatusType::Elm:
            return status.GetElementalPoint();
        case StatusType::Hp:
            break;
        }
        return status.GetHp();
    }

    StatusType m_Type;
};

class SortStrategyLevel final : public ValueSortStrategy<IHasLevel, int32_t> {
public:
    using ValueSortStrategy::ValueSortStrategy;
    std::string Discription() const override { return TextHolder::Get(TextIdPage::SortByLv); }

private:
    // Only character entries are read through their owned record. FarmOwned would redirect a
    // monster entry too, so the test keeps that one as it is.
    const Object& Source(const Object& element) const override {
        return As<FarmSelectableCharacterInfo>(element) ? FarmOwned(element) : element;
    }
    int32_t Value(const IHasLevel& source) const override { return source.GetLevel(); }
};

class SortStrategyLimitBreakStep final : public ValueSortStrategy<IHasLimitBreakStep, int32_t> {
public:
    using ValueSortStrategy::ValueSortStrategy;
    std::string Discription() const override { return TextHolder::Get(TextIdPage::SortByUpGradeTimes); }

private:
    int32_t Value(const IHasLimitBreakStep& source) const override { return source.GetLimitBreakStep(); }
};

class SortStrategyRarity final : public ValueSortStrategy<IHasRarity, Rarity> {
public:
    using ValueSortStrategy::ValueSortStrategy;
    std::string Discription() const override { return TextHolder::Get(TextIdPage::SortByRarity); }

private:
    // A farm character is ranked by its playable character, unlike the status sorts, which use the
    // owned record.
    const Object& Source(const Object& element) const override { return FarmPlayable(element); }
    // The enum's underlying number serves as the key and is also what the thumbnail shows.
    Rarity Value(const IHasRarity& source) const override { return source.GetRarity(); }
};

class SortStrategyGrade final : public ValueSortStrategy<IHasGrade, int32_t> {
public:
    using ValueSortStrategy::ValueSortStrategy;
    std::string Discription() const override { return TextHolder::Get(TextIdPage::FilterTitleGenerations); }

private:
    int32_t Value(const IHasGrade& source) const override { return source.GetGrade(); }
};

class SortStrategyObtaining final : public TimeSortStrategy<IHasObtainingSortStrategyValue> {
public:
    using TimeSortStrategy::TimeSortStrategy;
    std::string Discription() const override { return TextHolder::ButtonTxt(TextIdButton::GetOrder); }

private:
    // A date-time has no key, so pairs are compared in full, and the thumbnail gets a dash in
    // place of the date.
    DateTime Value(const IHasObtainingSortStrategyValue& source) const override { return source.GetObtaining(); }
};

class SortStrategyPassiveSkillCount final : public ValueSortStrategy<IHasPassiveSkillCountSortStrategyValue, int32_t> {
public:
    using ValueSortStrategy::ValueSortStrategy;
    std::string Discription() const override { return TextHolder::Get(TextIdPage::SortBySnum); }

private:
    int32_t Value(const IHasPassiveSkillCountSortStrategyValue& source) const override {
        return source.GetPassiveSkillCount();
    }
    // Writes the same decimal text as the base and is overridden only to pass true as the first
    // flag.
    void WriteText(ThumbnailViewModel& thvm, const IHasPassiveSkillCountSortStrategyValue& source) const override {
        thvm.SetAdditonalText(Decimal(Value(source)), true, true);
    }
};

/// Combat power: a worked-out status's own, else the one computed from the record's status values, the potential
/// for equipment.
class SortStrategyCombatPower final : public NamedStrategy<SortStrategyBase> {
public:
    using NamedStrategy::NamedStrategy;
    std::string Discription() const override { return TextHolder::Get(TextIdPage::SortByPower); }

    void SetThumbnailText(ThumbnailViewModel& thvm) const override {
        // A worked-out status takes precedence over the record's own values, in the same order as
        // in CompareValues, so the number shown matches the one sorted by.
        if (const auto* generic = GetCompareModel<IHasGenericStatus>(thvm))
            thvm.SetAdditonalText(Decimal(GenericPower(*generic)), false, true);
        else if (const auto* record = GetCompareModel<IHasStatus>(thvm))
            thvm.SetAdditonalText(Decimal(StatusPower(*record)), false, true);
    }

private:
    static int32_t GenericPower(const IHasGenericStatus& source) {
        const auto status = source.Status();
        // A missing status counts as power 0, which puts it ahead of any positive power when
        // ascending.
        return status ? status->BattlePower() : 0;
    }

    static int32_t StatusPower(const IHasStatus& status) {
        // The cross cast gets back to the object that implements the status, which the type tests
        // below need. A status passed here must therefore belong to an Object.
        const auto* object = dynamic_cast<const Object*>(&status);
        // Catalogue and user equipment, weapons and accessories alike, are rated by potential;
        // everything else by battle power.
        const bool isEquipment = As<WeaponModel>(*object) || As<AccessoryModel>(*object) ||
                                 As<UserWeaponModel>(*object) || As<UserAccessoryModel>(*object);
        return isEquipment ? BattlePowerCalculator::BattlePowerPotential(status)
                           : BattlePowerCalculator::BattlePower(status);
    }

    int32_t CompareValues(const Object& val1, const Object& val2) const override {
        // The two kinds of power are not mixed within a pair. If only one side has a worked-out
        // status, both are compared by their status values, provided both have them, and otherwise
        // by the records behind them.
        if (const auto *generic1 = As<IHasGenericStatus>(val1), *generic2 = As<IHasGenericStatus>(val2);
            generic1 && generic2)
            return Order(GenericPower(*generic1), GenericPower(*generic2));
        if (const auto *status1 = As<IHasStatus>(val1), *status2 = As<IHasStatus>(val2); status1 && status2)
            return Order(StatusPower(*status1), StatusPower(*status2));
        return CompareModels(val1, val2, [this](const Object& a, const Object& b) { return CompareValues(a, b); });
    }
};

class SortStrategyName final : public ValueSortStrategy<IHasNameSortStrategyValue, std::string> {
public:
    using ValueSortStrategy::ValueSortStrategy;
    std::string Discription() const override { return TextHolder::Get(TextIdPage::SortByName); }

private:
    std::string Value(const IHasNameSortStrategyValue& source) const override { return source.GetName(); }
    // Collation replaces the plain string order. Comparing its result with 0 reduces it to -1, 0
    // or 1. Strings have no key, so this override is reached for each pair that has names on both
    // sides.
    int32_t CompareValue(const std::string& a, const std::string& b) const override {
        return Order(Engine::Unicode::Collate(a, b), 0);
    }

    void WriteText(ThumbnailViewModel& thvm, const IHasNameSortStrategyValue& source) const override {
        const auto* indexed = GetCompareModel<IHasMonsterIndexStatus>(thvm);
        // Only the label is replaced. The order still comes from Value, so an unidentified monster
        // stands where GetName puts it.
        if (indexed && indexed->GetMonsterIndexStatus() == MonsterIndexStatus::Unidentified) {
            thvm.SetAdditonalText(Format(UNIDENTIFIED_NAME_FORMAT, TextHolder::Get(TextIdItem::UnidentifiedName)),
                                  false, true);
            return;
        }
        const std::string name = Value(source);
        // Length and cut both count UTF-16 units, so they agree on the limit. "Clara" has five and
        // stays whole, while "Abigail" has seven and becomes "Abiga...".
        const std::string text =
            Engine::Unicode::Utf16Length(name) > NAME_THUMBNAIL_LENGTH
                ? "<size=20>" + Engine::Unicode::Utf16Substring(name, 0, NAME_THUMBNAIL_LENGTH) + "...</size>"
                : "<size=20>" + name + "</size>";
        thvm.SetAdditonalText(text, false, true);
    }
};

class SortStrategyMonsterIndexNo final : public ValueSortStrategy<IHasMonsterIndexNoSortStrategyValue, int32_t> {
public:
    using ValueSortStrategy::ValueSortStrategy;
    std::string Discription() const override { return TextHolder::Get(TextIdPage::SortByLibraryID); }

private:
    int32_t Value(const IHasMonsterIndexNoSortStrategyValue& source) const override {
        return source.GetMonsterIndexNo();
    }
};

class SortStrategyStatusBonus final
    : public ValueSortStrategy<IHasStatusBonusSortStrategyValue, StatusBonusRatioEvaluation> {
public:
    using ValueSortStrategy::ValueSortStrategy;
    std::string Discription() const override { return TextHolder::Get(TextIdPage::SortByIndividual); }

private:
    StatusBonusRatioEvaluation Value(const IHasStatusBonusSortStrategyValue& source) const override {
        return source.GetStatusBonus();
    }
    void WriteText(ThumbnailViewModel& thvm, const IHasStatusBonusSortStrategyValue& source) const override {
        static constexpr std::pair<StatusBonusRatioEvaluation, TextIdStatus> LABELS[]{
            {StatusBonusRatioEvaluation::Good, TextIdStatus::StatusBonusRatio_1},
            {StatusBonusRatioEvaluation::Nice, TextIdStatus::StatusBonusRatio_2},
            {StatusBonusRatioEvaluation::Great, TextIdStatus::StatusBonusRatio_3},
            {StatusBonusRatioEvaluation::Excellent, TextIdStatus::StatusBonusRatio_4}};
        // The dash stays for an evaluation that has no entry in LABELS. Each evaluation occurs
        // there once, so the loop can run on after a match without replacing the text again.
        std::string text = ThumbnailViewModel::ADDITIONAL_INFO_EMPTY;
        for (const auto& [evaluation, label] : LABELS)
            if (evaluation == Value(source))
                text = TextHolder::StatusTxt(label);
        thvm.SetAdditonalText(text, false, true);
    }
};

class SortStrategyLoginTime final : public TimeSortStrategy<IHasLoginTimeSortStrategyValue> {
public:
    using TimeSortStrategy::TimeSortStrategy;
    std::string Discription() const override { return TextHolder::Get(TextIdPage::SortByLogined); }

private:
    DateTime Value(const IHasLoginTimeSortStrategyValue& source) const override { return source.GetLoginTime(); }
};

class SortStrategyScout final : public SilentSortStrategy<IHasScountSortStrategyValue, int32_t> {
public:
    using SilentSortStrategy::SilentSortStrategy;
    std::string Discription() const override { return TextHolder::Get(TextIdPage::SortByScout); }

private:
    int32_t Value(const IHasScountSortStrategyValue& source) const override { return source.Scount(); }
};

class SortStrategyAvailableItemCreate final
    : public ValueSortStrategy<IHasAvailableItemCreateSortStrategyValue, int32_t> {
public:
    using ValueSortStrategy::ValueSortStrategy;
    std::string Discription() const override { return TextHolder::Get(TextIdPage::SortByCanMake); }

    // Overrides the outer method and not WriteText, so the dash is written even if the thumbnail
    // has no such value behind it.
    void SetThumbnailText(ThumbnailViewModel& thvm) const override {
        thvm.SetAdditonalText(ThumbnailViewModel::ADDITIONAL_INFO_EMPTY, false, true);
    }

private:
    int32_t Value(const IHasAvailableItemCreateSortStrategyValue& source) const override {
        return source.AvailableItemCreateCount();
    }
};

/// Two ids of one kind: 32-bit and 64-bit ones by sign, texts in dictionary order. Ids of different kinds give none.
/// The sign of a 32-bit pair orders them as their difference would wherever the difference fits in 32 bits, and
/// where it does not (ids of opposite signs far apart) the difference would wrap round and put them the wrong way.
std::optional<int32_t> CompareIds(const SortId& a, const SortId& b, bool withTexts) {
    // Returning none instead of 0 lets a caller tell ids that can't be compared from ids that are
    // equal.
    if (a.index() != b.index())
        return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&a))
        return withTexts ? std::optional<int32_t>(Order(Engine::Unicode::Collate(*text, std::get<std::string>(b)), 0))
                         : std::nullopt;
    // For -2000000000 and 2000000000 the difference is -4000000000, which would wrap round to
    // 294967296 and reverse the pair; comparing gives -1.
    if (const auto* narrow = std::get_if<int32_t>(&a))
        return Order(*narrow, std::get<int32_t>(b));
    // Relies on SortId holding only these three kinds. With a fourth, std::get would throw here.
    return Order(std::get<int64_t>(a), std::get<int64_t>(b));
}

class SortStrategyUserModelId final : public NamedStrategy<SortStrategyBase> {
public:
    using NamedStrategy::NamedStrategy;
    std::string Discription() const override { return {}; }

private:
    int32_t CompareValues(const Object& val1, const Object& val2) const override {
        const auto* id1 = As<IHasUserModelIdSortStrategyValue>(val1);
        const auto* id2 = As<IHasUserModelIdSortStrategyValue>(val2);
        // Unlike the id sort this one never looks at the records behind. A missing id or ids of
        // different kinds leave the pair equal, so that the next sort decides.
        if (!id1 || !id2)
            return 0;
        return CompareIds(id1->GetUserModelId(), id2->GetUserModelId(), true).value_or(0);
    }
};

class SortStrategyId final : public NamedStrategy<SortStrategyBase> {
public:
    using NamedStrategy::NamedStrategy;
    std::string Discription() const override { return {}; }

    /// A text id is compared in full.
    std::optional<SortKey> KeyOf(const Object& element) const override {
        return WalkToKey(element, [](const Object& current, SortKey& key) {
            const auto* id = As<IHasIdSortStrategyValue>(current);
            if (!id)
                return KeyStep::LookBehind;
            const SortId value = id->GetId();
            // Kept with the key so that a 32-bit 5 and a 64-bit 5 can be told apart, as CompareIds
            // gives no order between kinds.
            key.Kind = static_cast<int32_t>(value.index());
            // A text id ends the walk without a key, even if a record further back has a number.
            // The full comparison then does the looking behind.
            if (const auto* narrow = std::get_if<int32_t>(&value))
                key.Value = *narrow;
            else if (const auto* wide = std::get_if<int64_t>(&value))
                key.Value = *wide;
            else
                return KeyStep::NoKey;
            return KeyStep::Found;
        });
    }

private:
    int32_t CompareValues(const Object& val1, const Object& val2) const override {
        const auto* id1 = As<IHasIdSortStrategyValue>(val1);
        const auto* id2 = As<IHasIdSortStrategyValue>(val2);
        // Texts are not compared here, so they give none, as do ids of different kinds, and the
        // records behind are tried. Two equal numbers do give an order, 0, and end the search.
        if (id1 && id2)
            if (const auto order = CompareIds(id1->GetId(), id2->GetId(), false))
                return *order;
        return CompareModels(val1, val2, [this](const Object& a, const Object& b) { return CompareValues(a, b); });
    }
};

class SortStrategyPossessionCount final : public SilentSortStrategy<IHasPossessionCount, int32_t> {
public:
    using SilentSortStrategy::SilentSortStrategy;
    std::string Discription() const override { return TextHolder::Get(TextIdPage::SortByCount); }

private:
    int32_t Value(const IHasPossessionCount& source) const override { return source.PossessionCount(); }
};

class SortStrategyFriendAccepted final : public TimeSortStrategy<IHasFriendAcceptedSortStrategyValue> {
public:
    using TimeSortStrategy::TimeSortStrategy;
    std::string Discription() const override { return TextHolder::Get(TextIdPage::SortByBecameFriend); }

private:
    DateTime Value(const IHasFriendAcceptedSortStrategyValue& source) const override { return source.GetAcceptedAt(); }
    // Removes the dash that the other time sorts write, so this sort leaves the thumbnail's text
    // alone.
    void WriteText(ThumbnailViewModel& /*thvm*/, const IHasFriendAcceptedSortStrategyValue& /*source*/) const override {
    }
};

/// Leaves every pair equal.
class SortStrategyRawCollection final : public NamedStrategy<SortStrategyBase> {
public:
    using NamedStrategy::NamedStrategy;
    std::string Discription() const override { return {}; }

private:
    // The stable sort then keeps the input order. The list still counts as sorted, so primary
    // conditions and elements that go first take effect, and any later sort is still asked.
    int32_t CompareValues(const Object& /*val1*/, const Object& /*val2*/) const override { return 0; }
};

// A strategy can be found by name only if it is created here. The names must differ, because a
// lookup takes the first match.
std::vector<std::unique_ptr<SortStrategyBase>> SortStrategyBase::CreateStrategys() {
    std::vector<std::unique_ptr<SortStrategyBase>> strategies;
    for (const char* status :
         {STATUS_HP, STATUS_SP, STATUS_ATK, STATUS_PHYSICAL_DEF, STATUS_MAGICAL_DEF, STATUS_ELEMENT})
        strategies.push_back(std::make_unique<SortStrategyStatusValue>(status));
    strategies.push_back(std::make_unique<SortStrategyLevel>(LEVEL));
    strategies.push_back(std::make_unique<SortStrategyLimitBreakStep>(LIMIT_BREAK_STEP));
    strategies.push_back(std::make_unique<SortStrategyRarity>(RARITY));
    strategies.push_back(std::make_unique<SortStrategyGrade>(GRADE));
    strategies.push_back(std::make_unique<SortStrategyObtaining>(OBTAINING));
    strategies.push_back(std::make_unique<SortStrategyPassiveSkillCount>(PASSIVE_SKILL_COUNT));
    strategies.push_back(std::make_unique<SortStrategyCombatPower>(COMBAT_POWER));
    strategies.push_back(std::make_unique<SortStrategyName>(NAME));
    strategies.push_back(std::make_unique<SortStrategyMonsterIndexNo>(MONSTER_INDEX_NO));
    strategies.push_back(std::make_unique<SortStrategyStatusBonus>(STATUS_BONUS));
    strategies.push_back(std::make_unique<SortStrategyLoginTime>(LOGIN_TIME));
    strategies.push_back(std::make_unique<SortStrategyScout>(SCOUT));
    strategies.push_back(std::make_unique<SortStrategyAvailableItemCreate>(AVAILABLE_ITEM_CREATE));
    strategies.push_back(std::make_unique<SortStrategyUserModelId>(USER_MODEL_ID));
    strategies.push_back(std::make_unique<SortStrategyId>(ID));
    strategies.push_back(std::make_unique<SortStrategyPossessionCount>(POSSESSION_COUNT));
    strategies.push_back(std::make_unique<SortStrategyFriendAccepted>(FRIEND_ACCEPTED));
    strategies.push_back(std::make_unique<SortStrategyRawCollection>(RAW_COLLECTION));
    return strategies;
}

} // namespace Velk
