/*
 * Decides when the trigger of a passive skill is met and reports it. CreateTriggerChecker picks a
 * checker for the trigger type; Initialize then stores the owner and the values and lets the
 * checker hook itself to its events. The command, attack id and attack type checkers answer for
 * each hit from the hit's skill alone. The HP and death-count checkers compare a number and switch
 * both ways through Enable and Disable. The others call Enable when their event comes and leave
 * switching off to whoever calls Disable.
 */
#include "combat/passive/PassiveSkillTriggers.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/SkillChain.h"
#include "actors/control/Step.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/boss/BossBattleController.h"
#include "combat/boss/NormalBattleSituation.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/Dead.h"
#include "combat/damage/WeakPointModule.h"
#include "combat/passive/PassiveSkill.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/ISkillModel.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {

namespace {

// A null unit or owner gives false, so an empty owner never matches a unit without a player.
bool IsOwnersUnit(const Ptr<PlayerUnit>& unit, const Handle<Character>& owner) {
    return unit && owner && unit->Player == owner;
}

// The result may be null; the TestPreDamageTrigger overrides check for that before they read it.
const ISkillModel* SkillOf(const AttackData& attackData) {
    return attackData.skill().Get();
}

} // namespace

// The base.

Ptr<PassiveSkillTriggerChecker> PassiveSkill::CreateTriggerChecker(PassiveSkillTriggerType type,
                                                                   const std::vector<int32_t>& values) {
    using enum PassiveSkillTriggerType;
    // Only the flick directions and skill ids are handed over at construction. The other checkers
    // that need numbers read m_Values, which is not filled until Initialize.
    switch (type) {
    case NormalAttack:
        return Make<PassiveSkillTriggerCommandType>(std::vector{ComboCommandType::Tap});
    case PerfectDodgeAttack:
        return Make<PassiveSkillTriggerAttackType>(PassiveSkillTriggerAttackType::AttackType::JustStepAttack);
    case CharacterChangeAttack:
        return Make<PassiveSkillTriggerAttackType>(PassiveSkillTriggerAttackType::AttackType::ChangeAttack);
    case PlayerSkillDirection:
        return Make<PassiveSkillTriggerCommandType>(PassiveSkillTriggerCommandType::FromFlickDirections(values));
    case PlayerSkill:
    case LongTapSkill:
        return Make<PassiveSkillTriggerAttackId>(values);
    case LeftHpGreaterThan:
        return Make<PassiveSkillTriggerHp>(PassiveSkillTriggerHp::CheckType::Greater);
    case LeftHpLessThan:
        return Make<PassiveSkillTriggerHp>(PassiveSkillTriggerHp::CheckType::Less);
    case OtherUnitDeath:
        return Make<PassiveSkillTriggerOtherUnitDeath>(PassiveSkillTriggerOtherUnitDeath::CheckType::Greater);
    case BreakWeak:
        return Make<PassiveSkillTriggerBossWeakPointBreak>();
    case BreakWeakAll:
        return Make<PassiveSkillTriggerBossWeakPointAllBreak>();
    case Break:
        return Make<PassiveSkillTriggerBossBreak>();
    case CharacterChange:
        // True reacts to the owner's unit coming in, and false, in the next case, to it going out.
        return Make<PassiveSkillTriggerCharacterChange>(true);
    case CharacterChangeBack:
        return Make<PassiveSkillTriggerCharacterChange>(false);
    case PerfectDodge:
        return Make<PassiveSkillTriggerJustStep>();
    case Chain:
        return Make<PassiveSkillTriggerSkillChainCount>();
    case DefeatEnemy:
        return Make<PassiveSkillTriggerEnemyDefeat>();
    case QuestStart:
        return Make<PassiveSkillTriggerQuestStart>();
    default:
        // A type without a case gets the plain base checker, so the factory still hands back an
        // object.
        return Make<PassiveSkillTriggerChecker>();
    }
}

void PassiveSkillTriggerChecker::Initialize(const Handle<Character>& owner, std::vector<int32_t> values) {
    // Owner and values must be in place before OnInitialize, because the overrides read them and
    // the HP checker evaluates itself right there. The parameter is moved from, so only m_Values
    // holds the numbers afterwards.
    m_Owner = owner;
    m_Values = std::move(values);
    OnInitialize(owner);
}

void PassiveSkillTriggerChecker::Enable() {
    // The one-shot event goes out on every call, even while the trigger is already on; the toggle
    // event needs a change. Two calls in a row on a one-shot checker give two onEnableOneShot and
    // at most one onToggleTrigger.
    if (IsEnableOneShot())
        onEnableOneShot();
    if (m_IsEnable)
        return;
    // Set before the event, so that a handler that reads the state sees the new one.
    m_IsEnable = true;
    onToggleTrigger();
}

// Tells only of a real change; the one-shot event has no counterpart here.
void PassiveSkillTriggerChecker::Disable() {
    if (!m_IsEnable)
        return;
    m_IsEnable = false;
    onToggleTrigger();
}

// The pre-damage checkers.

std::vector<ComboCommandType> PassiveSkillTriggerCommandType::FromFlickDirections(
    const std::vector<int32_t>& directions) {
    using enum ComboCommandType;
    std::vector<ComboCommandType> commandTypes;
    // Direction 0 adds all four flicks and unknown numbers are skipped: {2, 3} gives the left and
    // the right flick. Duplicates stay in the list and do not change the outcome of the search.
    for (const int32_t direction : directions)
        switch (direction) {
        case 0:
            commandTypes.insert(commandTypes.end(), {FlickForward, FlickLeft, FlickRight, FlickBack});
            break;
        case 1:
            commandTypes.push_back(FlickForward);
            break;
        case 2:
            commandTypes.push_back(FlickLeft);
            break;
        case 3:
            commandTypes.push_back(FlickRight);
            break;
        case 4:
            commandTypes.push_back(FlickBack);
            break;
        default:
            break;
        }
    return commandTypes;
}

// An empty command list matches no skill, which is what directions without a known number lead to.
bool PassiveSkillTriggerCommandType::TestPreDamageTrigger(const ISkillModel* skill) const {
    return skill &&
           std::ranges::find(m_ApplyingCommandTypeList, skill->GetCommandType()) != m_ApplyingCommandTypeList.end();
}

// Uses the same test that can be asked with a skill alone, so a choice made ahead of a hit agrees
// with the hit itself. The answer is returned and Enable is not called from here.
bool PassiveSkillTriggerCommandType::PreDamageCalculate(Character&, Character&, HitProcessInfo&,
                                                        AttackData& attackData) {
    return TestPreDamageTrigger(SkillOf(attackData));
}

bool PassiveSkillTriggerAttackId::TestPreDamageTrigger(const ISkillModel* skill) const {
    if (!skill)
        return false;
    // The list holds 32-bit ids, so a wider skill id is compared by its low 32 bits.
    const auto id = static_cast<int32_t>(static_cast<uint32_t>(skill->SkillModelId()));
    return std::ranges::find(m_ApplyingPlayerSkillIdList, id) != m_ApplyingPlayerSkillIdList.end();
}

bool PassiveSkillTriggerAttackId::PreDamageCalculate(Character&, Character&, HitProcessInfo&, AttackData& attackData) {
    return TestPreDamageTrigger(SkillOf(attackData));
}

bool PassiveSkillTriggerAttackType::TestPreDamageTrigger(const ISkillModel* skill) const {
    if (!skill)
        return false;
    // The attack type is read from the skill id's kind digits: 3 for a change attack, 2 for the
    // other type, JustStepAttack.
    const int64_t kind = KindDigits(skill->SkillModelId());
    return m_ApplyingAttackType == AttackType::ChangeAttack ? kind == 3 : kind == 2;
}

bool PassiveSkillTriggerAttackType::PreDamageCalculate(Character&, Character&, HitProcessInfo&,
                                                       AttackData& attackData) {
    return TestPreDamageTrigger(SkillOf(attackData));
}

// The state checkers.

void PassiveSkillTriggerHp::OnInitialize(const Handle<Character>& owner) {
    // Each HP update evaluates the condition again, and the handler takes no arguments because
    // Evaluate reads the current HP itself.
    if (owner && owner->Status())
        owner->Status()->onUpdateHp.Add(this, &PassiveSkillTriggerHp::Evaluate);
    // Sets the state at once; otherwise a condition that already holds would stay unnoticed until
    // the HP next changes.
    Evaluate();
}

// The owner's unit coming in prompts a fresh look, with the maximum HP of that moment.
void PassiveSkillTriggerHp::OnChangeUnit(const Ptr<PlayerUnit>& currentUnit, const Ptr<PlayerUnit>&) {
    if (IsOwnersUnit(currentUnit, m_Owner))
        Evaluate();
}

void PassiveSkillTriggerHp::Evaluate() {
    // Without an owner, a status or a value the trigger keeps the state it has.
    if (!m_Owner || !m_Owner->Status() || m_Values.empty())
        return;
    const CharacterStatus& status = *m_Owner->Status();
    // The threshold is a percentage of maximum HP, cut to a whole number: 30 percent of 1005 is
    // 301.5 and becomes 301.
    const auto threshold =
        static_cast<int>(static_cast<float>(m_Values[0]) / 100.0f * static_cast<float>(status.HpMax()));
    // Both comparisons include the threshold itself, so at exactly 301 HP in that case the Greater
    // and the Less checker are both on.
    const bool holds = m_CheckType == CheckType::Greater ? status.Hp() >= threshold : status.Hp() <= threshold;
    if (holds)
        Enable();
    else
        Disable();
}

void PassiveSkillTriggerOtherUnitDeath::OnInitialize(const Handle<Character>&) {
    // Without a value the threshold is 0, which the Greater check meets even with nobody dead.
    m_Threshold = m_Values.empty() ? 0 : m_Values[0];
}

void PassiveSkillTriggerOtherUnitDeath::OnChangeUnit(const Ptr<PlayerUnit>& currentUnit, const Ptr<PlayerUnit>&) {
    // The dead are counted only when the owner's unit becomes the current one. A death after that
    // changes the trigger at the next such switch, not at once.
    if (!IsOwnersUnit(currentUnit, m_Owner) || !CharacterManager::IsValid() || !CharacterManager::I()->PlayerUnitSet())
        return;
    const auto dead = static_cast<int>(CharacterManager::I()->PlayerUnitSet()->GetDeadUserPartyUnitIds().size());
    // With a threshold of 1, the Greater check is off at no dead unit and on from the first.
    const bool holds = m_CheckType == CheckType::Greater ? dead >= m_Threshold : dead <= m_Threshold;
    if (holds)
        Enable();
    else
        Disable();
}

// The checkers that watch the enemies.

void PassiveSkillTriggerEnemyWatch::OnInitialize(const Handle<Character>&) {
    // Enemies come and go during play, so the checker listens for their creation and each subclass
    // hooks the events it needs in its own OnCreateEnemy.
    if (EnemyManager::IsValid())
        EnemyManager::I()->onCreateEnemy.Add(this, &PassiveSkillTriggerEnemyWatch::OnCreateEnemy);
}

void PassiveSkillTriggerEnemyWatch::OnDestroy() {
    // The manager may already be gone at this point, so it is checked before the handler is
    // removed.
    if (EnemyManager::IsValid())
        EnemyManager::I()->onCreateEnemy.Remove(this, &PassiveSkillTriggerEnemyWatch::OnCreateEnemy);
}

void PassiveSkillTriggerEnemyWatch::EnableFor(Handle<Character> character) {
    // The events pass the character that caused them. The null check keeps a break without a known
    // cause from matching an empty owner.
    if (character && character == m_Owner)
        Enable();
}

void PassiveSkillTriggerBossBreak::OnCreateEnemy(Handle<Character> enemy) {
    if (!enemy)
        return;
    const auto parameter = enemy->Parameter().As<EnemyParameter>();
    const Ptr<BreakModule> breaking = enemy->GetModule<BreakModule>();
    // Only enemies whose parameter marks them as a threat and that have a BreakModule are watched.
    if (parameter && parameter->IsThreat() && breaking)
        breaking->onBreakStartWithFromCharacter.Add(this, &PassiveSkillTriggerBossBreak::EnableFor);
}

// Unlike the break checker, this one asks for no threat: any enemy with a WeakPointModule counts.
void PassiveSkillTriggerBossWeakPointBreak::OnCreateEnemy(Handle<Character> enemy) {
    if (const Ptr<WeakPointModule> weakPoints = enemy ? enemy->GetModule<WeakPointModule>() : nullptr)
        weakPoints->onBreakWeakMarkerWithFromCharacter.Add(this, &PassiveSkillTriggerBossWeakPointBreak::EnableFor);
}

// Listens to the event for all markers being broken, so a single broken marker does not enable it.
void PassiveSkillTriggerBossWeakPointAllBreak::OnCreateEnemy(Handle<Character> enemy) {
    if (const Ptr<WeakPointModule> weakPoints = enemy ? enemy->GetModule<WeakPointModule>() : nullptr)
        weakPoints->onBreakAllWeakMarkerWithFromCharacter.Add(this,
                                                              &PassiveSkillTriggerBossWeakPointAllBreak::EnableFor);
}

void PassiveSkillTriggerEnemyDefeat::OnCreateEnemy(Handle<Character> enemy) {
    if (!enemy)
        return;
    // Once per enemy, however often it is created again.
    enemy->onDamage.Remove(this, &PassiveSkillTriggerEnemyDefeat::OnEnemyDamage);
    enemy->onDamage.Add(this, &PassiveSkillTriggerEnemyDefeat::OnEnemyDamage);
}

void PassiveSkillTriggerEnemyDefeat::OnEnemyDamage(const HitProcessInfo& hit) {
    const Handle<Character>& target = hit.toCharacter;
    // A hit counts as a defeat when the target's Dead is active by the time the damage event
    // arrives and the owner dealt that hit. Damage by another character leaves the trigger alone.
    if (target && target->GetDead() && target->GetDead()->IsActive() && hit.fromCharacter == m_Owner)
        Enable();
}

// The other event checkers.

void PassiveSkillTriggerCharacterChange::OnChangeUnit(const Ptr<PlayerUnit>& currentUnit,
                                                      const Ptr<PlayerUnit>& prevUnit) {
    // The previous unit may be null, and IsOwnersUnit then answers false.
    if (IsOwnersUnit(m_IsAppear ? currentUnit : prevUnit, m_Owner))
        Enable();
}

void PassiveSkillTriggerJustStep::OnInitialize(const Handle<Character>& owner) {
    // Without an owner or a Step module nothing is hooked, and the trigger stays off.
    if (const Ptr<Step> step = owner ? owner->GetModule<Step>() : nullptr)
        step->onJustStep.Add(this, &PassiveSkillTriggerJustStep::Enable);
}

void PassiveSkillTriggerSkillChainCount::OnInitialize(const Handle<Character>& owner) {
    m_Count = m_Values.empty() ? 0 : m_Values[0];
    if (const Ptr<SkillChain> chain = owner ? owner->GetModule<SkillChain>() : nullptr)
        chain->onChangeChain.Add(this, [this](int count, const std::vector<ComboCommandType>&) {
            // The count must match exactly: with 3 as the value, the trigger fires when the chain
            // reports 3 and not again at 4.
            if (count == m_Count)
                Enable();
        });
}

void PassiveSkillTriggerQuestStart::OnInitialize(const Handle<Character>&) {
    if (QuestManager::IsValid())
        m_StartQuest = QuestManager::I()->OnStartQuest.Subscribe(this, &PassiveSkillTriggerQuestStart::OnStartQuest);
}

void PassiveSkillTriggerQuestStart::OnStartQuest(Ptr<QuestStageModel> stage) {
    // A ranking quest waits for its first battle to start. Any other quest, and also a null stage,
    // activates the trigger immediately.
    if (stage && stage->QuestType == QuestType::RankingQuest) {
        const Ptr<InGameSituationManager> situation =
            InGameManager::IsValid() ? InGameManager::I()->Situation() : nullptr;
        if (situation && situation->Battle() && situation->Battle()->Boss())
            m_StartBattle = situation->Battle()->Boss()->OnStartSomeBattle.Subscribe(
                this, &PassiveSkillTriggerQuestStart::OnStartBattle);
    } else
        Activate();
    // The first quest start is the only one handled, whichever branch was taken.
    m_StartQuest.Dispose();
}

void PassiveSkillTriggerQuestStart::OnStartBattle() {
    // Ends the subscription first, so later battles of the quest do not come back here.
    m_StartBattle.Dispose();
    Activate();
}

void PassiveSkillTriggerQuestStart::Activate() {
    // Enable would send the one-shot event again on a second call, so this flag limits the checker
    // to one activation in its lifetime.
    if (m_Activated)
        return;
    m_Activated = true;
    Enable();
}

void PassiveSkillTriggerQuestStart::OnDestroy() {
    // Either subscription may still be open, depending on how far the quest start got, so both are
    // ended.
    m_StartQuest.Dispose();
    m_StartBattle.Dispose();
}

} // namespace Velk
