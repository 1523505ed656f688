#pragma once

#include "app/sceneui/UIWindowBase.h"

namespace Nivora {
class LockHandle;
}

namespace Engine {
class Text;
}

namespace Velk {

class DungeonChallengeMissionViewer;
class UISimpleTextPopup;

/// What every mission HUD of the map shares.
class DungeonMissionCommonParameter final : public Object {
public:
    bool IsEnableCompleteUI = true;
};

/// The base of the HUDs of a running annihilation room or challenge mission. Idle and hidden until run with a viewer;
/// then a stage machine stepped after every frame reads the viewer and drives the HUD, until it is released and idle
/// again. While it runs, the item-get notices are held back and their list hidden.
class UIDungeonMissionBase : public UIWindowBase {
public:
    VELK_MEMBER_ENUM(Type, Annihilation = 0, Challenge = 1, EventChallenge = 2);
    VELK_MEMBER_ENUM(State, None = 0, OnReady = 1, WaitingStart = 2, Progress = 3, WaitingShowReleaseDirection = 4,
                     OnEnterFinish = 5, Finish = 6, Release = 7);

    /// Shows the HUD and starts its stages over with the viewer; a held lock of the item-get log is kept.
    void Run(Ptr<DungeonChallengeMissionViewer> viewer);
    bool IsRunning() const { return m_State != State::None; }
    State CurrentState() const { return m_State; }
    const Ptr<DungeonChallengeMissionViewer>& MissionViewer() const { return m_MissionViewer; }
    void EnterFinish() { m_State = State::OnEnterFinish; }
    void ForceFinishProgress() { m_State = State::OnEnterFinish; }
    void ReleaseSelf() { m_State = State::Release; }
    /// Back to idle: the viewer forgotten, a popup ended, the HUD hidden, the item-get log given back.
    void Dispose();
    void RegisterCommonParam(Ptr<DungeonMissionCommonParameter> param) { m_CommonParam = std::move(param); }
    void SetMissionContent(const std::string& text);

    virtual Type MissionType() const = 0;

    Action<> onShow;
    Action<> onShowStartUI;
    Action<> onShowFinishUI;
    Action<> onClose;

protected:
    virtual void OnAwake() {}
    virtual void Ready() {}
    virtual bool IsWaitStart() const { return false; }
    virtual void OnWaitStart() {}
    virtual void UpdateWaitStartUI() {}
    virtual void ShowStartUI() {}
    virtual void ShowProgressUI() {}
    virtual void UpdateProgressUI();
    virtual void ShowFinishUI() {}
    virtual bool ShouldWaitShowingReleaseDirection() const { return false; }
    virtual void OnDispose() {}
    virtual void OnRelease() {}

    /// Shows the popup and leaves it up.
    void ShowPopup(const Handle<UISimpleTextPopup>& popup, std::string message, Action<> onComplete);
    /// Shows the popup and hides it again.
    void ShowPopup(const Handle<UISimpleTextPopup>& popup, std::string message, Action<> onStartHide,
                   Action<> onComplete);
    /// Ends a running popup at once, calling its callbacks.
    void TerminateShowingPopupIfExist();
    /// Asks the in-game scene for the clear popup, only after a success, with the complete UI enabled and the
    /// player in the mission's area; otherwise neither callback is called.
    void DirectReleaseArea(Action<> onStartClose, Action<> onComplete);
    /// The move to the finish stage once the viewer reports completion.
    void FinishWhenCompleted();

    Ptr<DungeonChallengeMissionViewer> m_MissionViewer;
    State m_State = State::None;
    Ptr<DungeonMissionCommonParameter> m_CommonParam;
    Handle<Engine::Text> m_MissionContentText;

private:
    VELK_REFLECT(UIDungeonMissionBase);
    void WhenCreated() override;
    void WhenDestroyed() override;
    void AfterFrameStep() override;
    void UpdateByState();
    void EnterProgress();
    Routine ShowPopupRoutine(Handle<UISimpleTextPopup> popup, std::string message, bool hide);
    void ReleaseItemGetLogLock();

    RoutineHandle m_ShowPopupRoutine;
    Handle<UISimpleTextPopup> m_ShowingPopup;
    Action<> m_OnCompleteShowingPopup;
    Action<> m_OnStartHideShowingPopup;
    Ptr<Nivora::LockHandle> m_ItemGetLogLockHandle;
};

} // namespace Velk
