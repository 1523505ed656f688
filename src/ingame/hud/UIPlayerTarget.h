#pragma once

#include "app/utility/coordination/PauseActionStacker.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace Velk {

class Character;
class TargetingSelector;

/// The ring on the ground under the current target of the player character. It turns on with a target and off
/// without one; while it is off, a hide or show waits until it turns on.
class UIPlayerTarget : public Component {
public:
    static constexpr float HEIGHT_OFFSET = 0.15f;
    static constexpr float SCALE_OFFSET = 3.25f;

    /// Follows that character's target, leaving the one registered before.
    void Register(const Handle<Character>& character);
    void Unregister();
    void Hide();
    void Show();

    const Handle<SceneObject>& TargetMarker() const { return m_TargetMarkerObj; }
    bool IsHide() const { return m_IsHide; }

private:
    VELK_REFLECT(UIPlayerTarget);
    void WhenCreated() override;
    void WhenDestroyed() override;
    void AfterFrameStep() override;
    void SetMarkerActive(bool active);
    void HideMarker();
    void ShowMarker();

    Handle<SceneObject> m_TargetMarkerPrefab;
    Handle<SceneObject> m_TargetMarkerObj;
    Handle<MeshRenderer> m_MeshRenderer;
    Handle<Character> m_Character;
    Ptr<TargetingSelector> m_TargetingSelector;
    bool m_IsHide = false;
    PauseActionStacker m_PauserActionStacker{true};
};

} // namespace Velk
