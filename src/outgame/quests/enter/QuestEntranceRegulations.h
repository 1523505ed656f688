#pragma once

#include "data/RecordsFwd.h"
#include "data/quests/QuestEnums.h"

namespace Velk {

/// One kind of rule of a quest's entry regulation, judged over the units of a party. A rule answers only the request
/// types that make sense for it; asking it another throws.
class QuestEntranceRegulationBase {
public:
    virtual ~QuestEntranceRegulationBase() = default;

    /// The units judged; absent entries are skipped.
    std::span<const Ptr<UserPartyUnitModel>> PartyUnits() const { return m_PartyUnits; }
    /// Judges those units from now on, forgetting what was read of the units before.
    void SetPartyUnits(std::vector<Ptr<UserPartyUnitModel>> units) {
        m_OwnUnits = std::move(units);
        ViewPartyUnits(m_OwnUnits);
    }
    /// The same for units that the caller keeps, unchanged, for as long as the rule judges them: the checker hands its
    /// rules its own list so, which no rule then copies.
    void ViewPartyUnits(std::span<const Ptr<UserPartyUnitModel>> units) {
        m_PartyUnits = units;
        OnPartyUnitsChanged();
    }

    /// By the content's request type; an unknown one throws. A rule that answers all three may judge them here itself.
    virtual bool IsSatisfied(const QuestEntranceRegulationContentModel& content) const;

    virtual bool IsRequiredMatterSatisfied(const QuestEntranceRegulationContentModel& content) const;
    virtual bool IsForbiddenMatterSatisfied(const QuestEntranceRegulationContentModel& content) const;
    virtual bool IsAvailableMatterSatisfied(const QuestEntranceRegulationContentModel& content) const;

protected:
    using UnitPredicate = std::function<bool(const UserPartyUnitModel&)>;

    /// Every present unit satisfies it; true without units.
    bool IsAnyPlayerUnit(const UnitPredicate& predicate) const;
    /// Some present unit satisfies it; false without units.
    bool IsExistEachPlayerUnit(const UnitPredicate& predicate) const;
    /// Throws for a content of a request type that no rule knows.
    [[noreturn]] static void ThrowUnknownRequest(const QuestEntranceRegulationContentModel& content);
    /// The rule's class name, for the messages of the questions it cannot answer.
    virtual std::string_view RuleName() const = 0;
    virtual void OnPartyUnitsChanged() {}

private:
    std::vector<Ptr<UserPartyUnitModel>> m_OwnUnits;
    std::span<const Ptr<UserPartyUnitModel>> m_PartyUnits;
};

/// Makes the rule of a regulation type, anew for every use; the unit rule and unknown types throw.
struct QuestEntranceRegulationFactory {
    static std::unique_ptr<QuestEntranceRegulationBase> Create(QuestEntranceRegulationType type);
};

/// Whether a party may enter a quest: its regulations are alternatives, the first one met admits the party; within one,
/// every content and every type of it must pass.
class QuestEntranceRegulationChecker {
public:
    /// None means the quest says nothing, which admits no party; an empty list admits every party.
    explicit QuestEntranceRegulationChecker(std::optional<std::vector<Ptr<QuestEntranceRegulationModel>>> regulations);
    /// A copy judges the same regulations over the same units, with rules of its own.
    QuestEntranceRegulationChecker(const QuestEntranceRegulationChecker& other);
    QuestEntranceRegulationChecker& operator=(const QuestEntranceRegulationChecker& other);
    QuestEntranceRegulationChecker(QuestEntranceRegulationChecker&&) noexcept;
    QuestEntranceRegulationChecker& operator=(QuestEntranceRegulationChecker&&) noexcept;
    ~QuestEntranceRegulationChecker();

    /// Any failure while judging, such as a rule asked what it cannot answer, admits nothing and ends the check.
    bool IsSatisfied(std::vector<Ptr<UserPartyUnitModel>> units);
    /// One regulation against the units of the current check; failures are the caller's.
    bool IsSatisfiedRegulation(const QuestEntranceRegulationModel& regulation) const;

private:
    /// One more than the highest regulation type.
    static constexpr std::size_t RULE_KINDS = 10;

    /// The rule of that type over the units of the current check, by its type: made at its first use and kept, handed
    /// the units of each check anew.
    QuestEntranceRegulationBase& RuleOf(QuestEntranceRegulationType type) const {
        const auto index = static_cast<std::size_t>(type);
        if (index < RULE_KINDS && m_Rules[index])
            return *m_Rules[index];
        return MakeRule(type);
    }
    QuestEntranceRegulationBase& MakeRule(QuestEntranceRegulationType type) const;

    std::optional<std::vector<Ptr<QuestEntranceRegulationModel>>> m_Regulations;
    std::vector<Ptr<UserPartyUnitModel>> m_PlayerUnits;
    mutable std::array<std::unique_ptr<QuestEntranceRegulationBase>, RULE_KINDS> m_Rules;
};

namespace QuestEntranceRegulationContentModelExtensions {
/// The content in words: what it names, then whether that is required, forbidden or the only choice, then a unit cap.
std::string GetString(const QuestEntranceRegulationContentModel& content);
} // namespace QuestEntranceRegulationContentModelExtensions

namespace QuestEntranceRegulationModelExtensions {
/// The regulations in words, as alternatives; the text for none without any.
std::string SetupEntranceRegulation(const std::vector<Ptr<QuestEntranceRegulationModel>>& regulations);
} // namespace QuestEntranceRegulationModelExtensions

} // namespace Velk
