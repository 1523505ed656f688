#pragma once

namespace Velk {

class Character;

/// What the party did in a quest, for its logs: the largest damage an enemy took, and per unit the SP it spent and
/// its full skill chains.
class PlayerActionRecord final : public Object {
public:
    struct UnitRecord {
        int32_t ConsumedSp = 0;
        int32_t FullSkillChainCount = 0;
    };
    static constexpr int UNIT_COUNT = 3;
    /// The chain count that is a full chain.
    static constexpr int FULL_CHAIN = 4;

    /// Counts the SP the player spends and its full skill chains into the record of its unit number.
    void Register(const Handle<Character>& player, int32_t partyUnitNo);
    /// Once per record: every enemy created from now on raises the largest damage it takes.
    void RegisterEnemyCreateEvent();
    void Reset();
    void Clear() { m_Subscriptions.clear(); }

    int32_t MaxDamage() const { return m_MaxDamage; }
    /// Unit 0 to 2 of the party.
    UnitRecord GetUnitRecord(int32_t index) const { return m_UnitRecords.at(static_cast<std::size_t>(index)); }
    void AddConsumedSp(int32_t partyUnitNo, int32_t sp);
    void AddFullSkillChain(int32_t partyUnitNo);
    void OfferDamage(int32_t damage) { m_MaxDamage = std::max(m_MaxDamage, damage); }

private:
    std::array<UnitRecord, UNIT_COUNT> m_UnitRecords{};
    bool m_IsRegisteredEnemyCreateEvent = false;
    std::vector<Subscription> m_Subscriptions;
    int32_t m_MaxDamage = 0;
};

} // namespace Velk
