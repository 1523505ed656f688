/*
 * Declares a damage area that keeps its own timetable: an entry for each character inside holds
 * the time of its next hit, and the contact, update and pause hooks all work on that one list.
 */
#pragma once

#include "ingame/gimmicks/InteractiveObject.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {

class DamageAreaGimmickSetting;

/// Lava or a hot floor: it hurts every admitted character again and again while it stays inside. Its clock stops
/// while the gimmicks are paused.
class ContinuousDamageGimmickObject : public ContactWhileInteractionObject {
public:
    struct CharacterTimeInfo {
        Handle<Character> target;
        double nextTime = 0;
    };

    // The return type needs Velk:: because the method's own name hides the type inside the class.
    // This is the wide filter; CanInteractByParam narrows it with m_TargetGroup.
    Velk::InteractCharacterGroupType InteractCharacterGroupType() const override {
        return InteractCharacterGroupType::PlayerAndEnemy;
    }
    bool CanInteractByParam(const Handle<Character>& character) override;
    void BeginInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    void EndInteraction(const Handle<Character>& character, bool isRemoteExecute) override;

    int32_t DamageValue() const { return m_DamageValue; }
    const std::vector<CharacterTimeInfo>& Inside() const { return m_CharacterTimeInfoList; }

protected:
    void OnUpdate() override;
    void OnPause() override;
    void OnResume() override;

private:
    VELK_REFLECT(ContinuousDamageGimmickObject);
    void WhenStarted() override;
    Routine TakeAssignedValue();
    void Hit(const Handle<Character>& character) const;
    void Drop(const Handle<Character>& character);

    std::string m_DamageEffectName;
    Velk::InteractCharacterGroupType m_TargetGroup = InteractCharacterGroupType::Player;
    // The gap between two hits on the same character, in the units of Clock::Time().
    float m_DamageDurationTime = 1;
    DungeonClientAssignedType m_AssignedType = DungeonClientAssignedType::RecoveryPot;
    // Stays in force unless the dungeon assigns a value above zero.
    int32_t m_DamageValue = 30;
    Handle<DamageAreaGimmickSetting> m_Setting;
    std::vector<CharacterTimeInfo> m_CharacterTimeInfoList;
    bool m_IsPause = false;
    // Negative while no pause is being timed; OnResume then shifts nothing.
    double m_OnPauseTime = -1;
};

} // namespace Velk
