#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "presentation/uimodel/UIModelRendererCameraController.h"

namespace Velk {

class FullModelViewerInputHandler;
class GamePadControllInfo;
class UIInstance;
class UIModelRendererViewModel;
struct MountMonsterModel;
struct OptionMonsterModel;
struct PlayableCharacterModel;
struct UserMountMonsterModel;
struct UserOptionMonsterModel;
struct UserPartyUnitModel;

/// The model of a full-screen viewer, and whether it has loaded.
class FullModelViewerViewModel final : public VelkViewModel {
public:
    /// Renders the record, as a UI model renderer takes it.
    explicit FullModelViewerViewModel(const Ptr<Object>& rendered);

    /// True once the load has ended, loaded or failed.
    bool IsLoaded() const { return m_IsLoaded; }
    Ptr<UIModelRendererViewModel> Model() const;

private:
    VELK_REFLECT(FullModelViewerViewModel);

    void SetupModelRenderer(const Ptr<Object>& rendered);

    DisposableProperty<Ptr<ViewModel>> m_Model{this, "Model"};
    bool m_IsLoaded = false;
};

template <class TParam = void>
class FullModelViewerScene;

/// One model full screen over the blurred background: a swipe or the right stick turns the camera about it, a pinch
/// or the D-pad zooms, within the limits of its kind from the layout's settings, or the defaults without them.
/// Gestures reach the camera once the model has loaded.
template <>
class FullModelViewerScene<void> : public UIScene<>, public IHasOutGameHeader, public IRequireSharedSceneUI {
public:
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    std::string Title() const override { return {}; }
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UICommonBlurBg || type == SharedUIType::UIOutGameHeader;
    }
    bool EnableMultiTouch() const override { return true; }
    /// Also while a tutorial runs.
    bool IsEnableEscape() const override { return IsActive(); }

    const Ptr<FullModelViewerViewModel>& ViewModel() const { return m_ViewModel; }
    const Ptr<UIModelRendererCameraController>& CameraController() const { return m_CameraController; }
    /// The limits of the kind by the layout's settings, or the defaults.
    UIModelRendererCameraControllerSetting CreateSetting() const;

protected:
    /// The record that the kind renders.
    virtual Ptr<Object> RenderedObject() const = 0;
    /// The kind's limits among the layout's settings; none takes the defaults.
    virtual const UIModelRendererCameraControllerSetting* SettingOf(
        const UIModelRendererCameraControllerExtendSettings& settings) const = 0;

    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;

    void SetupViewModel();

    Ptr<UIInstance> m_UIInstance;
    Ptr<FullModelViewerViewModel> m_ViewModel;
    Ptr<UIModelRendererCameraController> m_CameraController;
    Handle<UIModelRendererCameraControllerExtendSettings> m_CameraControllerSettings;

private:
    VELK_REFLECT(FullModelViewerScene<>);

    bool ClickBack();
    void OnSwipe(const Vector3& angles);
    void OnPinch(float value);
    void EditGamePadGuide(GamePadControllInfo& info) const;
    Handle<FullModelViewerInputHandler> InputHandler() const;
};

/// The viewer of one kind, opened with its record.
template <class TParam>
class FullModelViewerScene : public WithSceneParam<FullModelViewerScene<>, TParam> {};

/// A master character's model.
class FullModelViewerSceneCharacter final : public FullModelViewerScene<PlayableCharacterModel> {
    VELK_REFLECT(FullModelViewerSceneCharacter);
    Ptr<Object> RenderedObject() const override;
    const UIModelRendererCameraControllerSetting* SettingOf(
        const UIModelRendererCameraControllerExtendSettings& settings) const override;
};

/// A party unit on its mount monster, limited as its mount type.
class FullModelViewerSceneUnit final : public FullModelViewerScene<UserPartyUnitModel> {
    VELK_REFLECT(FullModelViewerSceneUnit);
    Ptr<Object> RenderedObject() const override;
    const UIModelRendererCameraControllerSetting* SettingOf(
        const UIModelRendererCameraControllerExtendSettings& settings) const override;
};

/// The player's mount monster.
class FullModelViewerSceneMountMonster final : public FullModelViewerScene<UserMountMonsterModel> {
    VELK_REFLECT(FullModelViewerSceneMountMonster);
    Ptr<Object> RenderedObject() const override;
    const UIModelRendererCameraControllerSetting* SettingOf(
        const UIModelRendererCameraControllerExtendSettings& settings) const override;
};

/// A master mount monster.
class FullModelViewerSceneMountMonsterDefault final : public FullModelViewerScene<MountMonsterModel> {
    VELK_REFLECT(FullModelViewerSceneMountMonsterDefault);
    Ptr<Object> RenderedObject() const override;
    const UIModelRendererCameraControllerSetting* SettingOf(
        const UIModelRendererCameraControllerExtendSettings& settings) const override;
};

/// The player's companion monster, shown as its master.
class FullModelViewerSceneOptionMonster final : public FullModelViewerScene<UserOptionMonsterModel> {
    VELK_REFLECT(FullModelViewerSceneOptionMonster);
    Ptr<Object> RenderedObject() const override;
    const UIModelRendererCameraControllerSetting* SettingOf(
        const UIModelRendererCameraControllerExtendSettings& settings) const override;
};

/// A master companion monster.
class FullModelViewerSceneOptionMonsterDefault final : public FullModelViewerScene<OptionMonsterModel> {
    VELK_REFLECT(FullModelViewerSceneOptionMonsterDefault);
    Ptr<Object> RenderedObject() const override;
    const UIModelRendererCameraControllerSetting* SettingOf(
        const UIModelRendererCameraControllerExtendSettings& settings) const override;
};

} // namespace Velk
