#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {

/// Tweens, pauses and callbacks on one clock; get one from `Tweens::Sequence`. A tween is set up in full before it is
/// added, reads its start value when its turn comes, and from then on is paused, found and killed only with the
/// sequence. The sequence has no ease of its own.
class TweenSequence : public Tween {
public:
    TweenSequence() : Tween(0) {}

    /// Starts the tween when everything so far has ended. Throws for an endless tween.
    Ptr<TweenSequence> Append(const Ptr<Tween>& tween);
    /// Starts the tween together with the last thing appended.
    Ptr<TweenSequence> Join(const Ptr<Tween>& tween);
    Ptr<TweenSequence> Insert(float time, const Ptr<Tween>& tween);
    Ptr<TweenSequence> AppendInterval(float seconds);
    Ptr<TweenSequence> AppendCallback(Action<> callback);
    Ptr<TweenSequence> InsertCallback(float time, Action<> callback);

    void Discard() override;

protected:
    void Show(float time, bool withCallbacks) override;
    void TurnOver(bool wasBackwards, bool isBackwards, bool withCallbacks) override;

private:
    struct Item {
        float start;
        float end;
        Ptr<Tween> tween;
    };

    void RunForwards(float time, bool withCallbacks);
    void RunBackwards(float time);

    /// In order of start.
    std::vector<Item> m_Items;
    float m_LastAppendTime = 0;
    float m_ShownTime = 0;
};

} // namespace Engine
