#pragma once

#include "data/account/AccountEnums.h"

namespace Velk {

class UITutorial;

/// Keeps the tutorials that the server says the player has still to see, in the order it sent them, and answers the
/// screens' questions about them. One lives on `GameManager` until the reboot.
///
/// This client has neither the guided tutorials' step sets nor the tutorial dialog, so no pending type is one that the
/// controller can start: `StartTutorial` waits for the scene stack as always and then tells its caller that none
/// started, and no guided tutorial ever runs. Types that screens handle themselves work in full: `HasTutorial` finds
/// them and `EndTutorial` ends them on the server.
class TutorialController final : public Object {
public:
    /// Sent with the ended tutorial's completion request, when one goes out.
    static constexpr std::string_view UPDATE_USER_FLAG = "update_user_flag";

    /// The first pending type, none for an empty list.
    TutorialType NextTutorialType() const;
    /// A guided tutorial exists.
    bool IsUITutorialRunning() const { return static_cast<bool>(m_UITutorial); }
    /// Something is pending, and no guided tutorial, tutorial dialog or waiting start stands in the way.
    bool CanStartTutorial() const;
    /// One of the types is pending; false for none.
    bool HasTutorial(const std::vector<TutorialType>& types) const;
    bool HasTutorial(TutorialType type) const { return HasTutorial(std::vector{type}); }
    /// The running guided tutorial stands at the step of that name.
    bool IsUITutorialStep(std::string_view stepName) const;
    /// An episode is to play, and a farm to be visited, when the home map next starts.
    bool IsHomeToFarmEpisode() const { return m_HomeToFarmEpisodeAssetName.has_value(); }
    const std::optional<std::string>& HomeToFarmEpisodeAssetName() const { return m_HomeToFarmEpisodeAssetName; }
    int32_t HomeToFarmTargetFarmIndex() const { return m_HomeToFarmTargetFarmIndex; }
    /// None while no guided tutorial runs.
    TutorialType CurrentTutorialType() const { return m_CurrentTutorialType; }
    bool IsPausing() const { return m_IsPausing; }
    /// None unless one is running.
    Handle<UITutorial> GetUITutorial() const { return m_UITutorial; }

    /// Replaces the pending list with the types in the order given.
    void SetTutorialTypes(std::vector<TutorialType> types);
    /// Once the scene stack is at rest, starts the first pending tutorial that can start; `onTutorialComplete` hears
    /// false when none could. `isStandaloneWin` asks for the gamepad variants. Callers ask `CanStartTutorial` first.
    void StartTutorial(Action<bool> onTutorialComplete, bool isStandaloneWin, Action<> onStartTutorial = {});
    /// Ends a type that a screen handled itself: it leaves the list at once, and `onComplete` runs once the server has
    /// recorded it.
    void EndTutorial(TutorialType type, Action<> onComplete);
    /// Starts the guided tutorial of a quest's screens, such as the one after the first free walk, unless a tutorial
    /// is running.
    void StartQuestUITutorial(TutorialType /*type*/) { VELK_PENDING("TutorialController::StartQuestUITutorial"); }
    /// `none` and 0 forget them.
    void SetHomeToFarmTutorialEpisode(std::optional<std::string> episodeAssetName, int32_t farmIndex);
    void Pause() { m_IsPausing = true; }
    void Resume() { m_IsPausing = false; }

    /// The completion callback of the last start.
    Action<bool> onTutorialComplete;

private:
    Routine StartTutorialRoutine(Action<bool> onComplete, bool isStandaloneWin, Action<> onStart);

    std::vector<TutorialType> m_TutorialTypeList;
    Handle<UITutorial> m_UITutorial;
    TutorialType m_CurrentTutorialType{};
    std::optional<std::string> m_HomeToFarmEpisodeAssetName;
    int32_t m_HomeToFarmTargetFarmIndex = 0;
    bool m_IsShowTutorialDialog = false;
    bool m_IsStartTutorial = false;
    bool m_IsPausing = false;
};

} // namespace Velk
