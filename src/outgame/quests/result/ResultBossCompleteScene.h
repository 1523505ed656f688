#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "data/RecordsFwd.h"

namespace Velk {

class ThumbnailViewModel;

/// The reward of a set of bosses all defeated, with those bosses.
class BossCompleteRewardPopViewModel final : public VelkViewModel {
public:
    BossCompleteRewardPopViewModel();

    /// The bosses show without their boss mark.
    void Setup(const Ptr<GeneralItemModel>& reward, const std::vector<Ptr<EnemyThumbnailModel>>& bosses);
    void OnNext() { onNext(); }

    Ptr<ThumbnailViewModel> RewardThumbnail() const;
    const Collection<ThumbnailViewModel>& BossMonsters() const { return m_BossMonsters; }

    Action<> onNext;

private:
    EventMethod m_Next{this, "Next", &BossCompleteRewardPopViewModel::OnNext};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_RewardThumbnail{this, "RewardThumbnail"};
    DisposableCollection<ThumbnailViewModel> m_BossMonsters{this, "BossMonsters"};
};

/// What the boss complete popup opens with.
class ResultBossCompleteSceneParam final : public Object {
public:
    Ptr<GeneralItemModel> reward;
    std::vector<Ptr<EnemyThumbnailModel>> bossMonsters;
    /// As the popup starts to close.
    Action<> onFinish;
};

/// The reward for having defeated every boss of a set, shown with those bosses; its next button closes it.
class ResultBossCompleteScene : public UIScene<ResultBossCompleteSceneParam> {
public:
    using RewardPopupSceneParam = ResultBossCompleteSceneParam;

    static constexpr const char* LAYOUT = "New/InGameMain/Dungeon/New/UIBossComplete";
    static constexpr int LAYOUT_PRIORITY = 50;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    const Ptr<BossCompleteRewardPopViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnStartDestroyScene() override;

private:
    VELK_REFLECT(ResultBossCompleteScene);

    Ptr<BossCompleteRewardPopViewModel> m_ViewModel;
};

} // namespace Velk
