#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

/// The menus of the home top screen; each dispatches its event to the screens.
class HomeTopMenuViewModel final : public VelkViewModel {
public:
    VELK_EVENT(ClickQuest) { onClick(0); }

    /// With the value of the menu's event.
    Action<int> onClick;
};

/// What the home top screen is opened with.
class HomeTopSceneParam final : public Object {
public:
    /// Called when the screen has run its start sequence.
    Action<> onStartScene;
    /// Called when the screen completes.
    Action<> onComplete;
};

/// The home menu over the home town. The home controller fills the parameter once the town is set up.
class HomeTopScene : public UIScene<HomeTopSceneParam>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    using SceneParam = HomeTopSceneParam;
    /// The events of the home and of the screens over it.
    VELK_MEMBER_ENUM(Event, Quest = 0, Multi = 1, Party = 2, Mission = 3, Present = 4, BreederMission = 5, FarmMenu = 6,
                     Scout = 7, Gate = 8, Breeding = 9, CloseScene = 10, TutorialHighlightQuestCounter = 11,
                     TutorialScoutReleaseEffect = 12, RequestTutorialPopRankupPerformance = 13,
                     DepartureModifiedQuest = 14, Departure = 15, OnCompleteHome = 16, CaptureBlur = 17,
                     SetSequentialEventFieldSoundState = 18, ExitSequentialEventFieldSoundState = 19);

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override { return {}; }
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;
    bool IsEnableEscape() const override { return false; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(HomeTopScene);

    bool OpenQuest();
    bool OnClickRankButton();
    bool OnDepartureQuest();
    bool CloseScene();
    /// Asks for the current rank's list and opens it; `isMarked` keeps a second tap out while it is on its way.
    Routine OpenRankQuestList(bool isMarked);
    bool IsIdleActive() const;

    bool m_IsRankQuestListRequesting = false;
    Ptr<LockHandle> m_DepartureLock;
};

} // namespace Velk
