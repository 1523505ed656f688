/*
 * Times the end of a companion's appearance. Sequence changes and timers only set m_ShouldVanish;
 * Update polls that flag and raises onVanish once no protected attack is playing. OnSummon must
 * run for each appearance, as it starts the waiting timer and looks up the skill whose vanish time
 * and protected attacks are used. Vanishing resets the flag, the reservation and both timers for
 * the next summon.
 */
#include "actors/companions/OptionMonsterSkillModule.h"

#include "actors/character/Character.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/movement/Speed.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"

namespace Velk {

void OptionMonsterSkillModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    m_Subscriptions.push_back(
        character.onChangeCurrentSequence.Subscribe(this, &OptionMonsterSkillModule::OnChageSequence));
    m_Subscriptions.push_back(character.onPlayAction.Subscribe(this, &OptionMonsterSkillModule::OnPlayAction));
}

void OptionMonsterSkillModule::OnDetach() {
    m_Subscriptions.clear();
}

void OptionMonsterSkillModule::OnSummon() {
    StartVanishEventForWait();
    const Ptr<CharacterParameter> parameter = m_Character ? m_Character->Parameter() : nullptr;
    const Ptr<OptionMonsterParameter> companion = parameter ? parameter->OptionMonsterParameter.Pin() : nullptr;
    const Ptr<UserOptionMonsterModel> user = companion ? companion->UserOptionMonsterModel() : nullptr;
    const Ptr<OptionMonsterModel> monster = user ? user->OptionMonster() : nullptr;
    m_Skill = monster ? monster->OptionMonsterSkill() : nullptr;
    // A skill found means user is not null, so reading its limit break step is sound here.
    m_SkillStatus = m_Skill ? m_Skill->SkillStatus(user->LimitBreakStep) : nullptr;
}

void OptionMonsterSkillModule::StartVanishEventForWait() {
    // A second summon restarts the wait from zero instead of leaving the older timer to fire
    // early.
    if (m_VanishEventForWait)
        m_VanishEventForWait->Cancel();
    m_VanishEventForWait = nullptr;
    if (!m_Character)
        return;
    m_VanishEventForWait = m_Character->RegisterEvent(WAIT_TIME_UNTIL_VANISH_BEFORE_SKILL, {this, [this] {
                                                                                                // The handle is dropped first, so a later reset does
                                                                                                // not cancel a reservation that has already fired.
                                                                                                m_VanishEventForWait =
                                                                                                    nullptr;
                                                                                                m_ShouldVanish = true;
                                                                                            }});
}

void OptionMonsterSkillModule::StartVanishEventForSkill() {
    // A timer that already runs is kept, so entering the skill sequence again does not extend the
    // stay. With a wait time of 3 s and a start at second 1, the flag is set at second 4 even if
    // the sequence restarts at second 2.
    if (m_VanishEventForSkill || !m_Character || !m_SkillStatus)
        return;
    m_VanishEventForSkill = m_Character->RegisterEvent(m_SkillStatus->VanishWaitTime, {this, [this] {
                                                                                           m_VanishEventForSkill =
                                                                                               nullptr;
                                                                                           m_ShouldVanish = true;
                                                                                       }});
}

void OptionMonsterSkillModule::OnChageSequence() {
    // A hidden companion has nothing to vanish: the sequence resets of its reservation come before its summon.
    if (!m_Character || !m_Character->GetSceneObject()->IsActiveSelf())
        return;
    // With no skill there is nothing to wait for, so the first sequence change while visible ends
    // the appearance without going through the flag.
    if (!m_Skill) {
        Vanish();
        return;
    }
    const MotionKey current = m_Character->CurrentSequenceType();
    // Start and end are edges between the previous and the current sequence; a change from
    // OptionSkill to OptionSkill is neither.
    const bool started = current == MotionKey::OptionSkill && m_LastSequenceType != MotionKey::OptionSkill;
    const bool ended = m_LastSequenceType == MotionKey::OptionSkill && current != MotionKey::OptionSkill;
    // Leaving both attack sequences forgets the attack index, which lifts the protection of a
    // no-vanish attack.
    if (current != MotionKey::Attack && current != MotionKey::OptionSkill)
        m_LastAttackIndex = -1;
    if (started) {
        // The skill has begun in time. Left running, this timer would set the vanish flag in the
        // middle of the skill.
        if (m_VanishEventForWait)
            m_VanishEventForWait->Cancel();
        m_VanishEventForWait = nullptr;
        if (const Ptr<Velk::Speed> speed = m_Character->GetSpeed())
            speed->SetBaseMoveSpeed(MOVE_BASE_SPEED_AFTER_SKILL);
    }
    // A positive wait time counts from the start of the skill, even past its end; zero or less
    // means the end of the skill sets the flag.
    if (!m_ShouldVanish && m_SkillStatus) {
        if (m_SkillStatus->VanishWaitTime > 0 && started)
            StartVanishEventForSkill();
        else if (m_SkillStatus->VanishWaitTime <= 0 && ended)
            m_ShouldVanish = true;
    }
    // Stored last, because the edges above compare against the old value.
    m_LastSequenceType = current;
}

void OptionMonsterSkillModule::OnPlayAction(MotionKey key, int index) {
    m_LastAttackIndex = key == MotionKey::Attack || key == MotionKey::OptionSkill ? index : -1;
}

bool OptionMonsterSkillModule::IsNoVanishmentAttack() const {
    // An index of -1 means that no attack is playing, so nothing holds the vanishing back.
    if (m_LastAttackIndex < 0 || !m_Skill)
        return false;
    const auto& ids = m_Skill->NoVanishmentAttackIds;
    return std::find(ids.begin(), ids.end(), m_LastAttackIndex) != ids.end();
}

void OptionMonsterSkillModule::Update() {
    // The flag stays set while a protected attack plays. If it is raised during index 2 and 2 is
    // in the list, the companion vanishes on the first update after another action or sequence has
    // replaced that index.
    if (m_ShouldVanish && !IsNoVanishmentAttack())
        Vanish();
}

void OptionMonsterSkillModule::Vanish() {
    // The reset comes before the event, so subscribers already see the reservation cleared and a
    // summon made from the event is not wiped afterwards.
    ResetStatus();
    onVanish();
}

void OptionMonsterSkillModule::CancelTimers() {
    // Walks over the addresses of the two members so that the handles themselves are nulled, not
    // copies of them.
    for (Ptr<EventTimer::Reservation>* timer : {&m_VanishEventForWait, &m_VanishEventForSkill}) {
        if (*timer)
            (*timer)->Cancel();
        *timer = nullptr;
    }
}

void OptionMonsterSkillModule::ResetStatus() {
    m_LastSequenceType = MotionKey::None;
    m_ShouldVanish = false;
    IsReserveSkill = false;
    CancelTimers();
}

} // namespace Velk
