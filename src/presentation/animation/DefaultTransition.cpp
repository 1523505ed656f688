/*
 * Maps a motion to the one that follows it by itself, through one shared instance without state.
 * Looking up each result again gives the chain: BlowBack, FallFaceUpLoop, FallFaceUpEnd,
 * DownFaceUpLoop, RiseFaceUp, then None.
 */
#include "presentation/animation/DefaultTransition.h"

namespace Velk {

Ptr<DefaultTransition> DefaultTransition::Instance() {
    static const auto instance = Make<DefaultTransition>();
    return instance;
}

MotionKey DefaultTransition::NextMotionKey(MotionKey key) const {
    using enum MotionKey;
    switch (key) {
    case FallFaceUp:
    case BlowForward:
    case BlowBack:
        return FallFaceUpLoop;
    case FallFaceUpLoop:
        return FallFaceUpEnd;
    case FallFaceUpEnd:
    case DownFaceUp:
    case DamageDownFaceUp:
        return DownFaceUpLoop;
    case DownFaceDown:
    case DamageDownFaceDown:
        return DownFaceDownLoop;
    case DownFaceDownLoop:
        return RiseFaceDown;
    case DownFaceUpLoop:
        return RiseFaceUp;
    // The one key for which NextSequenceIndex gives 1, so Fall is entered at step 1 instead of 0.
    case Dodge:
        return Fall;
    case Dead:
        return DeadLoop;
    case MergeDeadRise:
        return MergeIdle;
    default:
        return None;
    }
}

} // namespace Velk
