/*
 * Keeps the state the UI layer shares: the stack of scene containers, the input locks, the system
 * camera, the loading views and the blurred screenshot. Containers and background panels sit in
 * one virtual hierarchy, ordered by priority. Input locks come from one image locker, whether they
 * are queued by Lock or held as a handle. Init has to run before containers, locks or alerts are
 * asked for.
 */
#include "app/systemui/UIManager.h"

#include "app/input/pointer/UIScreenTapEffectEmitter.h"
#include "app/loading/UILoading.h"
#include "app/loading/UILoadingMapRoot.h"
#include "app/loading/UILoadingTips.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/SceneUITransitionController.h"
#include "app/sceneui/UIVirtualHierarchy.h"
#include "app/systemui/AlertQueue.h"
#include "app/systemui/SystemUI.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/backgrounds/UIBackgroundController.h"
#include "app/systemui/locks/UIImageLocker.h"
#include "app/systemui/locks/UIInputBlockingLayer.h"
#include "app/utility/canvas/CanvasUtility.h"
#include "app/utility/coordination/NotifierScheduleController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "outgame/notifications/UINotification.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/ScreenshotBlur.h"

namespace Velk {

VELK_REGISTER(UIManager) {
    VELK_FIELDS(m_SceneUIRoot, m_CommonUIRoot, m_SystemUI, m_BackGroundController, m_InputBlocker, m_TapGuardian,
                m_Fade, m_UICamera, m_UILoadingTipsCamera, m_Loading, m_LoadingTips, m_LoadingMapRoot,
                m_ScreenTapEffectEmitter, m_AlertTemplate);
}

// The objects made here are used elsewhere without a test: CreateSceneUI and AddPanel need the
// virtual root, and the lock methods need the image locker.
void UIManager::Init() {
    m_SceneUIVirtualRoot = Make<UIVirtualHierarchyRoot>(m_SceneUIRoot);
    m_UIImageLocker = Make<UIImageLocker>(m_TapGuardian);
    m_Alerts = Make<AlertQueue>(this, m_AlertTemplate);
    m_CommonCanvas = m_CommonUIRoot->GetComponent<Canvas>();
    m_SystemCamera = m_UICamera;
    m_NotifierScheduler = GetSceneObject()->GetOrAddComponent<NotifierScheduleController>();
}

// Does nothing without a scene manager, and skips whichever component that one lacks.
void UIManager::Setup() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    if (!scenes)
        return;
    if (const auto transitions = scenes->GetComponent<SceneUITransitionController>())
        transitions->SetBackgroundController(m_BackGroundController);
    if (const auto blocking = scenes->GetComponent<UIInputBlockingLayer>())
        blocking->SetInputBlocker(m_InputBlocker);
}

void UIManager::UpdateStep() {
    if (Input::GetKeyboard().WasPressed(Key::Escape))
        Escape();
}

void UIManager::Escape() {
    if (!IsEscapeLocked() && AppGameSceneManager::I())
        AppGameSceneManager::I()->Escape();
}

void UIManager::CommonRootShow() {
    m_CommonCanvas->SetEnabled(true);
}

void UIManager::CommonRootHide() {
    m_CommonCanvas->SetEnabled(false);
}

Ptr<SceneUI> UIManager::CreateSceneUI() {
    const auto ui = Make<SceneUI>(m_SceneUIRoot->GetComponent<CanvasScaler>());
    ui->SetRoot(m_SceneUIRoot, m_SceneUIVirtualRoot);
    // The size is read before the new container is added: with two present, at 0 and 10, the new
    // one gets 20.
    ui->VirtualNode()->SetPriority(SCENE_UI_PRIORITY_STEP * static_cast<int>(m_SceneUIList.size()));
    m_SceneUIList.push_back(ui);
    m_SceneUIVirtualRoot->Add(ui->VirtualNode());
    return ui;
}

void UIManager::UnmanageSceneUI(const Ptr<SceneUI>& ui) {
    // An unknown container, or one already removed, must not shift the others' priorities.
    if (std::erase(m_SceneUIList, ui) == 0)
        return;
    m_SceneUIVirtualRoot->Remove(ui->VirtualNode());
    // Closes the gap, because CreateSceneUI derives the next priority from the list's size. When
    // the middle one of 0, 10 and 20 goes, 20 becomes 10 and the next container gets 20 again.
    // Panels are nodes of the same root and move down too: one at 15 goes to 5.
    for (const Ptr<IUIVirtualHierarchyNode>& node : m_SceneUIVirtualRoot->Nodes()) {
        if (node->Priority() > ui->VirtualNode()->Priority())
            node->SetPriority(node->Priority() - SCENE_UI_PRIORITY_STEP);
    }
}

Ptr<UIVirtualHierarchyObject> UIManager::AddPanel(const Handle<RectTransform>& panel) {
    panel->SetLocalPosition({panel->LocalPosition().x, panel->LocalPosition().y, 0});
    panel->GetSceneObject()->SetActive(false);
    // Until SetBG places it, the leaf has the same priority as the first container; the panel is
    // inactive, so it does not show.
    const auto leaf = Make<UIVirtualHierarchyObject>(panel, 0);
    m_SceneUIVirtualRoot->Add(leaf);
    return leaf;
}

void UIManager::SetBG(const Ptr<UIVirtualHierarchyObject>& bg, const Ptr<SceneUI>& targetSceneUI) {
    if (!targetSceneUI && m_SceneUIList.empty()) {
        // Below 0, the priority that the first container will get.
        bg->SetPriority(-1);
        return;
    }
    const Ptr<SceneUI>& above = targetSceneUI ? targetSceneUI : m_SceneUIList.back();
    // Half a step down lands between two containers: under the one at 20 the panel gets 15, still
    // above the one at 10.
    bg->SetPriority(above->VirtualNode()->Priority() - SCENE_UI_PRIORITY_STEP / 2);
    m_SceneUIVirtualRoot->Sort();
    m_SceneUIVirtualRoot->UpdateIndex();
}

void UIManager::Close(Ptr<UIInstance> instance) {
    StartRoutine(CloseLocked(std::move(instance)));
}

// The instance is taken by value, so the coroutine's frame holds on to it until the closing is
// done.
Routine UIManager::CloseLocked(Ptr<UIInstance> instance) {
    const Ptr<LockHandle> lock = HandleLock();
    // A routine of its own, so that the lock is released even if it throws.
    co_await StartRoutine(instance->Close());
    lock->Dispose();
}

bool UIManager::IsLocked() const {
    return m_UIImageLocker->IsLocked();
}

bool UIManager::IsEscapeLocked() const {
    // A suspension leaves IsLocked true, so code that must know whether Escape gets through has to
    // ask this method instead.
    return IsLocked() && !m_UIImageLocker->IsSuspended();
}

Ptr<LockHandle> UIManager::SuspendLock() {
    return m_UIImageLocker->Suspend();
}

Ptr<LockHandle> UIManager::HandleLock() {
    return m_UIImageLocker->HandledLock();
}

void UIManager::Lock() {
    // The handle is queued before OnLock is raised, and only the first one raises it.
    m_ImageLockHandleQueue.push_back(HandleLock());
    if (m_ImageLockHandleQueue.size() == 1)
        OnLock();
}

void UIManager::Unlock() {
    if (m_ImageLockHandleQueue.empty())
        return;
    m_ImageLockHandleQueue.front()->Dispose();
    m_ImageLockHandleQueue.pop_front();
    // Raised for each released handle, even while others remain. Two Lock and two Unlock calls
    // give one OnLock but two OnUnlock, so a listener has to ask IsLocked whether the UI is free.
    OnUnlock();
}

void UIManager::ShowAlert(Alert alert) {
    m_Alerts->Add(std::move(alert));
}

// Only the system UI is told directly; open alerts read m_SystemCamera in their own update.
void UIManager::ChangeSystemCamera(const Handle<Camera>& camera) {
    m_SystemCamera = camera;
    m_SystemUI->SetRenderCamera(camera);
}

void UIManager::ShowLoading(Action<> onCompleteTransition) {
    // HideLoading makes the same test again when it is called, so MapMovingPath must not be set or
    // cleared between the two. Otherwise the hide would go to the other view and leave this one
    // showing.
    if (MapMovingPath) {
        m_LoadingMapRoot->Show(std::move(onCompleteTransition));
        return;
    }
    // The camera's object is activated before the system UI is switched to it.
    m_UILoadingTipsCamera->GetSceneObject()->SetActive(true);
    ChangeSystemCamera(m_UILoadingTipsCamera);
    m_LoadingTips->Show(std::move(onCompleteTransition));
}

void UIManager::HideLoading(Action<> onComplete) {
    if (MapMovingPath) {
        m_LoadingMapRoot->Hide(std::move(onComplete));
        return;
    }
    // The reverse of ShowLoading: the system UI leaves the tips camera before that is deactivated.
    // The caller's callback comes last and finds the usual camera restored.
    const auto whenHidden = [this, onComplete] {
        ResetSystemCamera();
        m_UILoadingTipsCamera->GetSceneObject()->SetActive(false);
        onComplete();
    };
    m_LoadingTips->Hide({this, whenHidden});
}

bool UIManager::IsShowLoadingTips() const {
    // Either view may be the one in use, so both are asked.
    return m_LoadingTips->IsShowing() || m_LoadingMapRoot->IsShowing();
}

void UIManager::ShowLoadingIcon() {
    m_Loading->ShowLoadingIcon();
}

void UIManager::HideLoadingIcon() {
    m_Loading->HideLoadingIcon();
}

void UIManager::ShowLoadingText() {
    m_Loading->ShowLoadingText();
}

void UIManager::HideLoadingText() {
    m_Loading->HideLoadingText();
}

void UIManager::ShowDownloadingUI() {
    ShowLoadingIcon();
    ShowLoadingText();
    m_Loading->ShowLoadingProgress();
}

void UIManager::HideLoadingProgress() {
    HideLoadingIcon();
    HideLoadingText();
    m_Loading->HideLoadingProgress();
}

// The banner is looked up on demand and then kept; a lookup that finds nothing is repeated at the
// next call.
void UIManager::LockNotification() {
    if (!m_UiNotification)
        m_UiNotification = m_SystemUI->Find<UINotification>();
    if (m_UiNotification && !m_UiNotificationLockHandle)
        m_UiNotificationLockHandle = m_UiNotification->Suppress();
}

void UIManager::UnlockNotification() {
    // The member is emptied before the disposal, so IsNotificationLocked is already false while
    // the handle is being released.
    if (const Ptr<LockHandle> handle = std::exchange(m_UiNotificationLockHandle, nullptr))
        handle->Dispose();
}

// Creates the blur at first use. Methods that only renew, release or unregister test
// m_ScreenshotBlur instead, so they do not create one just to find it empty.
ScreenshotBlur& UIManager::Blur() {
    if (!m_ScreenshotBlur)
        m_ScreenshotBlur = Make<ScreenshotBlur>(m_SceneUIRoot);
    return *m_ScreenshotBlur;
}

void UIManager::RegisterBlurImage(const Handle<IHasRawImage>& setter) {
    Blur().RegisterRawImage(setter);
}

void UIManager::UnregisterBlurImage(const Handle<IHasRawImage>& setter) {
    if (m_ScreenshotBlur)
        m_ScreenshotBlur->UnregisterRawImage(setter);
}

Ptr<IScreenshotBlurHolder> UIManager::CaptureBlurImage(const Handle<Camera>& camera) {
    return Blur().Execute(camera);
}

bool UIManager::ForceCaptureBlurImage(const Handle<Camera>& camera) {
    return m_ScreenshotBlur && m_ScreenshotBlur->ForceExecute(camera);
}

void UIManager::ForceCaptureBlurImageNextFrame(const Handle<Camera>& camera) {
    StartRoutine(CaptureBlurImageAfterFrame(camera));
}

// Whether there is a blur to renew is decided after the wait, so one released in the meantime is
// simply not captured.
Routine UIManager::CaptureBlurImageAfterFrame(Handle<Camera> camera) {
    co_await NextFrame();
    ForceCaptureBlurImage(camera);
}

void UIManager::ForceReleaseBlurImage() {
    // The member is empty before ForceRelease runs, so a later RegisterBlurImage or
    // CaptureBlurImage builds a new object.
    if (const Ptr<ScreenshotBlur> blur = std::exchange(m_ScreenshotBlur, nullptr))
        blur->ForceRelease();
}

// Called by m_Locker, not by the image locker behind Lock and Unlock. It sets the shader named
// UI/Default, whatever was in place before the lock was taken.
void UIManager::OnUnlocked(Locker&) {
    Material::DefaultUi()->SetShader(Shader::Find("UI/Default"));
}

Vector2 UIManager::ConvertPositionWorld2Screen(const Vector3& worldPosition) const {
    // Uses m_UICamera rather than m_SystemCamera, so the result does not depend on which camera
    // ChangeSystemCamera has set. The main camera is looked up at each call.
    return ConvertPositionWorld2Screen(m_UICamera, FindMainCamera(), m_CommonCanvas, worldPosition);
}

Vector2 UIManager::ConvertPositionWorld2Screen(const Handle<Camera>& uiCamera, const Handle<Camera>& worldCamera,
                                               const Handle<Canvas>& canvas, const Vector3& worldPosition) {
    return Vector2Extension::ConvertPositionWorld2Screen(worldPosition, uiCamera, worldCamera,
                                                         canvas->GetRectTransform());
}

} // namespace Velk
