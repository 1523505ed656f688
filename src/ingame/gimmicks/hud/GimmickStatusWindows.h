#pragma once

#include "engine/math/Vector3.h"
#include "ingame/statuswindows/UIStatusWindow.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Velk {

class Character;
class StatusHolderGimmickSetting;
class StatusObjectNoIconSpriteSet;
class UIGauge;

/// The status window over one defended object: its name, its number badge and its hit points with a trailing
/// damage gauge, in a pinch style when they run low.
class UIGimmickStatusWindow : public UIStatusWindow {
public:
    static constexpr float DAMAGE_GAUGE_DURATION = 0.3f;
    static constexpr float DAMAGE_GAUGE_RESERVE_TIME = 1.5f;

    const Handle<StatusHolderGimmickSetting>& Owner() const { return m_Owner; }
    /// A holder fills the window at once; none only forgets the holder.
    void SetOwner(const Handle<StatusHolderGimmickSetting>& owner);
    void Dispose();
    bool IsPinch() const { return m_IsPinch; }

private:
    VELK_REFLECT(UIGimmickStatusWindow);
    void WhenCreated() override;
    void AfterFrameStep() override;
    void Park();
    void UpdatePosition();
    void UpdateGauges(bool immediate);
    void UpdateBadge(const Character& character);

    Handle<UIGauge> m_HPMeter;
    Handle<UIGauge> m_HPDamageMeter;
    Handle<Image> m_NoIcon;
    Ptr<StatusObjectNoIconSpriteSet> m_IconSpriteSet;
    Handle<Text> m_NameText;
    Handle<Image> m_NormalBackground;
    Handle<Image> m_PinchBackground;
    Handle<StatusHolderGimmickSetting> m_Owner;
    Handle<StatusHolderGimmickSetting> m_LastFrameOwner;
    Handle<RectTransform> m_Parent;
    float m_PrevHpRate = -1;
    bool m_IsPinch = false;
};

/// The status windows of the defended objects in front of the camera, one for each ranked object, reused from frame
/// to frame. The battle HUD's status-window manager owns it, switches it on and off and runs it after every frame.
class GimmickStatusWindowController final : public Object {
public:
    static constexpr std::size_t INITIAL_CAPACITY = 3;

    void Initialize(Ptr<SceneObject> prefab, Handle<Transform> root);
    /// Disabling also clears every window.
    void SetEnable(bool enable);
    bool IsEnable() const { return m_IsEnable; }
    void OnLateUpdate(const Handle<Character>& player);
    /// The pass over these holders, seen from a camera at `cameraPosition` looking along `cameraForward`.
    void UpdateWindows(const std::vector<Handle<StatusHolderGimmickSetting>>& holders, Vector3 cameraForward,
                       Vector3 cameraPosition);
    void Clear();
    const std::vector<Handle<UIGimmickStatusWindow>>& Windows() const { return m_StatusWindowList; }

    /// The holder stands in front of the camera, or level with it.
    static bool IsInFront(Vector3 cameraForward, Vector3 cameraPosition, Vector3 position);

private:
    /// The window of the holder among the first `existing`: the first free one, the one it had, or else a new one
    /// that waits for the next pass.
    Handle<UIGimmickStatusWindow> WindowFor(const Handle<StatusHolderGimmickSetting>& holder, std::size_t existing);

    Ptr<SceneObject> m_Prefab;
    std::vector<Handle<UIGimmickStatusWindow>> m_StatusWindowList;
    Handle<Transform> m_Root;
    bool m_IsEnable = false;
};

} // namespace Velk
