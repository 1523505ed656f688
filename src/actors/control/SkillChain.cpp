/*
 * Counts attacks made in differing directions and reports each step of the count to listeners.
 * Attaching subscribes to three character events: an attack about to play extends or restarts the
 * chain, while another action or a change to a sequence other than an attack drops it. Both
 * multipliers are looked up by the count, so it must stay within 0 to MAX_CHAIN; at() throws
 * beyond that.
 */
#include "actors/control/SkillChain.h"

#include "actors/character/Character.h"
#include "combat/passive/PassiveSkillModule.h"
#include "data/skills/ISkillModel.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

constexpr int PASSIVE_BONUS_FROM = 2;

bool BreaksChain(ComboCommandType type) {
    return type == ComboCommandType::None || type == ComboCommandType::Tap || type == ComboCommandType::LongTap;
}

} // namespace

float SkillChain::CurrentAttackMultiplier() const {
    float multiplier = AttackMultiplier.at(static_cast<std::size_t>(m_ChainCount));
    if (m_ChainCount < PASSIVE_BONUS_FROM || !m_Character)
        return multiplier;
    // The bonus is added to the table value, not multiplied with it: at a count of 3, a bonus of
    // 0.2 gives 1.5 + 0.2 = 1.7.
    if (const Ptr<PassiveSkillModule> passive = m_Character->GetModule<PassiveSkillModule>())
        if (passive->Status())
            multiplier += passive->Status()->SkillChainDamage();
    return multiplier;
}

int32_t SkillChain::GetSEId(int chainCount) {
    switch (chainCount) {
    case 1:
        return 3020003;
    case 2:
        return 3000040;
    case 3:
        return 3000041;
    default:
        return 3000042;
    }
}

void SkillChain::AddChain(ComboCommandType commandType) {
    ++m_ChainCount;
    SoundManager::PlaySEforUX(GetSEId(m_ChainCount));
    m_UsedDirections.push_back(commandType);
    // Raised after both the count and the list have changed, so that listeners see the two agree.
    onChangeChain.Invoke(m_ChainCount, m_UsedDirections);
}

void SkillChain::CancelChain() {
    if (m_ChainCount == 0)
        return;
    m_ChainCount = 0;
    m_UsedDirections.clear();
    onChangeChain.Invoke(m_ChainCount, m_UsedDirections);
}

void SkillChain::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    m_Subscriptions.push_back(character.onChangeCurrentSequence.Subscribe(this, &SkillChain::OnChangeCurrentSequence));
    m_Subscriptions.push_back(character.onPrePlayAction.Subscribe(this, &SkillChain::OnPrePlayAction));
    m_Subscriptions.push_back(character.onPrePlayAttack.Subscribe(this, &SkillChain::OnPrePlayAttack));
}

void SkillChain::OnDetach() {
    m_Subscriptions.clear();
}

void SkillChain::OnPrePlayAttack(const Ptr<ISkillModel>& skill) {
    // A null skill counts as None and therefore breaks the chain.
    const ComboCommandType direction = skill ? skill->GetCommandType() : ComboCommandType::None;
    if (BreaksChain(direction)) {
        CancelChain();
        return;
    }
    // A flick from a neutral, attack-ready state, outside any chaining window, starts a chain of its own.
    const Character& character = *m_Character;
    if (!character.canTransitionToNextSkillAttack && !character.canTransitionToNextAttack && m_ChainCount != 0 &&
        character.CanAttack())
        CancelChain();
    // A repeated direction restarts the chain rather than ending it: after A, B, A the listeners
    // get a count of 0 with an empty list, then a count of 1 with A alone.
    if (std::ranges::find(m_UsedDirections, direction) != m_UsedDirections.end())
        CancelChain();
    AddChain(direction);
}

void SkillChain::OnPrePlayAction(MotionKey motionKey) {
    if (motionKey != MotionKey::Attack)
        CancelChain();
}

void SkillChain::OnChangeCurrentSequence() {
    if (m_Character && m_Character->CurrentSequenceType() != MotionKey::Attack)
        CancelChain();
}

} // namespace Velk
