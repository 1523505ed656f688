/*
 * Plays tweens at set times on one clock. The adding calls all end in Insert, which sorts the item
 * in by start and stretches the duration. Show compares the new time with the last one shown and
 * runs the items forwards or backwards through their GoTo. Killing the sequence empties m_Items,
 * which also ends a walk under way.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>

namespace Engine {

Ptr<TweenSequence> TweenSequence::Append(const Ptr<Tween>& tween) {
    m_LastAppendTime = m_Duration;
    return Join(tween);
}

Ptr<TweenSequence> TweenSequence::Join(const Ptr<Tween>& tween) {
    return Insert(m_LastAppendTime, tween);
}

Ptr<TweenSequence> TweenSequence::Insert(float time, const Ptr<Tween>& tween) {
    if (!tween || !IsActive()) {
        return this;
    }
    if (tween->m_Loops == FOREVER || tween->m_IsNested || tween == this) {
        throw ArgumentException("A sequence takes no endless tween, and none that is in a sequence already");
    }

    tween->m_IsNested = true;
    // The length is taken now, so the tween's delay, loops and contents must be final. Items with
    // equal starts keep the order in which they were added.
    const float end = time + tween->TotalDuration();
    m_Items.insert(std::ranges::upper_bound(m_Items, time, {}, &Item::start), {time, end, tween});
    m_Duration = std::max(m_Duration, end);
    return this;
}

Ptr<TweenSequence> TweenSequence::AppendInterval(float seconds) {
    return Append(Make<Tween>(seconds));
}

Ptr<TweenSequence> TweenSequence::AppendCallback(Action<> callback) {
    // A tween of no length completes as soon as the clock reaches it, and that fires the callback.
    return Append(Make<Tween>(0.0f)->OnComplete(std::move(callback)));
}

Ptr<TweenSequence> TweenSequence::InsertCallback(float time, Action<> callback) {
    return Insert(time, Make<Tween>(0.0f)->OnComplete(std::move(callback)));
}

void TweenSequence::Discard() {
    Tween::Discard();
    for (const Item& item : std::exchange(m_Items, {})) {
        item.tween->Discard();
    }
}

void TweenSequence::Show(float time, bool withCallbacks) {
    if (time >= std::exchange(m_ShownTime, time)) {
        RunForwards(time, withCallbacks);
    } else {
        RunBackwards(time);
    }
}

void TweenSequence::TurnOver(bool wasBackwards, bool isBackwards, bool withCallbacks) {
    if (!wasBackwards) {
        Show(m_Duration, withCallbacks);
    }
    if (!isBackwards) {
        // Below zero, so that an item ending at 0 is rewound as well and can run again.
        constexpr float beforeStart = -1;
        Show(beforeStart, false);
    }
}

void TweenSequence::RunForwards(float time, bool withCallbacks) {
    for (std::size_t index = 0; index < m_Items.size() && m_Items[index].start <= time; ++index) {
        // A copy, since a callback may insert items or discard the sequence during the call.
        const Item item = m_Items[index];
        if (!item.tween->IsComplete()) {
            item.tween->GoTo(time >= item.end ? item.tween->TotalDuration() : time - item.start, withCallbacks);
        }
        // What follows was built on this tween's having run.
        if (item.tween->HasLostTarget()) {
            Kill();
        }
    }
}

void TweenSequence::RunBackwards(float time) {
    // Last to first, so that where two items set the same value, the earlier one's start is
    // written last.
    for (std::size_t index = m_Items.size(); index-- > 0 && IsActive();) {
        const Item item = m_Items[index];
        // A negative position marks an item already taken back: at time 1.5, one that starts at 2
        // goes to -0.5 and is then skipped.
        if (time < item.end && item.tween->m_Position >= 0) {
            item.tween->GoTo(time - item.start, false);
        }
    }
}

} // namespace Engine
