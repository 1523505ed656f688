#pragma once

#include "app/binding/SimpleModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "assets/AssetPathCategory.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/quests/ranking/RankingQuestMenuFlow.h"

namespace Velk {

class RankingQuestGroupListFrameViewModel;
class RankingQuestGroupListViewModel;
class RankingQuestInfoViewModel;
class RankingQuestRankResultViewModel;
class RankingQuestItemFrameViewModel;
class RankingQuestTopViewModel;
class RankingQuestViewModel;
class UIInstance;
struct IRankingQuestSchedule;
struct RankingQuestHistoryListResponse;
struct RankingQuestGroupModel;
struct RankingQuestModel;

/// The ranking quests' schedule.
namespace RankingQuestSchedule {

/// The last original ranking quest has ended by the server's time now.
bool IsLastOriginalRankingQuestExpired();

} // namespace RankingQuestSchedule

/// What the next schedule's preview is opened with.
class RankingQuestInfoSceneParameter final : public Object {
public:
    RankingQuestInfoSceneParameter(std::string header, Ptr<RankingQuestGroupModel> model)
        : Header(std::move(header)), Model(std::move(model)) {}
    /// The next schedule's preview.
    static Ptr<RankingQuestInfoSceneParameter> Next(Ptr<RankingQuestGroupModel> group);
    std::string Header;
    Ptr<RankingQuestGroupModel> Model;
};

/// What the ranking quest top is opened with.
class RankingQuestTopSceneParameter final : public Object {
public:
    /// Fades the screen in after its creation, when it is faded out.
    bool ForceFadeIn = false;
    /// Opened straight from the home: the header's home button closes the screen.
    bool FromHome = false;
    /// Opened over the home field: the field's music goes to the menus' while the screen is open.
    bool FromHomeScene = false;
    /// A past schedule to show in place of the current one.
    std::optional<int32_t> HistoryRankingQuestScheduleId;
    /// Called when the screen completes.
    Action<> OnComplete;
};

/// The ranking quests of a schedule: a frame per difficulty with the player's rank, the previous schedule's ranking,
/// the next schedule and the past ones. Once up it shows the tutorial, the last schedule's result and the server's
/// notices, one after another.
class RankingQuestTopScene : public UIScene<RankingQuestTopSceneParameter>,
                             public IRequireSharedSceneUI,
                             public IHasOutGameHeader {
public:
    using Parameter = RankingQuestTopSceneParameter;

    static constexpr const char* FORCE_UPDATE = "FORCE_UPDATE";
    static constexpr const char* LAYOUT = "New/RankingQuest/UIRankingQuestTop";
    static constexpr const char* TUTORIAL_DIALOG = "ranking_quest_tutorial";
    /// What the server answers, as an error of the transfer kind, when there is no current schedule.
    static constexpr int32_t RankingQuestCurrentOriginalMissing = 32001;
    /// And when ranking quests are stopped.
    static constexpr int32_t EmergencyStopRankingQuest = 32002;
    static constexpr int32_t MENU_MUSIC_ID = 64;

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::RankingQuestBg;
    }
    std::string Title() const override;
    bool IsActiveHome() const override;
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    const Ptr<RankingQuestTopViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsEmergencyStop() const { return m_IsEmergencyStop; }
    bool IsTransferHistory() const { return m_TransferHistory; }
    /// A quest was entered from a screen above.
    bool IsDeparted() const { return m_Departure; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    Routine OnResumeScene() override;
    void FinishImpl() override;
    void OnStartDestroyScene() override;

private:
    VELK_REFLECT(RankingQuestTopScene);

    const IRankingQuestSchedule* Schedule() const;
    void RequestSchedule();
    void OnScheduleError(const Ptr<Net::ApiErrorEventArgs>& args, const Action<Ptr<Net::ApiErrorEventArgs>>& next);
    void SetupBackground();
    void Stable();
    void BindButtons();
    void OnClickQuestItemFrame(const Ptr<RankingQuestItemFrameViewModel>& frame);

    bool OnDeparture();
    bool OnForceUpdate();
    bool OnQuestEnterNotificationError(const Value& error);
    bool ClickHome();
    bool ClickBack();

    Ptr<Model> m_Response;
    Ptr<SimpleModel<int32_t>> m_CurrentRank = Make<SimpleModel<int32_t>>();
    Ptr<UIInstance> m_Instance;
    Ptr<RankingQuestTopViewModel> m_ViewModel;
    /// The request ended without a schedule, under the common error handling.
    bool m_RequestEnded = false;
    /// The schedule's picture behind the ranking screens.
    AssetPath::AssetPathData m_Bg;
    bool m_Departure = false;
    RankingQuestMenuFlow m_Flow;
    bool m_TransferHistory = false;
    bool m_IsEmergencyStop = false;
};

/// What the past schedules are opened with.
class RankingQuestHistorySceneParameter final : public Object {
public:
    bool ForceFadeIn = false;
    bool FromHome = false;
    bool FromHomeScene = false;
    /// Called when the screen finishes.
    Action<> OnFinish;
};

/// The past ranking schedules as numbered banners; one opens the top for that schedule. Once up it shows the
/// tutorial, the last schedule's result and the server's notices, one after another, as the top does.
class RankingQuestHistoryScene : public UIScene<RankingQuestHistorySceneParameter>,
                                 public IRequireSharedSceneUI,
                                 public IHasOutGameHeader {
public:
    using Parameter = RankingQuestHistorySceneParameter;
    static constexpr const char* LAYOUT = "New/RankingQuest/UIRankingQuestPastList";

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override;
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    const Ptr<RankingQuestGroupListViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    Routine OnResumeScene() override;
    void FinishImpl() override;
    void OnStartDestroyScene() override;

private:
    VELK_REFLECT(RankingQuestHistoryScene);

    void Stable();
    void OnClickBanner(const Ptr<RankingQuestGroupListFrameViewModel>& banner);
    bool OnDeparture();
    bool ClickHome();
    bool ClickBack();

    Ptr<RankingQuestHistoryListResponse> m_Response;
    bool m_RequestEnded = false;
    Ptr<RankingQuestGroupListViewModel> m_ViewModel;
    RankingQuestMenuFlow m_Flow;
    bool m_Departure = false;
};

/// What a difficulty of a schedule is opened with.
class RankingQuestSceneParameter final : public Object {
public:
    RankingQuestSceneParameter(Ptr<RankingQuestGroupModel> group, Ptr<RankingQuestModel> quest,
                               Ptr<SimpleModel<int32_t>> rank)
        : GroupModel(std::move(group)), QuestModel(std::move(quest)), CurrentRank(std::move(rank)) {}
    Ptr<RankingQuestGroupModel> GroupModel;
    Ptr<RankingQuestModel> QuestModel;
    /// The top's rank of the player, which this screen follows.
    Ptr<SimpleModel<int32_t>> CurrentRank;
};

/// One quest of a ranking schedule, by its difficulty: its best time, target and reward, and the departure.
class RankingQuestScene : public UIScene<RankingQuestSceneParameter>,
                          public IRequireSharedSceneUI,
                          public IHasOutGameHeader {
public:
    using Parameter = RankingQuestSceneParameter;
    static constexpr const char* LAYOUT = "New/RankingQuest/UIRankingQuestDifficulty";

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::RankingQuestBg;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    bool HideUIOnPause() const override { return false; }

    const Ptr<RankingQuestViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    Routine OnResumeScene() override;

private:
    VELK_REFLECT(RankingQuestScene);

    void OnClickDeparture();
    void OnEnter();
    void OnClickRanking();
    void CaptureBlur() const;

    bool OnQuestEnterNotificationError();
    bool OnCaptureBlur();
    bool ClickBack();

    Ptr<RankingQuestViewModel> m_ViewModel;
    /// The last entry was refused with a notice: its enter callback sets out for nothing.
    bool m_DepartureCancel = false;
    /// A screen above had the blur captured: this one captures it again once it is back.
    bool m_ResumeRecaptureBlur = false;
};

/// The preview of the next schedule: its title, term, clear condition, rules and banner.
class RankingQuestInfoScene : public UIScene<RankingQuestInfoSceneParameter> {
public:
    using Parameter = RankingQuestInfoSceneParameter;
    static constexpr const char* LAYOUT = "New/RankingQuest/UIRankingQuestNextInfo";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    const Ptr<RankingQuestInfoViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(RankingQuestInfoScene);

    Ptr<RankingQuestInfoViewModel> m_ViewModel;
};

/// What the last schedule's result is shown with.
class RankingQuestRankResultSceneParameter final : public Object {
public:
    /// A copy of the schedule that holds the result.
    Ptr<Model> Response;
    /// Invoked once the popup has been destroyed.
    Action<> OnComplete;
};

/// The player's final rank in a finished schedule, with the schedule's icon, the title earned and the other rewards;
/// a tap closes it.
class RankingQuestRankResultScene : public UIScene<RankingQuestRankResultSceneParameter> {
public:
    using Parameter = RankingQuestRankResultSceneParameter;
    static constexpr const char* LAYOUT = "New/RankingQuest/UIRankingQuestRankResult";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    /// A tap anywhere closes it: the gamepad's cursor and guide stay off.
    bool IsUIPadInputEnable() const override { return false; }
    const Ptr<RankingQuestRankResultViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteDestroyScene() override;

private:
    VELK_REFLECT(RankingQuestRankResultScene);

    Ptr<RankingQuestRankResultViewModel> m_ViewModel;
};

} // namespace Velk
