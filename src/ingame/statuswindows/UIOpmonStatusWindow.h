#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/ViewWatch.h"
#include "ingame/statuswindows/UIStatusWindow.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Text;
} // namespace Engine

namespace Velk {

class Character;
class SimpleAnimationController;

/// Floats a companion monster's nickname over it while it is on screen, in front of the camera, between 2 and 10
/// units from the player on the ground, and while the player has no target.
class UIOpmonStatusWindow : public UIStatusWindow {
public:
    static constexpr const char* SHOW_ANIMATION = "Show";
    static constexpr const char* HIDE_ANIMATION = "Hide";
    static constexpr float NEAR_CLIP_DISTANCE = 2.0f;
    static constexpr float FAR_CLIP_DISTANCE = 10.0f;

    const Handle<Character>& Owner() const { return m_Owner; }
    /// A companion takes its name and place at once.
    void SetOwner(const Handle<Character>& owner);
    /// Hides at once, and measures from this player from now on.
    void Setup(const Handle<Character>& player);
    /// Nothing when already so.
    void SetVisible(bool visible, bool immediately);
    void Show(bool immediately, Action<> onComplete);
    void Hide(bool immediately, Action<> onComplete);
    void SetWindowActive(bool active);
    void UpdateView();
    void OnChangePlayerTargetActive(bool active) { m_PlayerTargetActive = active; }
    void Dispose() { m_CurrentPlayerTransform = nullptr; }
    void ReleaseReference() { m_CurrentPlayerTransform = nullptr; }

    bool IsVisible() const { return m_IsVisible; }
    /// Whether a companion standing there, as seen by the camera, shows its window for a player standing there.
    static bool IsInShowDistance(Vector3 companion, Vector3 player);

private:
    VELK_REFLECT(UIOpmonStatusWindow);
    void WhenCreated() override;
    void AfterFrameStep() override;
    void UpdateStatus(const Character& owner);
    void PositionUpdate();
    /// The middle of the status point and the root is in the view, and the root in front of the camera.
    static bool IsOnScreen(const Handle<Camera>& camera, Vector3 point, Vector3 root);
    void Play(const char* name, const char* other, float alpha, bool immediately, Action<> onComplete);

    Handle<Text> m_CharacterName;
    Handle<Character> m_Owner;
    Handle<Canvas> m_Canvas;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<RectTransform> m_Parent;
    Handle<Transform> m_CurrentPlayerTransform;
    bool m_IsVisible = true;
    bool m_PlayerTargetActive = false;
    /// Where the window was last placed from: the view, the owner's status point and its root.
    ViewWatch m_View;
    std::optional<std::pair<Vector3, Vector3>> m_PlacedFrom;
    bool m_IsOnScreen = false;
};

} // namespace Velk
