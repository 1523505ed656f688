#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

class SimpleAnimationController;
class UIDungeonResultBackground;

/// The reward screen's window: the reward's own part, which the layout may switch off and on, over the still of the
/// quest's end.
class UIDungeonResult final : public UIWindowBase {
public:
    void ShowUI();
    void HideUI();
    const Handle<UIDungeonResultBackground>& Background() const { return m_Background; }
    /// The still goes with the window.
    Routine Deinit() override;

private:
    VELK_REFLECT(UIDungeonResult);

    Handle<SceneObject> m_RewardUIRoot;
    Handle<UIDungeonResultBackground> m_Background;
};

/// A sharp still of what the main camera sees, taken once, shown with its "show" clip and kept until the window
/// closes.
class UIDungeonResultBackground final : public UIWindowBase {
public:
    static constexpr const char* ANIM_NAME = "show";

    /// Takes the still of the main camera and plays "show"; nothing is taken without a main camera.
    void SetupBackground();
    /// Lets the still go and leaves the picture empty and transparent.
    Routine Deinit() override;
    const Ptr<RenderTexture>& Still() const { return m_RenderTexture; }

private:
    VELK_REFLECT(UIDungeonResultBackground);

    void WhenCreated() override;
    void WhenDestroyed() override;
    void Capture(Camera& camera);
    void Release();

    Handle<RawImage> m_Background;
    Handle<SimpleAnimationController> m_AnimationController;
    Ptr<RenderTexture> m_RenderTexture;
};

} // namespace Velk
