#include "presentation/sound/VoiceDef.h"

namespace Velk {
namespace {

const std::vector<int32_t> ActionVoiceIds[] = {
    {200001},                 // Attack01
    {200002},                 // Attack02
    {200003},                 // Attack03
    {200004},                 // Attack04
    {200005},                 // Attack05
    {200006},                 // Skill01
    {200007},                 // ExFullFill
    {200008},                 // ExBurst
    {200009, 200010, 200011}, // Damage
    {200012, 200013, 200014}, // DamageCritical
    {200015},                 // Dead01
    {200016},                 // SkillMinion01
    {200017},                 // Fatal01
    {200018},                 // Victory01
    {200019},                 // Change01
    {200020},                 // BeChange01
    {200001, 200002, 200003}, // AttackSmall
    {200004, 200005, 200006}, // AttackLarge
};

} // namespace

std::span<const int32_t> VoiceDef::GetCandidateIds(int32_t actionVoiceType) {
    if (actionVoiceType < 0 || actionVoiceType >= std::ssize(ActionVoiceIds))
        return {};
    return ActionVoiceIds[actionVoiceType];
}

} // namespace Velk
