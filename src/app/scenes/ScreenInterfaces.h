#pragma once

namespace Velk {

class SceneUI;
class SharedSceneUI;
class UIModelRenderer;

/// A scene whose UI follows the scene stack. The transition controller reports the end of each step to it.
class IHasSceneUI {
public:
    virtual ~IHasSceneUI() = default;

    /// None until the screen has used or prepared it.
    virtual Ptr<SceneUI> GetSceneUI() const = 0;
    virtual void PrepareSceneUI() = 0;
    virtual void SetSharedUI(Ptr<SharedSceneUI> sharedUI) = 0;
    virtual void OnCompleteOpenUI() = 0;
    virtual void OnCompleteShowUI() = 0;
    virtual void OnCompleteHideUI() = 0;
    virtual void OnCompleteCloseUI() = 0;
};

/// A scene that shows 3D models in its UI. Only the topmost one that has any keeps them active.
class IHasModelRendererListScene {
public:
    virtual ~IHasModelRendererListScene() = default;

    virtual bool IsExistModelRenderer() const = 0;
    virtual void SetActiveModelRenderers(bool isActive) = 0;
    virtual bool IsPreventDeactivatePrevSceneModelRenderer() const = 0;
};

/// Marks a screen that counts as one with 3D models even while it holds none yet.
class IHasModelRendererUIScene {
public:
    virtual ~IHasModelRendererUIScene() = default;
};

/// On the root of a shared layout that shows a 3D model.
class IHasModelRendererSharedUI {
public:
    virtual ~IHasModelRendererSharedUI() = default;
    virtual Handle<UIModelRenderer> GetModelRenderer() const = 0;
};

/// Marks a screen that only a signed-in player may see.
class IAuthenticateScene {
public:
    virtual ~IAuthenticateScene() = default;
};

struct UIBGConfig {
    /// Whether the patterned panel lies under the screen's UI.
    bool tilingTexture = false;

    static const UIBGConfig NONE;
    static const UIBGConfig PATTERN;
};

inline constexpr UIBGConfig UIBGConfig::NONE{false};
inline constexpr UIBGConfig UIBGConfig::PATTERN{true};

class IHasUIBGConfig {
public:
    virtual ~IHasUIBGConfig() = default;
    virtual UIBGConfig GetUIBGConfig() const = 0;
};

class IHasUIInputBlockingLayer {
public:
    virtual ~IHasUIInputBlockingLayer() = default;

    /// Whether taps beside the screen's UI are kept from the screens below.
    virtual bool ActiveInputBlock() const = 0;
};

struct SceneUITransitionConfig {
    /// Marks the UI as open without showing it: for a screen that goes straight on to another.
    bool SkipOpen = false;
};

class IHasSceneUITransitionConfig {
public:
    virtual ~IHasSceneUITransitionConfig() = default;
    virtual SceneUITransitionConfig GetSceneUITransitionConfig() const = 0;
};

} // namespace Velk
