/*
 * Maps a motion key to its successor without keeping state, so one shared instance serves every
 * caller. BlowBack, for example, leads to FallFaceUpLoop, FallFaceUpEnd and then DeadLoop.
 */
#include "actors/motions/MonsterDeadTransition.h"

namespace Velk {

Ptr<MonsterDeadTransition> MonsterDeadTransition::Instance() {
    static const Ptr<MonsterDeadTransition> instance = Make<MonsterDeadTransition>();
    return instance;
}

MotionKey MonsterDeadTransition::NextMotionKey(MotionKey key) const {
    switch (key) {
    case MotionKey::FallFaceUp:
    case MotionKey::BlowForward:
    case MotionKey::BlowBack:
        return MotionKey::FallFaceUpLoop;
    case MotionKey::FallFaceUpLoop:
        return MotionKey::FallFaceUpEnd;
    case MotionKey::FallFaceUpEnd:
    case MotionKey::DownFaceDown:
    case MotionKey::DownFaceUp:
    case MotionKey::DamageDownFaceDown:
    case MotionKey::DamageDownFaceUp:
    case MotionKey::Dead:
        return MotionKey::DeadLoop;
    // DeadLoop lands here too: it has no successor.
    default:
        return MotionKey::None;
    }
}

} // namespace Velk
