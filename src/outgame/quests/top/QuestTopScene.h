#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "app/utility/coordination/PauseActionStacker.h"
#include "data/quests/QuestEnums.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class EpisodeParameter;
class QuestTopViewModel;
class UIInstance;
struct BadgeModel;
struct PickUpQuestGroupModel;
struct QuestGroupModel;
struct QuestTopResponse;

/// What the quest top is opened with by the home.
class QuestTopSceneParameter final : public Object {
public:
    /// Told as the screen goes back to the home: true when the player went back or home.
    Action<bool> OnBack;
    /// A quest to open at once.
    std::optional<QuestOpenParam> SelectedQuestParam;
};

/// The way into the quests from the home's quest counter, once the scout is open: the rank quests' groups, the
/// character quests, the ranking quests and the pick-up banners. The quest screens above it tell it of changes.
class QuestTopScene : public UIScene<QuestTopSceneParameter>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    using Parameter = QuestTopSceneParameter;
    VELK_MEMBER_ENUM(Event, RequestUpdate = 0, BadgeUpdate = 1);

    /// What `RequestUpdate` carries: the rank groups and the highest rank after a change of difficulty.
    class RankQuestGroupParam final : public Object {
    public:
        std::vector<Ptr<QuestGroupModel>> RankQuestGroups;
        int32_t MaxRank = 0;
    };
    /// What `BadgeUpdate` carries.
    class BadgeUpdateParam final : public Object {
    public:
        int32_t QuestGroupId = 0;
        QuestGroupBadge Badge = QuestGroupBadge::None;
    };

    /// The episode that the ranking quests' unlock hint names.
    static constexpr int UNLOCK_CONTENTS_EPISODE = 2;

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool WaitUIClose() const override { return !m_IsImmediateClose; }

    /// The answer of this visit, which the screens above read and change; none until it has come.
    const Ptr<QuestTopResponse>& TopResponse() const { return m_TopResponse; }
    const Ptr<QuestTopViewModel>& ViewModel() const { return m_TopViewModel; }
    /// Once this screen is on top, the belt of the free-walk quests opened; `onComplete` once it has gone.
    Routine OpenFreeWalkReleaseDirection(Action<> onComplete);

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void OnStartResumeScene() override;
    void FinishImpl() override;
    void OnCompleteShowUI() override;
    void OnCompleteHideUI() override;
    bool Escape() override;

private:
    VELK_REFLECT(QuestTopScene);

    void SetupViewModel();
    void UpdateBadges();
    void FindBadges();
    void ClickQuest(std::optional<QuestOpenParam> selected);
    void ClickRankingQuest();
    void OpenRanking(bool forceFadeIn);
    Routine PlayRankingTutorialEpisode(Ptr<EpisodeParameter> episode);
    void OnClickCharacterQuest();
    void OnClickBanner(const Ptr<PickUpQuestGroupModel>& banner);
    Routine OpenCharacterQuestBanner(Ptr<PickUpQuestGroupModel> banner);
    Routine OpenRankQuestList(int32_t questGroupId, int32_t listRank, std::optional<QuestOpenParam> selected);
    void ShowHeaderHome(bool active) const;
    void Close(bool immediate);

    bool Back();
    bool Home();
    /// The header's rank button: the list of the current rank.
    bool GotoCurrentRankQuest();
    bool RequestUpdate(const Value& param);
    /// Leaves for the farm counter, which opens breeding at once with the pair the event carries.
    bool GoToBreeding(const Value& breeding);
    bool BadgeUpdate(const Value& param);
    void ReplaceRankGroups(const std::vector<Ptr<QuestGroupModel>>& groups, int32_t maxRank);
    bool OnUpdateUserFlag();
    bool OverrideCapture();
    void ApplyUserFlags();

    Ptr<QuestTopResponse> m_TopResponse;
    Ptr<UIInstance> m_MainUI;
    Ptr<QuestTopViewModel> m_TopViewModel;
    Ptr<BadgeModel> m_CachedQuestBadge;
    Ptr<BadgeModel> m_CachedEventQuestBadge;
    Ptr<BadgeModel> m_CachedCharacterQuestBadge;
    Ptr<BadgeModel> m_CachedRankingQuestBadge;
    PauseActionStacker m_PauseUIActionStacker;
    bool m_IsImmediateClose = false;
    bool m_RequireResumeCapture = false;
    /// The top request failed: the screen goes back as it opens.
    bool m_IsTopRequestFailed = false;
    bool m_IsClosing = false;
};

} // namespace Velk
