#pragma once

#include "actors/character/CharacterModule.h"
#include "data/GameEnums.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {

class ISkillModel;

/// Counts a mounted unit's chain of flick skills in four different directions. Each new direction raises the attack
/// and break multipliers of the hits that follow and plays a rising interface sound; a tap, a long tap, a repeated
/// direction or any motion but an attack drops the chain.
class SkillChain : public CharacterModule {
public:
    static constexpr int MAX_CHAIN = 4;
    static constexpr std::array<float, MAX_CHAIN + 1> AttackMultiplier{1.0f, 1.0f, 1.25f, 1.5f, 2.0f};
    static constexpr std::array<float, MAX_CHAIN + 1> BreakMultiplier{1.0f, 1.0f, 1.1f, 1.25f, 1.5f};

    /// From a chain of 2 on, the passive skills' chain bonus is added.
    float CurrentAttackMultiplier() const;
    float CurrentBreakMultiplier() const { return BreakMultiplier.at(static_cast<std::size_t>(m_ChainCount)); }
    int ChainCount() const { return m_ChainCount; }
    const std::vector<ComboCommandType>& UsedDirections() const { return m_UsedDirections; }
    /// The interface sound for a chain of that count.
    static int32_t GetSEId(int chainCount);

    void AddChain(ComboCommandType commandType);
    /// Drops a chain that has begun, with the change notice; nothing when the count is 0.
    void CancelChain();

    /// Raised with the count and the module's own list of used directions whenever the count changes.
    Action<int, const std::vector<ComboCommandType>&> onChangeChain;

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    /// Only the count goes back: the directions stay used until a chain that has begun is dropped.
    void OnReset() override { m_ChainCount = 0; }

private:
    void OnPrePlayAttack(const Ptr<ISkillModel>& skill);
    void OnPrePlayAction(MotionKey motionKey);
    void OnChangeCurrentSequence();

    Handle<Character> m_Character;
    int m_ChainCount = 0;
    std::vector<ComboCommandType> m_UsedDirections;
    std::vector<Subscription> m_Subscriptions;
};

} // namespace Velk
