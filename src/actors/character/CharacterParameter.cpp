/*
 * Hands out unique ids and decides, from a character's group, which groups and layers count as its
 * own and which as an opponent's. The opponent functions answer either for a single layer, as a
 * yes or no, or for a whole set, as a mask with one bit per layer. Where a group has no layer of
 * the kind asked for, the lookups fall back to the default layer, so a mask built here is not
 * zero. Apart from the id counter, nothing here holds state.
 */
#include "actors/character/CharacterParameter.h"

#include "ingame/LayerDefine.h"

namespace Velk {

namespace {

// The next id to give out; the first one drawn is 1, which sets it apart from the 0 that the field
// starts with.
int32_t s_UniqueIdCounter = 1;

} // namespace

CharacterParameter::CharacterParameter() : UniqueId(CreateUniqueId()) {}

int32_t CharacterParameter::CreateUniqueId() {
    return s_UniqueIdCounter++;
}

// The result is the same with the groups swapped: Npc on either side gives false, and so does a
// group against itself, so two enemies do not oppose each other.
bool CharacterOpponentUtility::IsOpponent(CharacterGroup groupA, CharacterGroup groupB) {
    if (groupA == CharacterGroup::Npc)
        return false;
    return groupB != CharacterGroup::Npc && groupA != groupB;
}

namespace {

// Layer number to mask bit: 8 gives 256, and the default layer 0 gives 1, not an empty mask.
constexpr int32_t Bit(int layer) {
    return 1 << layer;
}

} // namespace

bool CharacterOpponentUtility::IsOpponentLayer(CharacterGroup groupType, int targetLayer) {
    switch (groupType) {
    case CharacterGroup::Player:
        return targetLayer == LayerDefine::Enemy || targetLayer == LayerDefine::Object;
    case CharacterGroup::Enemy:
        return targetLayer == LayerDefine::Player || targetLayer == LayerDefine::Object;
    case CharacterGroup::Object:
        return targetLayer == LayerDefine::Player || targetLayer == LayerDefine::Enemy;
    default:
        return false;
    }
}

bool CharacterOpponentUtility::IsOpponentAttackLayer(CharacterGroup groupType, int targetLayer) {
    switch (groupType) {
    case CharacterGroup::Player:
        return targetLayer == LayerDefine::EnemyAttack;
    case CharacterGroup::Enemy:
        return targetLayer == LayerDefine::PlayerAttack;
    case CharacterGroup::Object:
        return targetLayer == LayerDefine::PlayerAttack || targetLayer == LayerDefine::EnemyAttack;
    default:
        return false;
    }
}

bool CharacterOpponentUtility::IsOpponentHitLayer(CharacterGroup groupType, int targetLayer) {
    switch (groupType) {
    case CharacterGroup::Player:
        return targetLayer == LayerDefine::EnemyHit;
    case CharacterGroup::Enemy:
        return targetLayer == LayerDefine::PlayerHit;
    case CharacterGroup::Object:
        return targetLayer == LayerDefine::PlayerHit || targetLayer == LayerDefine::EnemyHit;
    default:
        return false;
    }
}

// Object and Npc both end at the default layer's bit here, so for Object this mask differs from
// what IsOpponentLayer accepts.
int32_t CharacterOpponentUtility::ToOpponentLayerMask(CharacterGroup groupType) {
    switch (groupType) {
    case CharacterGroup::Player:
        return Bit(LayerDefine::Enemy) | Bit(LayerDefine::EnemyHit) | Bit(LayerDefine::EnemyAttack) |
               Bit(LayerDefine::Object);
    case CharacterGroup::Enemy:
        return Bit(LayerDefine::Player) | Bit(LayerDefine::PlayerHit) | Bit(LayerDefine::PlayerAttack) |
               Bit(LayerDefine::Object);
    default:
        return Bit(LayerDefine::Default);
    }
}

int32_t CharacterOpponentUtility::ToOpponentAttackLayerMask(CharacterGroup groupType) {
    switch (groupType) {
    case CharacterGroup::Player:
        return Bit(LayerDefine::EnemyAttack);
    case CharacterGroup::Enemy:
        return Bit(LayerDefine::PlayerAttack);
    default:
        return Bit(LayerDefine::Default);
    }
}

int CharacterGroupExtensions::ToLayer(CharacterGroup group) {
    switch (group) {
    case CharacterGroup::Player:
        return LayerDefine::Player;
    case CharacterGroup::Enemy:
        return LayerDefine::Enemy;
    case CharacterGroup::Object:
        return LayerDefine::Object;
    default:
        return LayerDefine::Default;
    }
}

int32_t CharacterGroupExtensions::ToLayerMask(CharacterGroup group) {
    switch (group) {
    case CharacterGroup::Player:
    case CharacterGroup::Enemy:
        return Bit(ToLayer(group)) | Bit(ToHitOnlyLayer(group)) | Bit(ToAttackLayer(group));
    default:
        // A battle object's own mask is the default layer's, though its body lies on a layer of its own.
        return Bit(LayerDefine::Default);
    }
}

int CharacterGroupExtensions::ToHitOnlyLayer(CharacterGroup group) {
    switch (group) {
    case CharacterGroup::Player:
        return LayerDefine::PlayerHit;
    case CharacterGroup::Enemy:
        return LayerDefine::EnemyHit;
    default:
        return LayerDefine::Default;
    }
}

// Battle objects have no attack layer of their own, so ToAttackLayerMask gives 1 for them, the
// default layer's bit.
int CharacterGroupExtensions::ToAttackLayer(CharacterGroup group) {
    switch (group) {
    case CharacterGroup::Player:
        return LayerDefine::PlayerAttack;
    case CharacterGroup::Enemy:
        return LayerDefine::EnemyAttack;
    default:
        return LayerDefine::Default;
    }
}

int32_t CharacterGroupExtensions::ToAttackLayerMask(CharacterGroup group) {
    return Bit(ToAttackLayer(group));
}

} // namespace Velk
