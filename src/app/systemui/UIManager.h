#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/Locker.h"
#include "framework/core/Singleton.h"

namespace Engine {
class Camera;
class Canvas;
class Image;
class RectTransform;
} // namespace Engine

namespace Velk {

class AlertQueue;
class IHasRawImage;
class IScreenshotBlurHolder;
class NotifierScheduleController;
class SceneUI;
class ScreenshotBlur;
class SystemUI;
class UIAlert;
class UIBackgroundController;
class UIFade;
class UIImageLocker;
class UIInputBlocker;
class UIInstance;
class UILoading;
class UILoadingMapRoot;
class UILoadingTips;
class UIMiniMap;
class UINotification;
class UIScreenTapEffectEmitter;
class UITutorialHighlight;
class UIVirtualHierarchyObject;
class UIVirtualHierarchyRoot;
struct Alert;
struct MapMovingPathModel;
enum class UILayout : std::int32_t;

/// Owns the UI layer: the root of all screens' layouts, and what lies above them. Its parts are set in the template
/// UI/System/UIManager, which the common scene holds.
class UIManager : public Singleton<UIManager>, public ILockerHandler {
public:
    /// Between the priorities of two screens' containers.
    static constexpr int SCENE_UI_PRIORITY_STEP = 10;

    const Ptr<UIVirtualHierarchyRoot>& SceneUIVirtualHierarchyRoot() const { return m_SceneUIVirtualRoot; }
    const Handle<RectTransform>& SceneUIRoot() const { return m_SceneUIRoot; }
    const Handle<SystemUI>& GetSystemUI() const { return m_SystemUI; }
    const Handle<UIFade>& Fade() const { return m_Fade; }
    const Handle<UIScreenTapEffectEmitter>& ScreenTapEffectEmitter() const { return m_ScreenTapEffectEmitter; }
    const Handle<NotifierScheduleController>& GetNotifierScheduleController() const { return m_NotifierScheduler; }
    const Handle<SceneObject>& CommonRoot() const { return m_CommonUIRoot; }
    const Handle<Canvas>& CommonCanvas() const { return m_CommonCanvas; }
    void CommonRootShow();
    void CommonRootHide();

    /// A container above all the others.
    Ptr<SceneUI> CreateSceneUI();
    void UnmanageSceneUI(const Ptr<SceneUI>& ui);
    /// Takes a child of the scene UI root into the virtual hierarchy, deactivated, for SetBG to place.
    Ptr<UIVirtualHierarchyObject> AddPanel(const Handle<RectTransform>& panel);
    /// Places a panel directly under a container; under the newest one when none is given.
    void SetBG(const Ptr<UIVirtualHierarchyObject>& bg, const Ptr<SceneUI>& targetSceneUI);
    /// Closes an instance, with the UI locked meanwhile.
    void Close(Ptr<UIInstance> instance);

    /// While the UI is locked, taps and Escape reach nothing but an alert.
    bool IsLocked() const;
    void Lock();
    /// Releases the oldest of the locks that Lock took, if there is one.
    void Unlock();
    /// A lock that raises no events and that Unlock leaves alone.
    [[nodiscard]] Ptr<LockHandle> HandleLock();
    /// Lets taps and Escape through the lock while the handle is held, for a screen that opens above a locked UI and
    /// answers them itself. The lock is left as it is, and refuses both again once the last handle is disposed.
    [[nodiscard]] Ptr<LockHandle> SuspendLock();
    /// The UI is locked and no suspension lets Escape through.
    bool IsEscapeLocked() const;
    void Escape();

    void ShowAlert(Alert alert);

    const Handle<Camera>& GetCamera() const { return m_UICamera; }
    /// What the system UI and the alerts are drawn with.
    const Handle<Camera>& SystemUICamera() const { return m_SystemCamera; }
    void ChangeSystemCamera(const Handle<Camera>& camera);
    void ResetSystemCamera() { ChangeSystemCamera(m_UICamera); }

    /// The route on the map while MapMovingPath is set, otherwise the tips.
    void ShowLoading(Action<> onCompleteTransition = {});
    void HideLoading(Action<> onComplete = {});
    bool IsShowLoadingTips() const;
    const Handle<UILoading>& GetUILoading() const { return m_Loading; }
    void ShowLoadingIcon();
    void HideLoadingIcon();
    void ShowLoadingText();
    void HideLoadingText();
    /// The icon, the text and the progress bar.
    void ShowDownloadingUI();
    void HideLoadingProgress();

    /// Holds the notification banner back. Repeated calls hold it once; without the banner they do nothing.
    void LockNotification();
    void UnlockNotification();
    bool IsNotificationLocked() const { return m_UiNotificationLockHandle != nullptr; }

    void RegisterBlurImage(const Handle<IHasRawImage>& setter);
    void UnregisterBlurImage(const Handle<IHasRawImage>& setter);
    /// The first holder captures and blurs the camera's view; later ones share it.
    Ptr<IScreenshotBlurHolder> CaptureBlurImage(const Handle<Camera>& camera = nullptr);
    /// Captures again. False while nobody holds the image.
    bool ForceCaptureBlurImage(const Handle<Camera>& camera = nullptr);
    /// Captures again in the next frame, once what changes in this one has been drawn.
    void ForceCaptureBlurImageNextFrame(const Handle<Camera>& camera = nullptr);
    void ForceReleaseBlurImage();

    /// For whoever changes the default canvas material's shader, which is restored when the last handle goes.
    [[nodiscard]] Ptr<LockHandle> LockCanvasDefaultShader() { return m_Locker->HandledLock(); }

    /// Into the local space of the common canvas, as the main camera sees the position.
    Vector2 ConvertPositionWorld2Screen(const Vector3& worldPosition) const;
    static Vector2 ConvertPositionWorld2Screen(const Handle<Camera>& uiCamera, const Handle<Camera>& worldCamera,
                                               const Handle<Canvas>& canvas, const Vector3& worldPosition);

    void ChangeLayout(UILayout layout) { OnChangeLayout(layout); }
    void ChangeVirtualStick(UILayout layout) { OnChangeVirtualStick(layout); }

    /// Hands the background and the input blocker to the scene manager's components.
    void Setup();

    /// The first queued lock was taken.
    Action<> OnLock;
    /// Any queued lock was released.
    Action<> OnUnlock;
    Action<UILayout> OnChangeLayout;
    Action<UILayout> OnChangeVirtualStick;

    // Left here by their owners for others to find.
    Handle<UIMiniMap> MiniMap;
    Ptr<MapMovingPathModel> MapMovingPath;
    Handle<UITutorialHighlight> TutorialHighlight;

protected:
    void Init() override;
    void WhenStarted() override { Setup(); }
    /// Created before the components that stand beside and below it.
    int StepOrder() const override { return -100; }

private:
    VELK_REFLECT(UIManager);

    void UpdateStep() override;
    void OnLocked(Locker&) override {}
    void OnUnlocked(Locker&) override;
    Routine CloseLocked(Ptr<UIInstance> instance);
    Routine CaptureBlurImageAfterFrame(Handle<Camera> camera);
    ScreenshotBlur& Blur();

    Handle<RectTransform> m_SceneUIRoot;
    Handle<SceneObject> m_CommonUIRoot;
    Handle<SystemUI> m_SystemUI;
    Handle<UIBackgroundController> m_BackGroundController;
    Handle<UIInputBlocker> m_InputBlocker;
    Handle<Image> m_TapGuardian;
    Handle<UIFade> m_Fade;
    Handle<Camera> m_UICamera;
    Handle<Camera> m_UILoadingTipsCamera;
    Handle<UILoading> m_Loading;
    Handle<UILoadingTips> m_LoadingTips;
    Handle<UILoadingMapRoot> m_LoadingMapRoot;
    Handle<UIScreenTapEffectEmitter> m_ScreenTapEffectEmitter;
    Ptr<SceneObject> m_AlertTemplate;

    std::vector<Ptr<SceneUI>> m_SceneUIList;
    Ptr<UIVirtualHierarchyRoot> m_SceneUIVirtualRoot;
    Handle<Canvas> m_CommonCanvas;
    Handle<Camera> m_SystemCamera;
    Ptr<UIImageLocker> m_UIImageLocker;
    std::deque<Ptr<LockHandle>> m_ImageLockHandleQueue;
    Ptr<Locker> m_Locker = Make<Locker>(this);
    Ptr<AlertQueue> m_Alerts;
    Handle<UINotification> m_UiNotification;
    Ptr<LockHandle> m_UiNotificationLockHandle;
    Handle<NotifierScheduleController> m_NotifierScheduler;
    Ptr<ScreenshotBlur> m_ScreenshotBlur;
};

} // namespace Velk
