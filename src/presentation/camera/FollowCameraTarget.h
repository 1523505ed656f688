#pragma once

#include "engine/scene/Transform.h"

namespace Velk {

class Character;

/// What the follow camera reads of the character it follows.
struct FollowTargetState {
    /// In the state Move.
    bool moving = false;
    /// In the state Attack.
    bool attacking = false;
    /// In the state Step.
    bool stepping = false;
    /// Its step module is switched on.
    bool stepModuleActive = false;
    /// The enemy it targets is in view of the main camera.
    bool targetEnemyOnScreen = false;
    /// A player of the long range type.
    bool longRange = false;
};

FollowTargetState ReadFollowTarget(const Character& character);
/// The way the character faces, which only some of the camera's turns ask for.
Vector3 FollowTargetForward(const Character& character);
/// Whether the camera may look at that lock-on character.
bool CanLookAt(const Character& character);

} // namespace Velk

namespace Velk {

/// The controlled character, none without one.
Handle<Character> CurrentPlayerCharacter();
/// The enemy that the controlled character is locked on to, none without one.
Handle<Character> CurrentPlayerLockOnEnemy();
/// Refreshes the controlled character's battle mode when it is in battle.
void RefreshPlayerBattleMode();

} // namespace Velk
