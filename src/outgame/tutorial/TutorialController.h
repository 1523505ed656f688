#pragma once

#include "data/account/AccountEnums.h"
#include "outgame/tutorial/UITutorialStep.h"

namespace Velk {

class UITutorial;

/// Keeps the tutorials that the server says the player has still to see, in the order it sent them; starts the guided
/// tutorial of the first that can start now and answers the screens' questions about it; ends types on the server and
/// goes on to the next pending one by itself. One lives on `GameManager` until the reboot.
///
/// A screen does not watch the tutorial: its handler asks `CurrentStepIs` and finishes the step
/// (`UITutorial::FinishCurrentStep` or `ForwardStep`); a screen that opens later asks `CurrentWaitStepIs` and starts
/// the step with its UI node (`UITutorial::StartCurrentStep`).
class TutorialController final : public Object {
public:
    static constexpr std::string_view GAMEPAD_TUTORIAL_SUFFIX = "_GP";
    static constexpr std::string_view ON_TUTORIAL_END = "ON_TUTORIAL_END";
    /// Raised when the server's answer to a completion changed the user's flags.
    static constexpr std::string_view UPDATE_USER_FLAG = "update_user_flag";
    static constexpr const char* DLC_ITEM_DROP_DIALOG = "dlc_material_open";

    /// The data set that starts a type, and whether it has a gamepad twin; none for a type that the controller
    /// leaves to the screens.
    struct TutorialEntry {
        std::string DataSetName;
        bool HasGamePadVariant = false;
    };
    static std::optional<TutorialEntry> EntryOf(TutorialType type);
    /// Ending it tells the server.
    static bool SendsCompletion(TutorialType type);

    /// The first pending type, none for an empty list.
    TutorialType NextTutorialType() const;
    /// A guided tutorial exists.
    bool IsUITutorialRunning() const { return static_cast<bool>(m_UITutorial); }
    /// Something is pending, and no guided tutorial, tutorial dialog or waiting start stands in the way.
    bool CanStartTutorial() const;
    /// One of the types is pending; false for none.
    bool HasTutorial(const std::vector<TutorialType>& types) const;
    bool HasTutorial(TutorialType type) const { return HasTutorial(std::vector{type}); }
    /// A guided tutorial of one of the types runs.
    bool IsActiveAnyTutorialType(const std::vector<TutorialType>& types) const;
    /// A guided tutorial of one of the data sets runs.
    bool IsActiveTutorial(const std::vector<std::string>& tutorialNames) const;
    /// The running guided tutorial shows that highlight, gamepad highlight or wait step.
    bool CurrentStepIs(UITutorialStep step) const;
    /// The running guided tutorial stands at that highlight step, which nothing shows yet: it waits for a screen.
    bool CurrentWaitStepIs(UITutorialStep step) const;
    /// An episode is to play, and a farm to be visited, when the home map next starts.
    bool IsHomeToFarmEpisode() const { return m_HomeToFarmEpisodeAssetName.has_value(); }
    const std::optional<std::string>& HomeToFarmEpisodeAssetName() const { return m_HomeToFarmEpisodeAssetName; }
    int32_t HomeToFarmTargetFarmIndex() const { return m_HomeToFarmTargetFarmIndex; }
    /// None while no guided tutorial runs.
    TutorialType CurrentTutorialType() const { return m_CurrentTutorialType; }
    bool IsPausing() const { return m_IsPausing; }
    /// None unless one is running.
    const Ptr<UITutorial>& GetUITutorial() const { return m_UITutorial; }
    const std::vector<TutorialType>& TutorialTypes() const { return m_TutorialTypeList; }

    /// Replaces the pending list with the types in the order given.
    void SetTutorialTypes(std::vector<TutorialType> types);
    /// Once the scene stack is at rest, starts the first pending tutorial that can start; `onTutorialComplete` hears
    /// false when none could, then or after the tutorials that followed one another. `isStandaloneWin` asks for the
    /// gamepad variants. Callers ask `CanStartTutorial` first.
    void StartTutorial(Action<bool> onTutorialComplete, bool isStandaloneWin, Action<> onStartTutorial = {});
    /// Ends a type that a screen handled itself: it leaves the list at once, and `onComplete` runs once the server has
    /// recorded it.
    void EndTutorial(TutorialType type, Action<> onComplete);
    /// Once the quest's UI is ready, starts the guided tutorial of a quest's screens, such as the one after the first
    /// free walk, unless a tutorial runs or is starting. Nothing follows it.
    void StartQuestUITutorial(TutorialType type);
    /// `none` and 0 forget them.
    void SetHomeToFarmTutorialEpisode(std::optional<std::string> episodeAssetName, int32_t farmIndex);
    void Pause() { m_IsPausing = true; }
    void Resume() { m_IsPausing = false; }

    /// The completion callback of the last start.
    Action<bool> onTutorialComplete;

private:
    Routine StartTutorialRoutine(Action<bool> onComplete, bool isStandaloneWin, Action<> onStart);
    Routine StartQuestUITutorialRoutine(TutorialType type);
    /// False when the type is to be skipped now.
    bool CanStartNow(TutorialType type, bool isStandaloneWin) const;
    void OpenTutorialDialog(const Action<bool>& onComplete, bool isStandaloneWin);
    /// Starts the runner; false when its data set loaded nothing, which ends the type here alone.
    bool StartUITutorial(TutorialType type, const std::string& dataSetName);
    void OnEndInGameTutorial();
    void EndStep(TutorialType type, Action<bool> onComplete, bool isStandaloneWin);
    void RemoveFirst(TutorialType type);
    void SendCompletion(TutorialType type, Action<> onComplete, bool isFromEndStep);

    std::vector<TutorialType> m_TutorialTypeList;
    Ptr<UITutorial> m_UITutorial;
    TutorialType m_CurrentTutorialType{};
    std::optional<std::string> m_HomeToFarmEpisodeAssetName;
    int32_t m_HomeToFarmTargetFarmIndex = 0;
    bool m_IsShowTutorialDialog = false;
    bool m_IsStartTutorial = false;
    bool m_IsQuestUITutorial = false;
    bool m_IsPausing = false;
};

} // namespace Velk
