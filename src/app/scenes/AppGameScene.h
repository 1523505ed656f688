#pragma once

#include "app/scenes/ScreenInterfaces.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/SharedUIType.h"
#include "framework/core/Locker.h"
#include "framework/scene/FadeController.h"
#include "framework/scene/GameScene.h"
#include "framework/scene/SceneEvents.h"
#include "framework/scene/SharedEngineScene.h"
#include "net/session/NetworkManager.h"

namespace Velk {

class SystemUI;
class UIModelRenderer;

using SceneManagement::FadeConfig;

VELK_ENUM(GameSceneType, Default = 0, Popup = 1);

/// The base of every scene of the client: its UI container, what it disposes when it ends, its server requests, and
/// the events that open the dialogs which any screen may ask for.
class AppGameScene : public SceneManagement::GameScene,
                     public SceneManagement::IHasFadeConfig,
                     public SceneManagement::IRequireEngineScene,
                     public IHasSceneUI,
                     public IHasModelRendererListScene {
public:
    /// Where a screen's own layouts stand among those of its container.
    static constexpr int DEFAULT_UI_PRIORITY = 50;

    virtual GameSceneType GetGameSceneType() const { return GameSceneType::Default; }
    bool IsPopup() const { return GetGameSceneType() == GameSceneType::Popup; }
    /// The kind of the screen that was last pushed over this one.
    GameSceneType NextSceneType() const { return m_NextSceneType; }
    void SetNextSceneType(GameSceneType type) { m_NextSceneType = type; }
    bool HasParam() const { return GameScene::Param().HasValue(); }
    /// Whether it is the top scene.
    bool IsActive() const;
    /// Set by CloseAtOnce.
    bool IsClosingAtOnce() const { return m_IsClosingAtOnce; }

    /// Whether a transition waits for this screen's UI to hide or close.
    virtual bool WaitUIClose() const { return true; }
    virtual bool HideUIOnPause() const { return true; }
    /// Under a popup only another popup hides; under any other screen HideUIOnPause decides.
    bool HideUIOnPauseAuto() const;
    virtual bool EnableMultiTouch() const { return true; }
    virtual bool IsEnableEscape() const;
    virtual bool IsUIPadInputEnable() const { return false; }
    /// Whether the mouse looks about while this scene is on top, on a desktop, which then captures the cursor.
    virtual bool CapturesCursor() const { return false; }
    FadeConfig GetFadeConfig() const override;
    std::string GetRequiredEngineSceneName() const override { return {}; }
    /// Has the required engine scene reloaded in the next transition.
    void SetEngineSceneDirty();

    /// Created on first use.
    const Ptr<SceneUI>& UI();
    Ptr<SceneUI> GetSceneUI() const final { return m_UI; }
    void PrepareSceneUI() override;
    void SetSharedUI(Ptr<SharedSceneUI> sharedUI) final { m_SharedUI = std::move(sharedUI); }
    void OnCompleteOpenUI() override {}
    void OnCompleteShowUI() override {}
    void OnCompleteHideUI() override {}
    void OnCompleteCloseUI() override {}
    static Handle<SystemUI> GetSystemUI();

    /// Loads a layout from its asset bundle or from the built-in resources. It opens with the screen.
    Ptr<UIInstance> OpenUI(const std::string& name, bool isABLoad = true);
    /// None, with an error logged, unless the screen implements IRequireSharedSceneUI.
    Ptr<UIInstance> GetSharedUI(SharedUIType type, int priority = 0);
    void SetUIInteractable(bool interactable);
    void SortUI();
    template <class T>
    std::vector<Handle<T>> FindComponentsUI(Inactive inactive) const {
        return m_UI ? m_UI->FindComponentsChildren<T>(inactive) : std::vector<Handle<T>>();
    }

    /// Disposes the value when the screen ends, or at once if it has.
    template <class T>
    Ptr<T> Manage(Ptr<T> value) {
        AddDisposable(value);
        return value;
    }
    /// Destroys the component when the screen ends.
    Ptr<IDisposable> ManageComponent(const Handle<Component>& component);
    template <class T>
    Ptr<T> Unmanage(Ptr<T> value) {
        RemoveDisposable(value);
        return value;
    }

    /// Locks the UI and shows the connection indicator until the answer comes. A failure dispatches "NETWORK_ERROR".
    /// The request is cancelled when the screen ends.
    template <std::derived_from<Net::ApiBase> TApi>
    Ptr<Future<Ptr<typename TApi::Response>>> Request(const Ptr<TApi>& api,
                                                      NetworkManager::NotificationHandler notificationHandler = {},
                                                      int timeOutSec = -1,
                                                      NetworkManager::ErrorHandler errorHandler = {}) {
        const Ptr<LockHandle> inputLock = Manage(HandleInputLock());
        const auto request = NetworkManager::I()->Request(api, true, std::move(notificationHandler), timeOutSec,
                                                          std::move(errorHandler));
        WatchRequest(request, inputLock);
        return request;
    }
    /// The same for a request that is already under way.
    template <std::derived_from<IFuture<>> TFuture>
    Ptr<TFuture> Request(Ptr<TFuture> request) {
        WatchRequest(request, Manage(HandleInputLock()));
        return request;
    }
    void HandleNetworkError(const Error& error);
    [[nodiscard]] static Ptr<LockHandle> HandleInputLock();

    /// Only from the top scene, and not during a transition.
    template <std::derived_from<GameScene> T>
    void PushIfActive(Value parameter = {}) {
        PushIfActive(TypeOf<T>(), std::move(parameter));
    }
    void PushIfActive(const TypeInfo& type, Value parameter);
    /// Asks for the player's birthday first, unless it is registered.
    template <std::derived_from<GameScene> T>
    void PushWithAgeCheck(Value parameter = {}) {
        PushWithAgeCheck(TypeOf<T>(), std::move(parameter));
    }
    void PushWithAgeCheck(const TypeInfo& type, Value parameter);

    bool AssignUIModelRenderer(Handle<UIModelRenderer> renderer);
    bool UnassignUIModelRenderer(const Handle<UIModelRenderer>& renderer);
    bool IsAlreadyAssignedModelRenderer(const Handle<UIModelRenderer>& renderer) const;
    /// The renderer of a shared layout, until that instance is disposed.
    void AssignUIModelRendererInUIInstance(const Ptr<UIInstance>& instance);
    static void SetActiveModelRenderer(const Handle<UIModelRenderer>& renderer, bool isActive);
    bool IsExistModelRenderer() const final { return !m_ModelRendererList.empty(); }
    void SetActiveModelRenderers(bool isActive) final { OnSetActiveModelRenderers(isActive); }
    bool IsPreventDeactivatePrevSceneModelRenderer() const override { return false; }

protected:
    /// The screen's life, for subclasses to fill in. StartImpl comes just before OnCreateSceneImpl.
    virtual void StartImpl() {}
    virtual Routine OnCreateSceneImpl() { return {}; }
    virtual void PauseImpl() {}
    virtual void ResumeImpl() {}
    virtual void FinishImpl() {}
    /// Answers "ESCAPE".
    virtual bool Escape() { return IsActive(); }
    /// Ends the screen as it starts: its closing waits for the opening and follows it without a gap, and the one below
    /// comes back as after any close. It shows nothing, so it leaves the fade as it found it: the end of its opening
    /// uncovers what the start covered, and its closing fades neither way. What a screen that is not written yet does
    /// after logging so.
    void CloseAtOnce();
    virtual Ptr<SceneUI> CreateSceneUI();
    virtual void OnSetActiveModelRenderers(bool isActive);

    /// Never ends for a player who is not signed in: its alert leads to the title.
    Routine Auth();

    /// The body of an event handler that only pushes a screen with the event's parameter: true, as the event is taken.
    template <std::derived_from<GameScene> TScene>
    bool OpenScreen(const Value& parameter) {
        Push<TScene>(parameter);
        return true;
    }

    // Overrides of these call them.
    Routine OnPrepare(Handle<GameScene> previousScene) override;
    void OnStartCreateScene() override;
    Routine OnCreateScene() override;
    Routine OnPauseScene() override;
    Routine OnResumeScene() override;
    void OnStartDestroyScene() override;
    void WhenDestroyed() override { DisposeManaged(); }

private:
    VELK_REFLECT(AppGameScene);

    void AddDisposable(Ptr<IDisposable> value);
    void RemoveDisposable(const Ptr<IDisposable>& value);
    void DisposeManaged();
    void WatchRequest(const Ptr<IFuture<>>& request, const Ptr<LockHandle>& inputLock);
    void ApplyMultiTouch() const;

    bool OpenTutorialDialog(const Value& parameter);
    bool OpenOrbShop();

    bool m_Disposed = false;
    bool m_IsClosingAtOnce = false;
    std::vector<Ptr<IDisposable>> m_Disposables;
    Ptr<SharedSceneUI> m_SharedUI;
    Ptr<SceneUI> m_UI;
    GameSceneType m_NextSceneType = GameSceneType::Default;
    bool m_IsModelRendererActive = true;
    std::vector<Handle<UIModelRenderer>> m_ModelRendererList;
};

/// Gives a screen base a typed view of its push parameter.
template <class TScene, class TParam>
class WithSceneParam : public TScene {
public:
    const TypeInfo& GetParamType() const override { return TypeOf<TParam>(); }

    /// A Ptr, which may be none, when TParam is an Object; otherwise the value. Any other type throws.
    auto Param() const {
        using Held = std::conditional_t<std::derived_from<TParam, Object>, Ptr<TParam>, TParam>;
        return TScene::Param().template As<Held>();
    }
};

template <class TParam>
using AppGameSceneOf = WithSceneParam<AppGameScene, TParam>;

} // namespace Velk
