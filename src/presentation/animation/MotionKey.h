#pragma once

#include "engine/core/Enum.h"

namespace Velk {

/// Everything that a character can be asked to do. Sequence data stores the numbers.
VELK_ENUM(MotionKey, None = 0, Idle = 1, WalkForward = 2, WalkLeft = 3, WalkRight = 4, WalkBack = 5, Run = 6,
          TurnLeft = 7, TurnRight = 8, Fall = 9, FallFaceUp = 10, FallFaceUpLoop = 11, FallFaceUpEnd = 12,
          BlowForward = 13, BlowBack = 14, DownFaceDown = 15, DownFaceDownLoop = 16, DownFaceUp = 17,
          DownFaceUpLoop = 18, RiseFaceDown = 19, RiseFaceUp = 20, Dodge = 21, DamageSmall = 22, DamageBig = 23,
          DamageDownFaceDown = 24, DamageDownFaceUp = 25, StepForward = 26, StepLeft = 27, StepRight = 28,
          StepBack = 29, Dead = 30, DeadLoop = 31, Revive = 32, Break = 37, Attack = 38, OptionSkill = 39, Casting = 42,
          CastingSucess = 43, CastingFailure = 44, FlyRunUp = 45, FlyLoop = 46, FlyFlap = 47, FlyFall = 48,
          FlyRise = 49, FlyDrop = 50, FlyWalkLand = 51, FlyFallHigh = 52, FlyLand = 53, Appear = 56, ChangeIn = 57,
          ChangeOut = 58, UIVictory = 59, Restart = 60, Paralysis = 1000, AdhesionStepForward = 1001,
          AdhesionStepLeft = 1002, AdhesionStepRight = 1003, AdhesionStepBack = 1004, AdhesionWalk = 1005,
          TalkIdle = 7001, Pose = 7002, MergeDeadRise = 8000, MergeIdle = 8001, MergeSuccess = 8002,
          MergeFailure = 8003, TownRun = 9000, TownRunEndLeft = 9001, TownRunEndRight = 9002, TownIdle = 9003,
          BoardIdle = 9004);

/// The names under which action sequences are registered.
namespace MotionKeyToString {

/// The parameter numbers an attack or a companion skill; for Idle and Run, 1 picks the stance out of battle. Empty
/// for None and for a number that is no key.
std::string Get(MotionKey key, int parameter = 0);
/// For an attack that is registered under its skill's number.
std::string GetPlayerAttackString(int parameter);

} // namespace MotionKeyToString

inline std::string GetActionName(MotionKey key, int parameter = 0) {
    return MotionKeyToString::Get(key, parameter);
}

bool IsInAir(MotionKey key);
bool IsFall(MotionKey key);
bool IsBlow(MotionKey key);
bool IsDown(MotionKey key);
bool IsDead(MotionKey key);
/// A character that dies in this motion goes straight to the dead loop.
bool IsToDeadLoop(MotionKey key);
bool IsStep(MotionKey key);
bool IsChange(MotionKey key);
bool IsAttack(MotionKey key);
bool IsMove(MotionKey key);
bool IsTurn(MotionKey key);
/// The unit may be swapped for another.
bool CanChangeOut(MotionKey key);
/// The AI gives up the attack that it is running.
bool IsTerminateAIAttackAction(MotionKey key);

} // namespace Velk
