#pragma once

#include "engine/core/Enum.h"

namespace Velk::VoiceDef {

VELK_ENUM(ActionVoiceTypes, Attack01 = 0, Attack02 = 1, Attack03 = 2, Attack04 = 3, Attack05 = 4, Skill01 = 5,
          ExFullFill = 6, ExBurst = 7, Damage = 8, DamageCritical = 9, Dead01 = 10, SkillMinion01 = 11, Fatal01 = 12,
          Victory01 = 13, Change01 = 14, BeChange01 = 15, AttackSmall = 16, AttackLarge = 17);

/// The values are voice numbers.
VELK_ENUM(SystemVoiceTypes, Title = 100001, Corporation = 100002, SelectCharacter = 100003, SelectMonster = 100004,
          Confirm = 100005, Ready = 100006, Wait = 100007, HelpMe = 100008, FollowMe = 100009, GoAhead = 100010,
          Join = 100011);

/// The voice numbers, one of which is played for the action voice type; none for an unknown type.
std::span<const int32_t> GetCandidateIds(int32_t actionVoiceType);

constexpr int32_t GetSoundId(int32_t systemVoiceType) {
    return systemVoiceType;
}

} // namespace Velk::VoiceDef
