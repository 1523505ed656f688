/*
 * Hurts characters again and again while they stand in an area. Contact puts a character on a
 * shared list with the time of its next hit, the frame update hits whoever is due, and leaving
 * takes the character off. Pausing halts the update, and resuming shifts the stored times so that
 * each wait picks up where it stopped. Once the map is ready, a dungeon may replace the damage set
 * in the template.
 */
#include "ingame/gimmicks/hazards/ContinuousDamageGimmickObject.h"

#include "actors/character/Character.h"
#include "combat/attack/DamageValue.h"
#include "combat/damage/DamageCommand.h"
#include "engine/core/Clock.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/map/MapManager.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {
namespace {

bool IsRemote(const Character& character) {
    return character.Parameter() && character.Parameter()->IsRemote;
}

} // namespace

VELK_REGISTER(ContinuousDamageGimmickObject) {
    VELK_FIELDS(m_DamageEffectName, m_TargetGroup, m_DamageDurationTime, m_AssignedType, m_DamageValue, m_Setting);
}

void ContinuousDamageGimmickObject::WhenStarted() {
    if (!m_DamageEffectName.empty() && EffectManager::IsValid())
        EffectManager::I()->LoadEffect(m_DamageEffectName);
    StartRoutine(TakeAssignedValue());
}

Routine ContinuousDamageGimmickObject::TakeAssignedValue() {
    while (MapManager::IsValid() && !MapManager::I()->Initialized())
        co_await NextFrame();
    // Only a dungeon assigns values; without its controller an area keeps its template's damage.
    const Handle<DungeonController> dungeon = MapManager::IsValid() ? MapManager::I()->GetDungeonController() : nullptr;
    if (!dungeon)
        co_return;
    const int32_t assigned = dungeon->GetAssignData(m_AssignedType);
    // Zero or less counts as nothing assigned, so the template's damage stays.
    if (assigned > 0)
        m_DamageValue = assigned;
}

bool ContinuousDamageGimmickObject::CanInteractByParam(const Handle<Character>& character) {
    return character && InteractCharacterGroupTypeExtensions::CanInteract(m_TargetGroup, character->GroupType());
}

// A character flagged remote gets no damage command from here, though its entry in the list keeps
// running like the others.
void ContinuousDamageGimmickObject::Hit(const Handle<Character>& character) const {
    if (character && !IsRemote(*character))
        character->EnqueueCommand(
            Make<DirectDamageCommand>(Make<Velk::DamageValue>(m_DamageValue, false, AffinityType::None, true)));
}

// Also clears out entries whose character is gone. The null test has to come first, since
// UniqueId() is read through the handle.
void ContinuousDamageGimmickObject::Drop(const Handle<Character>& character) {
    std::erase_if(m_CharacterTimeInfoList, [&](const CharacterTimeInfo& info) {
        return !info.target || info.target->UniqueId() == character->UniqueId();
    });
}

void ContinuousDamageGimmickObject::BeginInteraction(const Handle<Character>& character, bool isRemoteExecute) {
    if (isRemoteExecute || !character)
        return;
    // Dropping first keeps one entry per character, so a repeated contact can't double the rate of
    // damage.
    Drop(character);
    Hit(character);
    const double next = Clock::Time() + m_DamageDurationTime;
    const auto later = std::ranges::find_if(m_CharacterTimeInfoList,
                                            [next](const CharacterTimeInfo& info) { return info.nextTime > next; });
    m_CharacterTimeInfoList.insert(later, {character, next});
}

void ContinuousDamageGimmickObject::EndInteraction(const Handle<Character>& character, bool isRemoteExecute) {
    if (!isRemoteExecute && character)
        Drop(character);
}

void ContinuousDamageGimmickObject::OnUpdate() {
    if (m_IsPause)
        return;
    const double now = Clock::Time();
    // Runs backwards, so that erasing an entry shifts only those already visited.
    for (std::size_t index = m_CharacterTimeInfoList.size(); index-- > 0;) {
        CharacterTimeInfo& info = m_CharacterTimeInfoList[index];
        if (!info.target || !info.target->GetSceneObject()->IsActiveInHierarchy() || info.target->IsDead()) {
            m_CharacterTimeInfoList.erase(m_CharacterTimeInfoList.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        if (now >= info.nextTime) {
            // Counting from the due time and not from now keeps the rhythm: a hit due at 10.0 with
            // a step of 1, seen at 10.3, is followed by one at 11.0.
            info.nextTime += m_DamageDurationTime;
            Hit(info.target);
        }
    }
}

void ContinuousDamageGimmickObject::OnPause() {
    m_IsPause = true;
    m_OnPauseTime = Clock::Time();
}

void ContinuousDamageGimmickObject::OnResume() {
    m_IsPause = false;
    if (m_OnPauseTime >= 0) {
        // With a hit due at 12 and a pause from 10 to 15, the due time becomes 17, which leaves
        // the same 2 to wait.
        const double paused = Clock::Time() - m_OnPauseTime;
        for (CharacterTimeInfo& info : m_CharacterTimeInfoList)
            info.nextTime += paused;
    }
    m_OnPauseTime = -1;
}

} // namespace Velk
