#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "episode/Episode.h"
#include "episode/EpisodeCommandBase.h"

namespace Engine {
struct InputContext;
class RenderTexture;
} // namespace Engine

namespace Velk {

class EpisodeTalkView;
class UIEncountDirection;
class UIEpisode;
class UIEpisodeFieldTitle;

/// The field-title command as the screen shows it.
class IEpisodeFieldTitle {
public:
    virtual ~IEpisodeFieldTitle() = default;
    virtual std::string FieldTitle() const = 0;
    virtual std::string FieldText() const = 0;
};

/// The movie that the movie command plays, which takes the back key and the gamepad's menu button while it plays
/// (EpisodeStatus::PlayingVideo).
class IEpisodeMovie {
public:
    virtual ~IEpisodeMovie() = default;
    virtual void OnBackKey() = 0;
};

/// What acts at the start and the finish of an episode's screen.
class ISceneEvent : public Object {
public:
    virtual void OnStartScene(class EpisodeScene& scene) = 0;
    virtual void OnFinishScene(class EpisodeScene& scene) = 0;
};

/// The screen on which one episode plays, pushed over play with the episode as its parameter. It loads the episode's
/// UI (the 3D screen, or the 2D one with its talk view), lets all commands enter, runs them in order, takes taps and
/// skips, and answers the events that commands dispatch. Closing it plays the end transition, completes every
/// unfinished command in script order, stops the execute routines still running, lets all commands exit, gives the
/// camera back and completes the screen; its destruction sets the episode's IsPlayEnd, which the director waits for.
class EpisodeScene : public UIScene<Episode>, public IRequireSharedSceneUI {
public:
    /// The scene events that the screen answers; each goes by its name.
    VELK_MEMBER_ENUM(Event, CompleteEpisode = 0, OnClick = 1, OnSkip = 2, FieldTitleShow = 3, FieldTitleHide = 4,
                     BossCutinShow = 5, BossCutinHide = 6, ItemShow = 7, ItemHide = 8, ItemShowImmediate = 9,
                     ItemHideImmediate = 10, ShowInputNameDialog = 11);
    static std::string EventName(Event event) { return EnumName(event); }

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIBossEncountDirection; }
    /// The back key reaches a screen that may be skipped only.
    bool IsEnableEscape() const override;
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool HideUIOnPause() const override { return false; }
    bool IsUIPadInputEnable() const override { return false; }

    /// Completes every command that has not finished executing, in script order, with a new skipping parameter.
    void Skip();
    /// The first scene event of that class, or none.
    template <class T>
    Ptr<T> GetEventClass() const {
        for (const Ptr<ISceneEvent>& event : m_SceneEvents)
            if (const Ptr<T> found = event.As<T>())
                return found;
        return nullptr;
    }
    bool IsStartCompleteEpisode() const { return m_IsStartCompleteEpisode; }
    /// The gamepad's menu button asks to skip.
    bool IsRegisterGamePad() const { return m_IsRegisterGamePad; }
    const Handle<UIEpisode>& EpisodeUI() const { return m_UI; }
    const Handle<EpisodeTalkView>& TalkView() const { return m_View; }

private:
    VELK_REFLECT(EpisodeScene);

    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void OnCompleteDestroyScene() override;
    bool Escape() override;

    bool Is3D() const;
    Routine LoadUI();
    Ptr<UIInstance> LoadUI(const std::string& name, const Action<Handle<SceneObject>>& setup);
    Routine SetupUI();
    Routine EnterCommands();
    Routine PlayCommands();
    Routine Process();
    Routine CloseScene();
    Routine ExitCommands();
    void StopHeldRoutines();
    void RegisterGamePad();
    void UnRegisterGamePad();
    void OnPressPadButton(const InputContext& context);
    Ptr<ExecuteParameter> MakeExecuteParameter(bool isSkip) const;
    /// Made not interactable.
    void SetInteractable(const Ptr<UIInstance>& instance) const;
    Ptr<RenderTexture> ViewPicture() const;

    bool CompleteEpisode();
    bool OnClickEvent();
    bool OnSkipEvent();
    bool ShowFieldTitle(const Value& command);
    bool HideFieldTitle();
    bool ShowBossCutin(const Value& parameter);
    bool HideBossCutin(const Value& parameter);
    bool ShowItem(const Value& texture);
    bool HideItem();
    bool ShowItemImmediate(const Value& texture);
    bool HideItemImmediate();
    bool ShowInputNameDialog(const Value& parameter);

    Ptr<Episode> m_Episode;
    bool m_IsStartCompleteEpisode = false;
    bool m_IsStartExecute = false;
    bool m_IsRegisterGamePad = false;
    int32_t m_LoadCount = 0;
    std::vector<Ptr<ISceneEvent>> m_SceneEvents;
    Handle<UIEpisode> m_UI;
    Handle<EpisodeTalkView> m_View;
    Handle<UIEpisodeFieldTitle> m_FieldTitle;
    Handle<UIEncountDirection> m_BossCutin;
    Handle<SceneObject> m_ItemPresenter;
    Ptr<UIInstance> m_BossCutinInstance;
    Ptr<UIInstance> m_FieldTitleInstance;
    Ptr<UIInstance> m_ItemPresenterInstance;
    /// One per command: its execute routine while it is held.
    std::vector<RoutineHandle> m_Routines;
    std::size_t m_CompleteCoroutineIndex = 0;
};

} // namespace Velk
