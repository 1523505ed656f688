#include "actors/character/CharacterParameter.h"

namespace Velk {

namespace {

int32_t s_UniqueIdCounter = 1;

} // namespace

CharacterParameter::CharacterParameter() : UniqueId(CreateUniqueId()) {}

int32_t CharacterParameter::CreateUniqueId() {
    return s_UniqueIdCounter++;
}

bool CharacterOpponentUtility::IsOpponent(CharacterGroup groupA, CharacterGroup groupB) {
    if (groupA == CharacterGroup::Npc)
        return false;
    return groupB != CharacterGroup::Npc && groupA != groupB;
}

bool CharacterOpponentUtility::IsOpponentLayer(CharacterGroup, int) {
    VELK_PENDING("CharacterOpponentUtility::IsOpponentLayer");
    return false;
}

int32_t CharacterOpponentUtility::ToOpponentLayerMask(CharacterGroup) {
    VELK_PENDING("CharacterOpponentUtility::ToOpponentLayerMask");
    return 0;
}

int32_t CharacterOpponentUtility::ToOpponentAttackLayerMask(CharacterGroup) {
    VELK_PENDING("CharacterOpponentUtility::ToOpponentAttackLayerMask");
    return 0;
}

int CharacterGroupExtensions::ToLayer(CharacterGroup) {
    VELK_PENDING("CharacterGroupExtensions::ToLayer");
    return 0;
}

int32_t CharacterGroupExtensions::ToLayerMask(CharacterGroup) {
    VELK_PENDING("CharacterGroupExtensions::ToLayerMask");
    return 0;
}

int CharacterGroupExtensions::ToHitOnlyLayer(CharacterGroup) {
    VELK_PENDING("CharacterGroupExtensions::ToHitOnlyLayer");
    return 0;
}

int CharacterGroupExtensions::ToAttackLayer(CharacterGroup) {
    VELK_PENDING("CharacterGroupExtensions::ToAttackLayer");
    return 0;
}

int32_t CharacterGroupExtensions::ToAttackLayerMask(CharacterGroup) {
    VELK_PENDING("CharacterGroupExtensions::ToAttackLayerMask");
    return 0;
}

} // namespace Velk
