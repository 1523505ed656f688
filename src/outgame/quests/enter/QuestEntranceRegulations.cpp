/*
 * Decides whether a party may enter a quest under its entrance regulations, and puts those
 * regulations into words. The checker admits a party when one regulation holds, and a regulation
 * holds when each of its contents passes for each type it lists. A type leads to a rule object,
 * made by the factory and kept by the checker, and the content's request type picks the question
 * that the rule is asked. The rules look at the checker's own unit list, so they must be shown the
 * units again whenever that list is replaced. A rule that cannot answer throws, and the checker
 * turns the exception into a refusal.
 */
#include "outgame/quests/enter/QuestEntranceRegulations.h"

#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/QuestRegulationRecords.h"
#include "data/registry/Database.h"
#include "engine/core/format/Format.h"
#include "outgame/lists/MountTypeExtension.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

/// The member's name, or the number of a value that has none.
template <class TEnum>
std::string NameOf(TEnum value) {
    return EnumName(value);
}

const UserCharacterModel& CharacterOf(const UserPartyUnitModel& unit) {
    const Ptr<UserCharacterModel> character = unit.UserCharacter();
    // The exception ends in the checker as a refusal of the party, so the rules need no null test
    // of their own.
    if (!character)
        throw std::runtime_error("A regulation reads the character of a unit that has none.");
    return *character;
}

int32_t ProfileIdOf(const UserPartyUnitModel& unit) {
    return CharacterOf(unit).PlayableCharacter()->Character()->CharacterProfileId;
}

WeaponType WeaponTypeOf(const UserPartyUnitModel& unit) {
    // The type is derived from the playable character's mount type; the weapon that the unit
    // carries plays no part.
    return MountTypeExtension::ToWeaponType(CharacterOf(unit).PlayableCharacter()->MountType);
}

// Never gives null: a unit with neither its own nor a default mount monster throws, which refuses
// the party as in CharacterOf.
Ptr<MountMonsterModel> MountMonsterOf(const UserPartyUnitModel& unit) {
    const Ptr<MountMonsterModel> mountMonster = unit.GetMountMonsterOrDefault();
    if (!mountMonster)
        throw std::runtime_error("A regulation reads the mount monster of a unit that has none.");
    return mountMonster;
}

template <class TValue, class TList>
bool Contains(const TList& list, const TValue& value) {
    return std::ranges::find(list, value) != list.end();
}

/// Person and Character: every listed id present (Required), or none of them (Forbidden).
class IdListRule : public QuestEntranceRegulationBase {
public:
    // With ids 10 and 20 listed and units of ids 10 and 30, Required fails for want of 20, and
    // Forbidden fails because of 10. An empty list passes both. Available is not answered by this
    // class, so a content that asks for it ends in the base class's exception.
    bool IsRequiredMatterSatisfied(const QuestEntranceRegulationContentModel& content) const override {
        return std::ranges::all_of(Ids(content), [&](const auto id) { return HasUnitWith(id); });
    }
    bool IsForbiddenMatterSatisfied(const QuestEntranceRegulationContentModel& content) const override {
        return std::ranges::none_of(Ids(content), [&](const auto id) { return HasUnitWith(id); });
    }

protected:
    // Ids are widened to 64 bits so that the subclasses' lists and units meet in one comparison,
    // whatever width their records use.
    virtual std::vector<int64_t> Ids(const QuestEntranceRegulationContentModel& content) const = 0;
    virtual int64_t IdOf(const UserPartyUnitModel& unit) const = 0;

private:
    bool HasUnitWith(int64_t id) const {
        return IsExistEachPlayerUnit([&](const UserPartyUnitModel& unit) { return IdOf(unit) == id; });
    }
};

// Compares the profile id of the character behind the playable character, whereas the next rule
// compares the playable character's own id.
class QuestEntranceRegulationPerson final : public IdListRule {
    std::vector<int64_t> Ids(const QuestEntranceRegulationContentModel& content) const override {
        return {content.CharacterProfileIds.begin(), content.CharacterProfileIds.end()};
    }
    int64_t IdOf(const UserPartyUnitModel& unit) const override { return ProfileIdOf(unit); }
    std::string_view RuleName() const override { return "QuestEntranceRegulationPerson"; }
};

class QuestEntranceRegulationCharacter final : public IdListRule {
    std::vector<int64_t> Ids(const QuestEntranceRegulationContentModel& content) const override {
        return {content.PlayableCharacterIds.begin(), content.PlayableCharacterIds.end()};
    }
    int64_t IdOf(const UserPartyUnitModel& unit) const override {
        return CharacterOf(unit).PlayableCharacter()->PlayableCharacterId;
    }
    std::string_view RuleName() const override { return "QuestEntranceRegulationCharacter"; }
};

// The same id rule applied to the unit's mount monster, or its default one, instead of its
// character.
class QuestEntranceRegulationMountMonster final : public IdListRule {
    std::vector<int64_t> Ids(const QuestEntranceRegulationContentModel& content) const override {
        return {content.MountMonsterIds.begin(), content.MountMonsterIds.end()};
    }
    int64_t IdOf(const UserPartyUnitModel& unit) const override { return MountMonsterOf(unit)->MountMonsterId; }
    std::string_view RuleName() const override { return "QuestEntranceRegulationMountMonster"; }
};

/// Element and Weapon: some unit of a listed value (Required), none (Forbidden), or only such units (Available). Each
/// unit's value is read from the registry once for as long as the rule judges the same units, in the order the
/// questions first ask for it. Once every present unit's value is read, as the first question that finds no listed
/// value reads them all, the values present are kept as a set of bits, which each later question tests its list
/// against without walking the units.
template <class TValue, const WireArray<TValue> QuestEntranceRegulationContentModel::* List,
          TValue (*ValueOf)(const UserPartyUnitModel&)>
class ValueListRule : public QuestEntranceRegulationBase {
public:
    bool ExistsTargetUnit(const QuestEntranceRegulationContentModel& content) const {
        // While some unit is unread, a missing bit could mean either an absent value or one not
        // looked at yet, so the set may not answer.
        if (!m_IsAllRead)
            return ExistsTargetUnitReading(content);
        for (const TValue value : content.*List)
            if (HasBit(value))
                return true;
        return false;
    }
    bool IsRequiredMatterSatisfied(const QuestEntranceRegulationContentModel& content) const override {
        return ExistsTargetUnit(content);
    }
    bool IsForbiddenMatterSatisfied(const QuestEntranceRegulationContentModel& content) const override {
        return !ExistsTargetUnit(content);
    }
    bool IsAvailableMatterSatisfied(const QuestEntranceRegulationContentModel& content) const override {
        return IsOnlyTargetUnits(content);
    }
    /// All three questions are answered here, without a call for each.
    bool IsSatisfied(const QuestEntranceRegulationContentModel& content) const final { return Judge(content); }
    /// The same, inlined into the checker's walk over the contents.
    [[gnu::always_inline]] bool Judge(const QuestEntranceRegulationContentModel& content) const {
        switch (content.RequestType) {
        case RegulationRequestType::Required:
            return ExistsTargetUnit(content);
        case RegulationRequestType::Forbidden:
            return !ExistsTargetUnit(content);
        case RegulationRequestType::Available:
            return IsOnlyTargetUnits(content);
        }
        // Reached only by a request type outside the three cases, such as a number in the data
        // that has no enum member.
        ThrowUnknownRequest(content);
    }

private:
    bool IsOnlyTargetUnits(const QuestEntranceRegulationContentModel& content) const {
        if (!m_IsAllRead)
            return IsOnlyTargetUnitsReading(content);
        // Passes when no present bit lies outside the listed ones. Units with values 1 and 3 give
        // 0b1010; a list of 1, 2 and 3 gives 0b1110 and leaves nothing over, while a list of 1
        // alone gives 0b0010 and leaves bit 3, so the answer is false. An empty list passes only
        // when no unit is present.
        uint64_t listed = 0;
        for (const TValue value : content.*List)
            listed |= Bit(value);
        return (m_Present & ~listed) == 0;
    }
    /// The same two questions while some unit's value is still to be read, out of line, so that the questions asked
    /// of a set save no registers.
    [[gnu::noinline]] bool ExistsTargetUnitReading(const QuestEntranceRegulationContentModel& content) const {
        const auto units = PartyUnits();
        // The search stops at the first match and may leave units unread, so one question does not
        // always complete the set. The null test comes before ValueAt, which dereferences the
        // unit.
        for (const TValue value : content.*List)
            for (size_t index = 0; index < units.size(); ++index)
                if (units[index] && ValueAt(index) == value)
                    return true;
        return false;
    }
    [[gnu::noinline]] bool IsOnlyTargetUnitsReading(const QuestEntranceRegulationContentModel& content) const {
        const auto units = PartyUnits();
        // Stops at the first present unit whose value is not listed, again leaving later units
        // unread. Empty slots do not count against the party.
        for (size_t index = 0; index < units.size(); ++index)
            if (units[index] && !Contains(content.*List, ValueAt(index)))
                return false;
        return true;
    }

    /// The most units whose values are kept in the rule itself; a larger list keeps them in a vector.
    static constexpr size_t KEPT_UNITS = 8;

    // Everything kept belongs to the earlier units and must go, as the same index may now hold
    // another unit. Only present units count as unread, so when there are none the empty set is
    // complete at once: Required then fails, while Forbidden and Available pass.
    void OnPartyUnitsChanged() override {
        const auto units = PartyUnits();
        m_Unread = static_cast<size_t>(std::ranges::count_if(units, [](const auto& unit) { return unit != nullptr; }));
        m_Present = 0;
        m_IsAllRead = false;
        m_HasWideValue = false;
        m_Kept.fill(std::nullopt);
        // Ten units keep eight values in the rule and two in the vector, where the unit at index 9
        // is entry 1.
        if (units.size() > KEPT_UNITS)
            m_More.assign(units.size() - KEPT_UNITS, std::nullopt);
        else
            m_More.clear();
        NoteIfAllRead();
    }
    // The index must be that of a present unit. Judging is const yet fills these caches, so two
    // threads must not question the same rule at once. If ValueOf throws, nothing has been stored
    // or counted, and a later question tries the unit again.
    TValue ValueAt(size_t index) const {
        std::optional<TValue>& value = index < KEPT_UNITS ? m_Kept[index] : m_More[index - KEPT_UNITS];
        if (!value) {
            value = ValueOf(*PartyUnits()[index]);
            const auto number = static_cast<int64_t>(*value);
            // Shifting a 64-bit number by a negative count or by 64 and more is undefined, so such
            // a value gets no bit and is only noted. Value 5 sets bit 5, which is 32; a second
            // unit with value 5 sets the same bit but still lowers the unread count, which counts
            // units and not values.
            if (number < 0 || number >= 64)
                m_HasWideValue = true;
            else
                m_Present |= uint64_t{1} << number;
            --m_Unread;
            NoteIfAllRead();
        }
        return *value;
    }
    // One wide value keeps this false even after the last unit is read, until the units change.
    // The questions then go on walking the units, but use the kept values instead of reading the
    // registry again.
    void NoteIfAllRead() const { m_IsAllRead = m_Unread == 0 && !m_HasWideValue; }
    /// The value's bit; none for a value past the set's width, which no present unit then has, as every present value
    /// has a bit when the set is used.
    static uint64_t Bit(TValue value) {
        const auto number = static_cast<int64_t>(value);
        return number < 0 || number >= 64 ? 0 : uint64_t{1} << number;
    }
    bool HasBit(TValue value) const { return (m_Present & Bit(value)) != 0; }

    /// By the index of the unit, once read: the first units' in the rule, the rest's in the vector.
    mutable std::array<std::optional<TValue>, KEPT_UNITS> m_Kept{};
    mutable std::vector<std::optional<TValue>> m_More;
    /// Present units whose values are not read yet.
    mutable size_t m_Unread = 0;
    /// A bit for each value that a present unit has, of those read.
    mutable uint64_t m_Present = 0;
    /// Whether a value read lies past the set's width, so that the set can never stand for the units.
    mutable bool m_HasWideValue = false;
    /// Every present unit's value is read, and the set stands for them.
    mutable bool m_IsAllRead = false;
};

// A free function, because the rule template takes its reader as a function pointer; WeaponTypeOf
// does the same for weapons.
ElementalType ElementOf(const UserPartyUnitModel& unit) {
    return unit.GetMainElementalType();
}

class QuestEntranceRegulationElement final
    : public ValueListRule<ElementalType, &QuestEntranceRegulationContentModel::ElementalTypes, &ElementOf> {
    std::string_view RuleName() const override { return "QuestEntranceRegulationElement"; }
};

class QuestEntranceRegulationWeapon final
    : public ValueListRule<WeaponType, &QuestEntranceRegulationContentModel::WeaponTypes, &WeaponTypeOf> {
    std::string_view RuleName() const override { return "QuestEntranceRegulationWeapon"; }
};

class QuestEntranceRegulationUnitNumber final : public QuestEntranceRegulationBase {
public:
    bool IsAvailableMatterSatisfied(const QuestEntranceRegulationContentModel& content) const override {
        // With a limit of 2, two units with characters pass and three fail. Empty slots and units
        // without a character are not counted. Required and Forbidden are left to the base class,
        // which throws.
        const auto units = std::ranges::count_if(
            PartyUnits(), [](const Ptr<UserPartyUnitModel>& unit) { return unit && unit->IsExistUserChara(); });
        return units <= content.UnitNumber;
    }

private:
    std::string_view RuleName() const override { return "QuestEntranceRegulationUnitNumber"; }
};

/// Combat power is the server's to judge.
class QuestEntranceRegulationCombatPower final : public QuestEntranceRegulationBase {
public:
    bool IsAvailableMatterSatisfied(const QuestEntranceRegulationContentModel& /*content*/) const override {
        // Passing here settles this type only; the other types and contents of the regulation
        // still have to hold.
        return true;
    }

private:
    std::string_view RuleName() const override { return "QuestEntranceRegulationCombatPower"; }
};

/// Required: some unit's mount monster of at least that grade; Available: all of them at most that grade.
class QuestEntranceRegulationGrade final : public QuestEntranceRegulationBase {
public:
    bool IsRequiredMatterSatisfied(const QuestEntranceRegulationContentModel& content) const override {
        // With grade 4 listed and mounts of grades 3 and 5, Required passes thanks to the 5 and
        // Available fails because of it. Forbidden is not answered by this rule and throws.
        return IsExistEachPlayerUnit(
            [&](const UserPartyUnitModel& unit) { return MountMonsterOf(unit)->Grade >= content.MountMonsterGrade; });
    }
    bool IsAvailableMatterSatisfied(const QuestEntranceRegulationContentModel& content) const override {
        return IsAnyPlayerUnit(
            [&](const UserPartyUnitModel& unit) { return MountMonsterOf(unit)->Grade <= content.MountMonsterGrade; });
    }

private:
    std::string_view RuleName() const override { return "QuestEntranceRegulationGrade"; }
};

/// The rule's judgement of the content. The element and weapon rules, which most contents ask, are called as their own
/// classes, which the compiler then inlines, rather than through the table of virtual methods; `rule` is the one that
/// the factory made for `type`.
bool IsSatisfiedBy(const QuestEntranceRegulationBase& rule, QuestEntranceRegulationType type,
                   const QuestEntranceRegulationContentModel& content) {
    // The casts are unchecked, so the rule must be of the very class that the factory makes for
    // the type; MakeRule keeps this by storing each rule under its type's number. If the factory's
    // class for Element or Weapon changes, the cast here has to change with it.
    switch (type) {
    case QuestEntranceRegulationType::Element:
        return static_cast<const QuestEntranceRegulationElement&>(rule).Judge(content);
    case QuestEntranceRegulationType::Weapon:
        return static_cast<const QuestEntranceRegulationWeapon&>(rule).Judge(content);
    default:
        return rule.IsSatisfied(content);
    }
}

} // namespace

bool QuestEntranceRegulationBase::IsSatisfied(const QuestEntranceRegulationContentModel& content) const {
    // The element and weapon rules replace this method with their own Judge; the other rules
    // answer through this dispatch.
    switch (content.RequestType) {
    case RegulationRequestType::Required:
        return IsRequiredMatterSatisfied(content);
    case RegulationRequestType::Forbidden:
        return IsForbiddenMatterSatisfied(content);
    case RegulationRequestType::Available:
        return IsAvailableMatterSatisfied(content);
    }
    ThrowUnknownRequest(content);
}

void QuestEntranceRegulationBase::ThrowUnknownRequest(const QuestEntranceRegulationContentModel& content) {
    throw std::invalid_argument(Format("Invalid regulation request type (type:{0}).", NameOf(content.RequestType)));
}

// The three defaults throw, so a rule overrides only the requests it can judge, and data that asks
// for another one leads to a refusal instead of a silent pass. Forbidden on the grade rule is one
// such case, Available on the person rule another. The message names the rule and the kind of
// request that it lacks.
bool QuestEntranceRegulationBase::IsRequiredMatterSatisfied(const QuestEntranceRegulationContentModel&) const {
    throw std::logic_error(
        Format("必須条件判定が未定義の規則で必須条件判定をしています。RegulationType: {0}", std::string(RuleName())));
}

bool QuestEntranceRegulationBase::IsForbiddenMatterSatisfied(const QuestEntranceRegulationContentModel&) const {
    throw std::logic_error(
        Format("禁止条件判定が未定義の規則で禁止条件判定をしています。RegulationType: {0}", std::string(RuleName())));
}

bool QuestEntranceRegulationBase::IsAvailableMatterSatisfied(const QuestEntranceRegulationContentModel&) const {
    throw std::logic_error(Format("利用可能条件判定が未定義の規則で利用可能条件判定をしています。RegulationType: {0}",
                                  std::string(RuleName())));
}

// True when every present unit passes the predicate. Empty slots are skipped, so a list with no
// present unit gives true.
bool QuestEntranceRegulationBase::IsAnyPlayerUnit(const UnitPredicate& predicate) const {
    return std::ranges::all_of(PartyUnits(),
                               [&](const Ptr<UserPartyUnitModel>& unit) { return !unit || predicate(*unit); });
}

// True when at least one present unit passes the predicate, and false when no unit is present.
bool QuestEntranceRegulationBase::IsExistEachPlayerUnit(const UnitPredicate& predicate) const {
    return std::ranges::any_of(PartyUnits(),
                               [&](const Ptr<UserPartyUnitModel>& unit) { return unit && predicate(*unit); });
}

// Each call makes a new rule that has seen no units yet; MakeRule shows it the units before it is
// used. A new type needs a case here and a number below RULE_KINDS, or MakeRule refuses it.
std::unique_ptr<QuestEntranceRegulationBase> QuestEntranceRegulationFactory::Create(QuestEntranceRegulationType type) {
    switch (type) {
    case QuestEntranceRegulationType::Person:
        return std::make_unique<QuestEntranceRegulationPerson>();
    case QuestEntranceRegulationType::Character:
        return std::make_unique<QuestEntranceRegulationCharacter>();
    case QuestEntranceRegulationType::Element:
        return std::make_unique<QuestEntranceRegulationElement>();
    case QuestEntranceRegulationType::Weapon:
        return std::make_unique<QuestEntranceRegulationWeapon>();
    case QuestEntranceRegulationType::UnitNumber:
        return std::make_unique<QuestEntranceRegulationUnitNumber>();
    case QuestEntranceRegulationType::CombatPower:
        return std::make_unique<QuestEntranceRegulationCombatPower>();
    case QuestEntranceRegulationType::MountMonsterGrade:
        return std::make_unique<QuestEntranceRegulationGrade>();
    case QuestEntranceRegulationType::MountMonster:
        return std::make_unique<QuestEntranceRegulationMountMonster>();
    default:
        throw std::invalid_argument(Format("Invalid regulation type (type:{0}).", NameOf(type)));
    }
}

// No list and an empty list differ: without a list every party is refused, with an empty one every
// party is admitted.
QuestEntranceRegulationChecker::QuestEntranceRegulationChecker(
    std::optional<std::vector<Ptr<QuestEntranceRegulationModel>>> regulations)
    : m_Regulations(std::move(regulations)) {}

// The rules are not copied, as they look at the other checker's unit list and hold values read
// from it. The copy makes its own when it needs them.
QuestEntranceRegulationChecker::QuestEntranceRegulationChecker(const QuestEntranceRegulationChecker& other)
    : m_Regulations(other.m_Regulations), m_PlayerUnits(other.m_PlayerUnits) {}

QuestEntranceRegulationChecker& QuestEntranceRegulationChecker::operator=(const QuestEntranceRegulationChecker& other) {
    if (this != &other) {
        m_Regulations = other.m_Regulations;
        m_PlayerUnits = other.m_PlayerUnits;
        // The kept rules were shown the list just overwritten, so they are dropped and made again
        // on demand. Assigning a checker to itself skips this and keeps them.
        std::ranges::for_each(m_Rules, [](auto& rule) { rule.reset(); });
    }
    return *this;
}

QuestEntranceRegulationChecker::QuestEntranceRegulationChecker(QuestEntranceRegulationChecker&&) noexcept = default;
QuestEntranceRegulationChecker& QuestEntranceRegulationChecker::operator=(QuestEntranceRegulationChecker&&) noexcept =
    default;
QuestEntranceRegulationChecker::~QuestEntranceRegulationChecker() = default;

bool QuestEntranceRegulationChecker::IsSatisfied(std::vector<Ptr<UserPartyUnitModel>> units) {
    if (!m_Regulations)
        return false;
    // This comes before any look at the units, so a quest without regulations admits even a party
    // with none.
    if (m_Regulations->empty())
        return true;
    m_PlayerUnits = std::move(units);
    // Rules kept from earlier calls must see the new list before any judging; otherwise the values
    // they hold from the last party would decide for this one. Kinds not needed so far have no
    // rule yet and are skipped.
    for (const std::unique_ptr<QuestEntranceRegulationBase>& rule : m_Rules)
        if (rule)
            rule->ViewPartyUnits(m_PlayerUnits);
    try {
        // Regulations are alternatives, tried in order until one holds. One that throws ends the
        // search, so the party is refused even if a later regulation would admit it, while a
        // regulation after the first that holds is never judged.
        return std::ranges::any_of(*m_Regulations, [this](const Ptr<QuestEntranceRegulationModel>& regulation) {
            return IsSatisfiedRegulation(*regulation);
        });
    } catch (const std::exception&) {
        // A regulation that cannot be judged admits nobody; the player sees the enter button off, nothing more.
        return false;
    }
}

QuestEntranceRegulationBase& QuestEntranceRegulationChecker::MakeRule(QuestEntranceRegulationType type) const {
    const auto index = static_cast<std::size_t>(type);
    // An unknown type throws here.
    std::unique_ptr<QuestEntranceRegulationBase> rule = QuestEntranceRegulationFactory::Create(type);
    // Guards the array against a type that the factory knows but whose number lies past the last
    // slot.
    if (index >= RULE_KINDS)
        throw std::invalid_argument(Format("Invalid regulation type (type:{0}).", NameOf(type)));
    // A rule made in the middle of a judgement has missed the round in IsSatisfied, so it is shown
    // the current units here. It is stored only after that, so a failure leaves the slot empty.
    rule->ViewPartyUnits(m_PlayerUnits);
    m_Rules[index] = std::move(rule);
    return *m_Rules[index];
}

bool QuestEntranceRegulationChecker::IsSatisfiedRegulation(const QuestEntranceRegulationModel& regulation) const {
    // A party without units fails even a regulation that has no contents; with units present, such
    // a regulation passes.
    if (m_PlayerUnits.empty())
        return false;
    for (const Ptr<QuestEntranceRegulationContentModel>& each : regulation.Contents) {
        const QuestEntranceRegulationContentModel& content = *each;
        // The content's one request is put to each of its types, and the first failure settles the
        // regulation. Required with Element and Weapon needs a unit of a listed element and a unit
        // of a listed weapon, which may be two different units.
        for (const QuestEntranceRegulationType type : content.RegulationTypes)
            if (!IsSatisfiedBy(RuleOf(type), type, content))
                return false;
    }
    return true;
}

namespace {

std::string ProfileName(int32_t profileId) {
    const Ptr<CharacterProfileModel> profile = Database::I().CharacterProfiles().FindByKey(profileId);
    // An id that the registry does not know is written as its number, so the text still tells
    // which entry is meant.
    return profile ? std::string(profile->Name) : std::to_string(profileId);
}

std::string PlayableCharacterName(int32_t playableCharacterId) {
    const Ptr<PlayableCharacterModel> playable = Database::I().PlayableCharacters().FindByKey(playableCharacterId);
    // The playable character or the character behind it may be missing; either way the id is
    // written instead of a name.
    const Ptr<CharacterModel> character = playable ? playable->Character() : nullptr;
    return character ? std::string(character->Name) : std::to_string(playableCharacterId);
}

std::string ElementName(ElementalType element) {
    static constexpr std::pair<ElementalType, TextIdStatus> NAMES[] = {
        {ElementalType::None, TextIdStatus::ELEM_None},   {ElementalType::Fire, TextIdStatus::ELEM_Fire},
        {ElementalType::Wind, TextIdStatus::ELEM_Wind},   {ElementalType::Thunder, TextIdStatus::ELEM_Thunder},
        {ElementalType::Water, TextIdStatus::ELEM_Water}, {ElementalType::Light, TextIdStatus::ELEM_Light},
        {ElementalType::Dark, TextIdStatus::ELEM_Dark}};
    const auto found = std::ranges::find(NAMES, element, &std::pair<ElementalType, TextIdStatus>::first);
    // An element without an entry in the table is written by NameOf instead of being dropped from
    // the text.
    return found != std::end(NAMES) ? TextHolder::StatusTxt(found->second) : NameOf(element);
}

std::string WeaponName(WeaponType weapon) {
    // Rod is shown with the Wand text, so the enum names cannot simply be matched to text ids by
    // name.
    static constexpr std::pair<WeaponType, TextIdCommon> NAMES[] = {{WeaponType::Sword, TextIdCommon::Sword},
                                                                    {WeaponType::Axe, TextIdCommon::Axe},
                                                                    {WeaponType::Spear, TextIdCommon::Spear},
                                                                    {WeaponType::Rod, TextIdCommon::Wand},
                                                                    {WeaponType::Bow, TextIdCommon::Bow}};
    const auto found = std::ranges::find(NAMES, weapon, &std::pair<WeaponType, TextIdCommon>::first);
    return found != std::end(NAMES) ? TextHolder::CommonTxt(found->second) : NameOf(weapon);
}

template <class TList, class TName>
std::string Joined(const TList& list, TName name, std::string_view separator = ",") {
    std::string text;
    bool first = true;
    for (const auto& each : list) {
        // The exchange returns the old flag and clears it, so the separator goes before every
        // entry but the first: a, b and c give a,b,c. An empty list gives empty text.
        if (!std::exchange(first, false))
            text += separator;
        text += name(each);
    }
    return text;
}

} // namespace

std::string QuestEntranceRegulationContentModelExtensions::GetString(
    const QuestEntranceRegulationContentModel& content) {
    // The request phrase refers to what is gathered in main. The limit on the number of units
    // reads as a statement of its own, so it waits in tail and follows the phrase.
    std::string main;
    std::string tail;
    const auto& types = content.RegulationTypes;
    for (size_t i = 0; i < types.size(); ++i) {
        switch (types[i]) {
        case QuestEntranceRegulationType::Person:
            main += Joined(content.CharacterProfileIds, ProfileName);
            break;
        case QuestEntranceRegulationType::Character:
            main += Joined(content.PlayableCharacterIds, PlayableCharacterName);
            break;
        case QuestEntranceRegulationType::Element:
            main += "属性(" + Joined(content.ElementalTypes, ElementName) + ")";
            break;
        case QuestEntranceRegulationType::Weapon:
            main += Joined(content.WeaponTypes, WeaponName);
            break;
        case QuestEntranceRegulationType::UnitNumber:
            tail += Format("{0}人以下", content.UnitNumber);
            break;
        default:
            break;
        }
        if (i + 1 < types.size())
            main += ",";
    }
    // The phrases mean "from among", "forbidden" and "required", each with a space that parts it
    // from the tail. A lone unit limit leaves main empty and takes no phrase, so a limit of 2
    // reads just 2人以下. An unknown request adds no words here, whereas judging throws on it.
    if (!main.empty()) {
        switch (content.RequestType) {
        case RegulationRequestType::Available:
            main += "の中から ";
            break;
        case RegulationRequestType::Forbidden:
            main += "を禁止 ";
            break;
        case RegulationRequestType::Required:
            main += "が必須 ";
            break;
        default:
            break;
        }
    }
    return main + tail;
}

std::string QuestEntranceRegulationModelExtensions::SetupEntranceRegulation(
    const std::vector<Ptr<QuestEntranceRegulationModel>>& regulations) {
    // An empty list gets the text for none, in keeping with the checker, which then admits every
    // party.
    if (regulations.empty())
        return TextHolder::StatusTxt(TextIdStatus::None);
    // The contents of one regulation are tied with かつ, "and", because the checker wants all of
    // them to hold.
    const auto contentsOf = [](const Ptr<QuestEntranceRegulationModel>& regulation) {
        return Joined(
            regulation->Contents,
            [](const Ptr<QuestEntranceRegulationContentModel>& content) {
                return QuestEntranceRegulationContentModelExtensions::GetString(*content);
            },
            " かつ ");
    };
    // Regulations are tied with または, "or", as the checker needs only one of them. The separator
    // closes one bracket and opens the next, and the outer pair adds the first and the last, so A
    // and B give 「A」または「B」.
    return "「" + Joined(regulations, contentsOf, "」または「") + "」";
}

} // namespace Velk
