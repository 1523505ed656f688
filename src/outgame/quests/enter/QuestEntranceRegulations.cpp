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
    if (!character)
        throw std::runtime_error("A regulation reads the character of a unit that has none.");
    return *character;
}

int32_t ProfileIdOf(const UserPartyUnitModel& unit) {
    return CharacterOf(unit).PlayableCharacter()->Character()->CharacterProfileId;
}

WeaponType WeaponTypeOf(const UserPartyUnitModel& unit) {
    return MountTypeExtension::ToWeaponType(CharacterOf(unit).PlayableCharacter()->MountType);
}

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
    bool IsRequiredMatterSatisfied(const QuestEntranceRegulationContentModel& content) const override {
        return std::ranges::all_of(Ids(content), [&](const auto id) { return HasUnitWith(id); });
    }
    bool IsForbiddenMatterSatisfied(const QuestEntranceRegulationContentModel& content) const override {
        return std::ranges::none_of(Ids(content), [&](const auto id) { return HasUnitWith(id); });
    }

protected:
    virtual std::vector<int64_t> Ids(const QuestEntranceRegulationContentModel& content) const = 0;
    virtual int64_t IdOf(const UserPartyUnitModel& unit) const = 0;

private:
    bool HasUnitWith(int64_t id) const {
        return IsExistEachPlayerUnit([&](const UserPartyUnitModel& unit) { return IdOf(unit) == id; });
    }
};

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

class QuestEntranceRegulationMountMonster final : public IdListRule {
    std::vector<int64_t> Ids(const QuestEntranceRegulationContentModel& content) const override {
        return {content.MountMonsterIds.begin(), content.MountMonsterIds.end()};
    }
    int64_t IdOf(const UserPartyUnitModel& unit) const override { return MountMonsterOf(unit)->MountMonsterId; }
    std::string_view RuleName() const override { return "QuestEntranceRegulationMountMonster"; }
};

/// Element and Weapon: some unit of a listed value (Required), none (Forbidden), or only such units (Available). Each
/// unit's value is read from the registry once for as long as the rule judges the same units, in the order the
/// questions first ask for it.
template <class TValue, const WireArray<TValue> QuestEntranceRegulationContentModel::* List,
          TValue (*ValueOf)(const UserPartyUnitModel&)>
class ValueListRule : public QuestEntranceRegulationBase {
public:
    bool ExistsTargetUnit(const QuestEntranceRegulationContentModel& content) const {
        const auto& values = content.*List;
        const auto& units = PartyUnits();
        for (const TValue value : values)
            for (size_t index = 0; index < units.size(); ++index)
                if (units[index] && ValueAt(index) == value)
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
        const auto& units = PartyUnits();
        for (size_t index = 0; index < units.size(); ++index)
            if (units[index] && !Contains(content.*List, ValueAt(index)))
                return false;
        return true;
    }

private:
    void OnPartyUnitsChanged() override { m_Values.assign(PartyUnits().size(), std::nullopt); }
    TValue ValueAt(size_t index) const {
        std::optional<TValue>& value = m_Values[index];
        if (!value)
            value = ValueOf(*PartyUnits()[index]);
        return *value;
    }

    /// By the index of the unit, once read.
    mutable std::vector<std::optional<TValue>> m_Values;
};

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
        return true;
    }

private:
    std::string_view RuleName() const override { return "QuestEntranceRegulationCombatPower"; }
};

/// Required: some unit's mount monster of at least that grade; Available: all of them at most that grade.
class QuestEntranceRegulationGrade final : public QuestEntranceRegulationBase {
public:
    bool IsRequiredMatterSatisfied(const QuestEntranceRegulationContentModel& content) const override {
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

} // namespace

bool QuestEntranceRegulationBase::IsSatisfied(const QuestEntranceRegulationContentModel& content) const {
    switch (content.RequestType) {
    case RegulationRequestType::Required:
        return IsRequiredMatterSatisfied(content);
    case RegulationRequestType::Forbidden:
        return IsForbiddenMatterSatisfied(content);
    case RegulationRequestType::Available:
        return IsAvailableMatterSatisfied(content);
    }
    throw std::invalid_argument(Format("Invalid regulation request type (type:{0}).", NameOf(content.RequestType)));
}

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

bool QuestEntranceRegulationBase::IsAnyPlayerUnit(const UnitPredicate& predicate) const {
    return std::ranges::all_of(PartyUnits(),
                               [&](const Ptr<UserPartyUnitModel>& unit) { return !unit || predicate(*unit); });
}

bool QuestEntranceRegulationBase::IsExistEachPlayerUnit(const UnitPredicate& predicate) const {
    return std::ranges::any_of(PartyUnits(),
                               [&](const Ptr<UserPartyUnitModel>& unit) { return unit && predicate(*unit); });
}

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

QuestEntranceRegulationChecker::QuestEntranceRegulationChecker(
    std::optional<std::vector<Ptr<QuestEntranceRegulationModel>>> regulations)
    : m_Regulations(std::move(regulations)) {}

QuestEntranceRegulationChecker::QuestEntranceRegulationChecker(const QuestEntranceRegulationChecker& other)
    : m_Regulations(other.m_Regulations), m_PlayerUnits(other.m_PlayerUnits) {}

QuestEntranceRegulationChecker& QuestEntranceRegulationChecker::operator=(const QuestEntranceRegulationChecker& other) {
    if (this != &other) {
        m_Regulations = other.m_Regulations;
        m_PlayerUnits = other.m_PlayerUnits;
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
    if (m_Regulations->empty())
        return true;
    m_PlayerUnits = std::move(units);
    std::ranges::for_each(m_Rules, [](auto& rule) { rule.reset(); });
    try {
        return std::ranges::any_of(*m_Regulations, [this](const Ptr<QuestEntranceRegulationModel>& regulation) {
            return IsSatisfiedRegulation(*regulation);
        });
    } catch (const std::exception&) {
        // A regulation that cannot be judged admits nobody; the player sees the enter button off, nothing more.
        return false;
    }
}

QuestEntranceRegulationBase& QuestEntranceRegulationChecker::RuleOf(QuestEntranceRegulationType type) const {
    const auto index = static_cast<std::size_t>(type);
    if (index < RULE_KINDS && m_Rules[index])
        return *m_Rules[index];
    // An unknown type throws here.
    std::unique_ptr<QuestEntranceRegulationBase> rule = QuestEntranceRegulationFactory::Create(type);
    if (index >= RULE_KINDS)
        throw std::invalid_argument(Format("Invalid regulation type (type:{0}).", NameOf(type)));
    rule->SetPartyUnits(m_PlayerUnits);
    m_Rules[index] = std::move(rule);
    return *m_Rules[index];
}

bool QuestEntranceRegulationChecker::IsSatisfiedRegulation(const QuestEntranceRegulationModel& regulation) const {
    if (m_PlayerUnits.empty())
        return false;
    for (const Ptr<QuestEntranceRegulationContentModel>& content : regulation.Contents) {
        for (const QuestEntranceRegulationType type : content->RegulationTypes)
            if (!RuleOf(type).IsSatisfied(*content))
                return false;
    }
    return true;
}

namespace {

std::string ProfileName(int32_t profileId) {
    const Ptr<CharacterProfileModel> profile = Database::I().CharacterProfiles().FindByKey(profileId);
    return profile ? std::string(profile->Name) : std::to_string(profileId);
}

std::string PlayableCharacterName(int32_t playableCharacterId) {
    const Ptr<PlayableCharacterModel> playable = Database::I().PlayableCharacters().FindByKey(playableCharacterId);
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
    return found != std::end(NAMES) ? TextHolder::StatusTxt(found->second) : NameOf(element);
}

std::string WeaponName(WeaponType weapon) {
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
        if (!std::exchange(first, false))
            text += separator;
        text += name(each);
    }
    return text;
}

} // namespace

std::string QuestEntranceRegulationContentModelExtensions::GetString(
    const QuestEntranceRegulationContentModel& content) {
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
    if (regulations.empty())
        return TextHolder::StatusTxt(TextIdStatus::None);
    const auto contentsOf = [](const Ptr<QuestEntranceRegulationModel>& regulation) {
        return Joined(
            regulation->Contents,
            [](const Ptr<QuestEntranceRegulationContentModel>& content) {
                return QuestEntranceRegulationContentModelExtensions::GetString(*content);
            },
            " かつ ");
    };
    return "「" + Joined(regulations, contentsOf, "」または「") + "」";
}

} // namespace Velk
