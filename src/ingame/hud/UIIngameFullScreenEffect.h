#pragma once

#include "app/sceneui/UIWindowBase.h"

namespace Engine {
class CanvasGroup;
}

namespace Velk {

class CharacterStatus;
class PlayerUnit;
class SimpleAnimationController;

/// Whether a player's hit points are low.
VELK_ENUM(HPState, None = 0, Normal = 1, Pinch = 2);

/// Watches one character's hit points and reports each change between normal and low.
class UIIngamePinchEffectController final : public Object {
public:
    /// At or below this share of the maximum the player is in a pinch.
    static constexpr float PLAYER_PINCH_HP_RATE = 0.2f;

    /// Watches `status` in place of the one before, and reports its state at once.
    void Setup(const Ptr<CharacterStatus>& status, Action<HPState> onChangeHpStatus);
    void Unregister();
    void OnChangePlayerHp();
    HPState CurrentStatus() const { return m_CurrentStatus; }

private:
    Ptr<CharacterStatus> m_TargetStatus;
    /// The status whose hit points are watched, until unregistered.
    Weak<CharacterStatus> m_Unregister;
    Action<HPState> m_OnChangeHpStatus;
    HPState m_CurrentStatus = HPState::None;
};

/// A window over the whole play screen that never takes input; it loops a warning overlay while the current player's
/// hit points are low.
class UIIngameFullScreenEffect : public UIWindowBase {
public:
    static constexpr const char* PINCH_ANIMATION_NAME = "pinch";

    /// Watches the unit's player; without a unit the overlay is off.
    void Setup(const Ptr<PlayerUnit>& unit);
    void UnsubscribeEvents();
    void RefreshPinchEffectView(HPState state);
    void SetupPinchEffectController(const Ptr<CharacterStatus>& status);
    const Ptr<UIIngamePinchEffectController>& PinchController() const { return m_PinchController; }

private:
    VELK_REFLECT(UIIngameFullScreenEffect);
    void WhenDestroyed() override;

    Handle<CanvasGroup> m_CanvasGroup;
    Handle<SceneObject> m_PinchEffect;
    Handle<SimpleAnimationController> m_PinchEffectPlayer;
    Ptr<UIIngamePinchEffectController> m_PinchController = Make<UIIngamePinchEffectController>();
};

} // namespace Velk
