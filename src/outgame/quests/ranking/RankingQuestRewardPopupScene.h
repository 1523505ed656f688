#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class SceneUIEffectLoader;
struct GeneralItemModel;

/// The reward item of the popup: its thumbnail and name, and the tap that closes.
class RankingQuestRewardViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<GeneralItemModel>& reward);
    /// Starts the reward effect and lets the screen take a tap.
    void Activate();

    /// Raised by the tap that closes the popup.
    Action<> onClose;

    VELK_EVENT(TapScreen);

    Ptr<ThumbnailViewModel> RewardItemThumbnail() const { return m_RewardItemThumbnail.Get(); }
    std::string RewardItemName() const { return m_RewardItemName.Get(); }
    bool TapButtonActivated() const { return m_TapButtonActivated.Get(); }
    bool RewardEffect() const { return m_RewardEffect.Get(); }

private:
    DisposableProperty<Ptr<ThumbnailViewModel>> m_RewardItemThumbnail{this, "RewardItemThumbnail"};
    Property<std::string> m_RewardItemName{this, "RewardItemName"};
    Property<bool> m_TapButtonActivated{this, "TapButtonActivated"};
    Property<bool> m_RewardEffect{this, "RewardEffect"};
};

/// What the reward popup shows, and whom it tells when it has gone.
class RankingQuestRewardPopupParameter final : public Object {
public:
    Ptr<GeneralItemModel> Model;
    /// Invoked once the popup has been destroyed.
    Action<> OnComplete;
};

/// The popup that presents the target-time reward a ranking quest clear won; a tap closes it once it has shown.
class RankingQuestRewardPopupScene : public UIScene<RankingQuestRewardPopupParameter> {
public:
    using Parameter = RankingQuestRewardPopupParameter;
    static constexpr const char* LAYOUT = "New/InGameMain/Dungeon/New/UIRankingQuestResultReward";
    static constexpr int32_t SHOW_SE = 3000027;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    bool IsEnableEscape() const override { return false; }
    bool IsTapInputBlockPanel() const override { return false; }

    const Ptr<RankingQuestRewardViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void FinishImpl() override;
    void OnCompleteDestroyScene() override;

private:
    VELK_REFLECT(RankingQuestRewardPopupScene);

    Ptr<RankingQuestRewardViewModel> m_ViewModel;
    Ptr<SceneUIEffectLoader> m_EffectLoader;
};

} // namespace Velk
