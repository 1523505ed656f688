#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class SceneUIEffectLoader;
class UIInstance;
class UIUnlockTextDirection;

/// What the popups of an unlock direction share: the direction's layout, loaded from the built-in resources with its
/// effects, which pause, resume and go with the screen.
class UnlockDirectionScene : public UIScene<> {
public:
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    /// Whether the direction that Escape waits for shows its tap prompt; false before the layout is there.
    bool IsActiveTapScreen() const;

protected:
    /// Loads the layout and its effects.
    Routine LoadDirectionLayout(std::string path);
    /// The layout's component of that type, once loaded; none when it has none.
    template <class T>
    Handle<T> FindDirection() const {
        const Handle<SceneObject> root = LayoutRoot();
        return root ? root->GetComponentInChildren<T>() : nullptr;
    }
    /// From now on Escape completes the screen only while that direction shows its tap prompt.
    void EscapeOnlyOnTapOf(Handle<UIUnlockTextDirection> direction);

    void PauseImpl() override;
    void ResumeImpl() override;
    /// Releases the effects.
    void FinishImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(UnlockDirectionScene);

    Handle<SceneObject> LayoutRoot() const;

    Ptr<UIInstance> m_Layout;
    Ptr<SceneUIEffectLoader> m_EffectLoader;
    Handle<UIUnlockTextDirection> m_TapDirection;
    bool m_EscapeOnlyOnTap = false;
};

} // namespace Velk
