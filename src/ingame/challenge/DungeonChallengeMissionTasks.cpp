/*
 * Judges the single conditions of a mission by listening to the room's and the characters' events.
 * The factory makes and initializes a task, the mission hands it the shared progress, and then
 * Ready, Start and Finished follow. Handlers are added in Start and taken off in Finished, except
 * that the break task also hooks enemies as they appear. A task only reports through Achieve or
 * Violate; the mission decides whether it is over, and can call Finished while that report is
 * still being made.
 */
#include "ingame/challenge/DungeonChallengeMissionTasks.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/OptionalModule.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/BreakModule.h"
#include "data/dungeons/DungeonInstallationRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "ingame/challenge/DungeonChallengeMissionViewer.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/questevents/QuestEventClock.h"

namespace Velk {

void DungeonChallengeMissionTask::Initialize(int32_t taskValue, Ptr<DungeonPartArea> partArea) {
    m_TaskValue = taskValue;
    m_PartArea = std::move(partArea);
    // An override can use the value and the room here, but not the shared progress, which the
    // mission sets only after the factory returns.
    OnInitialize();
}

// Gives the characters present at the moment of the call, from every unit of the party that has
// one. The list is empty without a party or a current unit.
std::vector<Handle<Character>> DungeonChallengeMissionTask::PlayerCharacters() {
    std::vector<Handle<Character>> players;
    const Ptr<PlayerUnitSet> party = CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
    if (!party || !party->CurrentPlayerUnit())
        return players;
    for (const Ptr<PlayerUnit>& unit : party->Units())
        if (unit && unit->Player)
            players.push_back(unit->Player);
    return players;
}

// Every enemy defeated

void DungeonChallengeMissionTaskDefeatAllEnemies::Ready() {
    DungeonGimmickRemainingCountData& count = m_ProgressInfo->RemainingCountData;
    // Five enemies give 5 of 5. IsSatisfied judges by this remaining count, so it needs its
    // starting value before play.
    count.RemainingTargetCount = count.WholeCount = m_PartArea->AreaRemainedEnemyCount();
    m_ProgressInfo->StandChangedFlag();
}

bool DungeonChallengeMissionTaskDefeatAllEnemies::IsSatisfied() {
    return m_ProgressInfo->RemainingCountData.RemainingTargetCount < 1;
}

void DungeonChallengeMissionTaskDefeatAllEnemies::Start() {
    m_PartArea->onHpEmptyEnemy.Add(this, &DungeonChallengeMissionTaskDefeatAllEnemies::OnHpEmptyEnemy);
}

void DungeonChallengeMissionTaskDefeatAllEnemies::Finished() {
    m_PartArea->onHpEmptyEnemy.Remove(this, &DungeonChallengeMissionTaskDefeatAllEnemies::OnHpEmptyEnemy);
}

void DungeonChallengeMissionTaskDefeatAllEnemies::OnHpEmptyEnemy(const Handle<Character>&, const Ptr<EnemyUnitModel>&) {
    // Read anew from the area instead of counted down, so the number shown and judged is the
    // area's own. WholeCount stays: after one defeat of five it is 4 of 5.
    m_ProgressInfo->RemainingCountData.RemainingTargetCount = m_PartArea->AreaRemainedEnemyCount();
    m_ProgressInfo->StandChangedFlag();
    if (IsSatisfied())
        Achieve();
}

// No skill

void DungeonChallengeMissionTaskNoSkill::Start() {
    // Kept as a member so that Finished takes the handlers off these same characters, even if the
    // party has changed by then.
    m_Players = PlayerCharacters();
    for (const Handle<Character>& player : m_Players)
        player->onPlayActionWithModel.Add(this, &DungeonChallengeMissionTaskNoSkill::OnPlayAction);
    m_PartArea->onHpEmptyAllEnemies.Add(this, &DungeonChallengeMissionTaskNoSkill::OnHpEmptyAllEnemies);
}

void DungeonChallengeMissionTaskNoSkill::Finished() {
    for (const Handle<Character>& player : m_Players)
        if (player)
            player->onPlayActionWithModel.Remove(this, &DungeonChallengeMissionTaskNoSkill::OnPlayAction);
    m_Players.clear();
    m_PartArea->onHpEmptyAllEnemies.Remove(this, &DungeonChallengeMissionTaskNoSkill::OnHpEmptyAllEnemies);
}

void DungeonChallengeMissionTaskNoSkill::OnPlayAction(const Ptr<ISkillModel>& skill) {
    // Relies on the order of ComboCommandType: Tap and the values below it are allowed, and
    // everything above it breaks the condition. An action without a model is ignored.
    if (!skill || skill->GetCommandType() <= ComboCommandType::Tap)
        return;
    // Set before the report, because Violate can end the mission and run Finished, which clears
    // m_Players, before it returns.
    m_IsViolated = true;
    Violate();
}

// No damage

void DungeonChallengeMissionTaskNoDamageTaken::Start() {
    m_Players = PlayerCharacters();
    for (const Handle<Character>& player : m_Players)
        player->onDamage.Add(this, &DungeonChallengeMissionTaskNoDamageTaken::OnDamage);
    m_PartArea->onHpEmptyAllEnemies.Add(this, &DungeonChallengeMissionTaskNoDamageTaken::OnHpEmptyAllEnemies);
}

void DungeonChallengeMissionTaskNoDamageTaken::Finished() {
    for (const Handle<Character>& player : m_Players)
        if (player)
            player->onDamage.Remove(this, &DungeonChallengeMissionTaskNoDamageTaken::OnDamage);
    m_Players.clear();
    m_PartArea->onHpEmptyAllEnemies.Remove(this, &DungeonChallengeMissionTaskNoDamageTaken::OnHpEmptyAllEnemies);
}

void DungeonChallengeMissionTaskNoDamageTaken::OnDamage(const HitProcessInfo& hit) {
    // A hit that only makes its target flinch counts as no damage.
    if (!hit.damageValue || hit.damageValue->GetValue() <= 0)
        return;
    // A value of 0 has returned above, while 1 is enough to break the condition for good. The flag
    // comes before the report, as in the no-skill task.
    m_IsViolated = true;
    Violate();
}

// Breaks

void DungeonChallengeMissionTaskBreak::Start() {
    // Breaks are hooked enemy by enemy on creation, so an enemy has to be created after Start for
    // its breaks to count.
    m_PartArea->onCreateEnemy.Add(this, &DungeonChallengeMissionTaskBreak::OnCreateEnemy);
    m_PartArea->onHpEmptyEnemy.Add(this, &DungeonChallengeMissionTaskBreak::OnHpEmptyEnemy);
}

void DungeonChallengeMissionTaskBreak::Finished() {
    m_PartArea->onCreateEnemy.Remove(this, &DungeonChallengeMissionTaskBreak::OnCreateEnemy);
    m_PartArea->onHpEmptyEnemy.Remove(this, &DungeonChallengeMissionTaskBreak::OnHpEmptyEnemy);
    // Enemies still standing at the end were not unhooked by OnHpEmptyEnemy, so the room's list is
    // walked for them. Those without a break module have nothing to take off.
    for (const Handle<Character>& enemy : m_PartArea->AreaData()->EnemyCharacterList)
        if (enemy)
            if (const Ptr<BreakModule>& breakModule = enemy->Optional().Break.Module())
                breakModule->onBreakStart.Remove(this, &DungeonChallengeMissionTaskBreak::OnBreak);
}

void DungeonChallengeMissionTaskBreak::OnCreateEnemy(const Handle<Character>& enemy) {
    if (enemy)
        if (const Ptr<BreakModule>& breakModule = enemy->Optional().Break.Module())
            breakModule->onBreakStart.Add(this, &DungeonChallengeMissionTaskBreak::OnBreak);
}

// Ends the counting for a defeated enemy; the breaks it has already given stay in m_BreakCount.
void DungeonChallengeMissionTaskBreak::OnHpEmptyEnemy(const Handle<Character>& enemy, const Ptr<EnemyUnitModel>&) {
    if (enemy)
        if (const Ptr<BreakModule>& breakModule = enemy->Optional().Break.Module())
            breakModule->onBreakStart.Remove(this, &DungeonChallengeMissionTaskBreak::OnBreak);
}

void DungeonChallengeMissionTaskBreak::OnBreak() {
    // One count for the whole room: two breaks of one enemy weigh as much as one break each of
    // two.
    ++m_BreakCount;
    if (IsSatisfied())
        Achieve();
}

// Defeats close together

float DungeonChallengeMissionTaskDefeatMultipleEnemies::TimerRemaining() const {
    return m_Timer ? m_Timer->RemainingTime() : 0;
}

bool DungeonChallengeMissionTaskDefeatMultipleEnemies::IsSatisfied() {
    const float now = TimerRemaining();
    // The difference is the time since the defeat. If the limit were 10, defeats at 95, 90 and 84
    // seconds remaining would leave two at 84: the first is 11 old and goes, the second is 6 old
    // and stays. An age equal to the limit still counts. The oldest entry is in front, so the loop
    // can stop at the first one recent enough. A condition once met can lapse this way.
    while (!m_DefeatedEnemyInfoQueue.empty() &&
           m_DefeatedEnemyInfoQueue.front().remainTimeAtDefeated - now > LIMIT_TIME_EACH_PERIOD)
        m_DefeatedEnemyInfoQueue.pop_front();
    return static_cast<int32_t>(m_DefeatedEnemyInfoQueue.size()) >= m_TargetMultipleDefeatNum;
}

void DungeonChallengeMissionTaskDefeatMultipleEnemies::Start() {
    m_PartArea->onHpEmptyEnemy.Add(this, &DungeonChallengeMissionTaskDefeatMultipleEnemies::OnHpEmptyEnemy);
    m_PartArea->onHpEmptyAllEnemies.Add(this, &DungeonChallengeMissionTaskDefeatMultipleEnemies::OnHpEmptyAllEnemies);
}

void DungeonChallengeMissionTaskDefeatMultipleEnemies::Finished() {
    m_PartArea->onHpEmptyEnemy.Remove(this, &DungeonChallengeMissionTaskDefeatMultipleEnemies::OnHpEmptyEnemy);
    m_PartArea->onHpEmptyAllEnemies.Remove(this,
                                           &DungeonChallengeMissionTaskDefeatMultipleEnemies::OnHpEmptyAllEnemies);
}

void DungeonChallengeMissionTaskDefeatMultipleEnemies::OnHpEmptyEnemy(const Handle<Character>&,
                                                                      const Ptr<EnemyUnitModel>&) {
    // Added before the check, so the defeat just made counts towards the target itself.
    m_DefeatedEnemyInfoQueue.push_back({TimerRemaining()});
    if (IsSatisfied())
        Achieve();
}

// The factory

Ptr<DungeonChallengeMissionTask> DungeonChallengeMissionTaskFactory::Create(const DungeonBonusChallengeTaskModel& task,
                                                                            Ptr<DungeonPartArea> partArea) {
    // The room must not be null, since the tasks use it unchecked from Ready and Start on; the
    // mission tests it before calling.
    Ptr<DungeonChallengeMissionTask> made;
    switch (task.TaskType) {
    case DungeonBonusChallengeTaskType::DefeatAllEnemies:
        made = Make<DungeonChallengeMissionTaskDefeatAllEnemies>();
        break;
    case DungeonBonusChallengeTaskType::NoSkill:
        made = Make<DungeonChallengeMissionTaskNoSkill>();
        break;
    case DungeonBonusChallengeTaskType::NoDamageTaken:
        made = Make<DungeonChallengeMissionTaskNoDamageTaken>();
        break;
    case DungeonBonusChallengeTaskType::Break:
        made = Make<DungeonChallengeMissionTaskBreak>();
        break;
    case DungeonBonusChallengeTaskType::DefeatMultipleEnemies:
        made = Make<DungeonChallengeMissionTaskDefeatMultipleEnemies>();
        break;
    default:
        return nullptr;
    }
    // Runs once for whichever kind was made, so a new kind needs only its case above.
    made->Initialize(task.TaskValue, std::move(partArea));
    return made;
}

} // namespace Velk
