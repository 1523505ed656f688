#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

/// What the home top screen is opened with.
class HomeTopSceneParam final : public Object {
public:
    /// Called when the screen has run its start sequence.
    Action<> onStartScene;
    /// Called when the screen completes.
    Action<> onComplete;
};

/// The home menu over the home town. The home controller fills the parameter once the town is set up.
class HomeTopScene : public UIScene<HomeTopSceneParam> {
public:
    using SceneParam = HomeTopSceneParam;
    /// The events of the home and of the screens over it.
    VELK_MEMBER_ENUM(Event, Quest = 0, Multi = 1, Party = 2, Mission = 3, Present = 4, BreederMission = 5, FarmMenu = 6,
                     Scout = 7, Gate = 8, Breeding = 9, CloseScene = 10, TutorialHighlightQuestCounter = 11,
                     TutorialScoutReleaseEffect = 12, RequestTutorialPopRankupPerformance = 13,
                     DepartureModifiedQuest = 14, Departure = 15, OnCompleteHome = 16, CaptureBlur = 17,
                     SetSequentialEventFieldSoundState = 18, ExitSequentialEventFieldSoundState = 19);

private:
    VELK_REFLECT(HomeTopScene);
    void StartImpl() override { VELK_PENDING("HomeTopScene"); }
};

} // namespace Velk
