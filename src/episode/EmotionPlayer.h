#pragma once

#include "engine/core/Action.h"
#include "engine/core/Ptr.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;

/// One pooled emotion effect of an episode's assets, lent to whoever plays it. Its instance rests under the host
/// between plays.
class EmotionPlayer final : public Object {
public:
    /// A player without an instance remembers what it is asked to play and shows nothing.
    EmotionPlayer() = default;
    /// The instance is put under the host, keeping its local placement; its clips play on its animation controller.
    EmotionPlayer(Handle<Transform> host, const Handle<SceneObject>& instance);

    /// Plays the clip under the parent, at scale one, with no fade; at its end calls back and goes home.
    void Play(const std::string& clipName, const Handle<Transform>& parent, float speed, const Action<>& onEnd);
    /// Ends the clip at once, without its callback, and puts the instance back under the host.
    void Kill();
    /// Ends the clip at once and frees the player for its next user.
    void Release();
    /// Ends the clip, frees the player and destroys its instance.
    void Dispose();

    /// Taken by a user.
    bool IsHold = false;
    /// Empty while nothing plays.
    const std::string& CurrentClipName() const { return m_CurrentClipName; }
    Handle<SceneObject> Instance() const;

private:
    void GoHome();

    Handle<Transform> m_Manager;
    Handle<SimpleAnimationController> m_AnimationController;
    std::string m_CurrentClipName;
    /// Counts plays and kills, so that a cut-off clip's end leaves the newer one alone.
    int m_Plays = 0;
};

} // namespace Velk
