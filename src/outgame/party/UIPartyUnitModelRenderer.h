#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {

class Character;

/// One unit on the party stage: its rider on the mount monster and its companions on either side, under one root.
class UIPartyUnitModelRenderer final : public Component {
public:
    /// Keeps the rider and the companions that there are, and places them under `root`.
    void Setup(const Handle<Character>& mountAndHuman, const Handle<Character>& leftOpmon,
               const Handle<Character>& rightOpmon, const Handle<SceneObject>& root);
    /// The unit's alpha and its companions'; at 0 the unit's effects stop, and above 0 they play again.
    void SetTransparency(float unitAlpha, float opmonAlpha);
    /// Nothing when the companions already are so, unless forced.
    void SetActiveOpmons(bool active, bool force = false);
    void SetScale(float scale);
    void MultiplyOpmonScale(float factor);
    void SetLocalPosition(const Vector3& mountAndHuman, const Vector3& leftOpmon, const Vector3& rightOpmon);
    void PlaySequence(MotionKey key);
    /// Destroys the root with the models.
    void Destroy();

    const Handle<Transform>& RootTransform() const { return m_RootTransform; }
    const Handle<Character>& MountAndHuman() const { return m_MountAndHuman; }
    const Handle<Character>& LeftOpmon() const { return m_LeftOpmon; }
    const Handle<Character>& RightOpmon() const { return m_RightOpmon; }
    bool IsEffectsPaused() const { return m_IsEffectsPaused; }
    bool IsActiveOpmons() const { return m_IsActiveOpmons; }

private:
    VELK_REFLECT(UIPartyUnitModelRenderer);

    Handle<SceneObject> m_Root;
    Handle<Transform> m_RootTransform;
    Handle<Character> m_MountAndHuman;
    Handle<Character> m_LeftOpmon;
    Handle<Character> m_RightOpmon;
    bool m_IsActiveOpmons = true;
    bool m_IsEffectsPaused = false;
};

} // namespace Velk
