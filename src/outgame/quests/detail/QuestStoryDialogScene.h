#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"

namespace Velk {

class AppGameScene;
class EpisodeAfterParam;
class UIPadInputController;
struct QuestModel;

/// Brings a quest list back once a story episode has played over it: the episode ends under the fade, then the
/// home's camera is put back at once, the fade lifts and the list shows again.
class QuestStoryReturn final : public Object {
public:
    explicit QuestStoryReturn(Handle<AppGameScene> list) : m_List(std::move(list)) {}

    /// The episode player's after-episode step.
    Routine AfterEpisode(Ptr<EpisodeAfterParam> param);

private:
    void OnCompleteEpisode(const std::string& assetName);

    Handle<AppGameScene> m_List;
    std::string m_AssetName;
};

/// The story dialog's two episodes and its close.
class QuestStorySelectViewModel final : public VelkViewModel {
public:
    void Setup(bool hasPrologue, bool hasEpilogue);
    void ClickPrologue() { OnClickPrologue.Invoke(); }
    void ClickEpilogue() { OnClickEpilogue.Invoke(); }
    void ClickClose() { OnClickClose.Invoke(); }

    bool HasPrologue() const { return m_HasPrologue.Get(); }
    bool HasEpilogue() const { return m_HasEpilogue.Get(); }

    Action<> OnClickPrologue;
    Action<> OnClickEpilogue;
    Action<> OnClickClose;

private:
    Property<bool> m_HasPrologue{this, "Has Prologue"};
    Property<bool> m_HasEpilogue{this, "Has Epilogue"};
    EventMethod m_ClickPrologue{this, "ClickPrologue", &QuestStorySelectViewModel::ClickPrologue};
    EventMethod m_ClickEpilogue{this, "ClickEpilogue", &QuestStorySelectViewModel::ClickEpilogue};
    EventMethod m_ClickClose{this, "ClickClose", &QuestStorySelectViewModel::ClickClose};
};

/// What the story dialog is opened with: the quest's episodes, and what the list runs after one has played.
class QuestStoryDialogParameter final : public Object {
public:
    /// Empty when the quest has none.
    std::string Prologue;
    std::string Epilogue;
    Func<Routine(Ptr<EpisodeAfterParam>)> OnEpisodeAfterParam;
};

/// Replays a quest's prologue or epilogue over its list. The screens below hide their UI once the episode has loaded.
class QuestStoryDialogScene : public UIScene<QuestStoryDialogParameter> {
public:
    using Parameter = QuestStoryDialogParameter;
    VELK_MEMBER_ENUM(Event, Prologue = 0, Epilogue = 1, Close = 2, StartEpisode = 3);
    static constexpr const char* LAYOUT = "New/Quest/Mvvm/DialogBase_SelectStory";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    bool IsPlayEpisode() const { return m_IsPlayEpisode; }

    static constexpr float FADE_IN_TIME = 0.5f;

    /// The episode names of a quest's story: the last prologue and the last epilogue among its episodes.
    static std::pair<std::string, std::string> StoryOf(const QuestModel& quest);
    /// Opens the quest's story over the list, unless reading an episode is the quest itself; `back` brings the list
    /// back after an episode.
    static void Open(AppGameScene& list, const QuestModel& quest, const Ptr<QuestStoryReturn>& back);

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void OnStartResumeScene() override;
    void FinishImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(QuestStoryDialogScene);

    void Play(const std::string& assetName);
    void EndPlay();
    bool OnClickPrologue();
    bool OnClickEpilogue();
    bool OnClickClose();

    Ptr<UIPadInputController> m_PadInputController;
    bool m_IsEmptyGamePadGuide = false;
    bool m_IsPlayEpisode = false;
};

} // namespace Velk
