/*
 * Lends one effect instance to a parent for the length of a clip and takes it back under the host
 * afterwards. Play and Kill both raise m_Plays, and a clip's end compares it with the number it
 * captured, so a late end neither clears a newer clip's name nor moves the instance.
 */
#include "episode/EmotionPlayer.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velk {

EmotionPlayer::EmotionPlayer(Handle<Transform> host, const Handle<SceneObject>& instance) : m_Manager(std::move(host)) {
    if (!instance)
        return;
    m_AnimationController = instance->GetComponent<SimpleAnimationController>();
    GoHome();
}

Handle<SceneObject> EmotionPlayer::Instance() const {
    return m_AnimationController ? m_AnimationController->GetSceneObject() : Handle<SceneObject>();
}

void EmotionPlayer::GoHome() {
    if (m_AnimationController && m_Manager)
        m_AnimationController->GetTransform()->SetParent(m_Manager, KeepPose::Local);
}

void EmotionPlayer::Play(const std::string& clipName, const Handle<Transform>& parent, float speed,
                         const Action<>& onEnd) {
    // Set before the controller is checked, so a player without an instance still remembers the
    // name.
    m_CurrentClipName = clipName;
    ++m_Plays;
    if (!m_AnimationController)
        return;
    if (!SimpleAnimationEntry::Find(m_AnimationController->Entries(), clipName)) {
        // Nothing to play ends at once, so that whoever waits on it goes on.
        m_CurrentClipName.clear();
        onEnd();
        return;
    }
    const Handle<Transform> transform = m_AnimationController->GetTransform();
    transform->SetParent(parent, KeepPose::Local);
    transform->SetLocalScale(Vector3::One());
    const int play = m_Plays;
    m_AnimationController->Play(clipName, 0, speed, {this, [this, play, onEnd] {
                                                         // A clip cut off by a later play ends only for its caller.
                                                         const bool isLatest = play == m_Plays;
                                                         if (isLatest)
                                                             m_CurrentClipName.clear();
                                                         // The callback may start another clip on this
                                                         // player. That fills the name again, and the check
                                                         // below then leaves the instance under its new
                                                         // parent.
                                                         onEnd();
                                                         if (isLatest && m_CurrentClipName.empty())
                                                             GoHome();
                                                     }});
}

void EmotionPlayer::Kill() {
    // The name is cleared only after this, since it tells the controller which clip to end.
    if (m_AnimationController && !m_CurrentClipName.empty())
        m_AnimationController->ImmediateEnd(m_CurrentClipName, false);
    m_CurrentClipName.clear();
    ++m_Plays;
    GoHome();
}

void EmotionPlayer::Release() {
    Kill();
    IsHold = false;
}

void EmotionPlayer::Dispose() {
    Kill();
    IsHold = false;
    // Instance() goes through the controller, so the controller is dropped last.
    if (const Handle<SceneObject> instance = Instance())
        Destroy(instance);
    m_AnimationController = nullptr;
}

} // namespace Velk
