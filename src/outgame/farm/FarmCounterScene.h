#pragma once

#include "app/binding/SimpleModel.h"
#include "app/scenes/ScreenInterfaces.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/RecordsFwd.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "outgame/farm/FarmDetail.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class MountMonsterTopViewModel;

/// What the farm counter is opened with: the home's farms and their buildings.
class FarmCounterSceneParam final : public Object {
public:
    std::vector<Ptr<UserFarmModel>> UserFarmModels;
    std::vector<Ptr<UserFarmBuildingModel>> UserFarmBuildingModels;
    /// Run when the player leaves for the home with the header's home button.
    Action<> OnClose;
    /// When set, the counter opens the breeding screen with it at once.
    Ptr<BreedingScene::Parameter> BreedingSceneParam;
};

/// The farm counter, the mount monsters' hub: what the farm trains at every step, its slots, and the ways to the
/// farm, breeding, friend breeding, skill training, skill change and sale. The home field looks at the counter
/// meanwhile, without the player.
class FarmCounterScene : public UIScene<FarmCounterSceneParam>,
                         public IRequireSharedSceneUI,
                         public IHasOutGameHeader,
                         public IHasSceneUITransitionConfig {
public:
    using SceneParam = FarmCounterSceneParam;
    /// Sent to the counter from the screens above it; GoToQuest carries a QuestOpenParam.
    VELK_MEMBER_ENUM(SceneEvent, GoToQuest = 0);
    VELK_MEMBER_ENUM(Event, UnlockEffect = 0);

    /// The episode that the unlock hint of breeding and skill change names.
    static constexpr int32_t UNLOCK_CONTENTS_EPISODE = 1;

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    SceneUITransitionConfig GetSceneUITransitionConfig() const override;
    bool HideUIOnPause() const override { return m_HideUIOnPause; }

    const Ptr<MountMonsterTopViewModel>& ViewModel() const { return m_ViewModel; }
    int32_t FriendBreedingLeftCount() const { return m_FriendBreedingLeftCount->GetValue(); }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void ResumeImpl() override;
    void FinishImpl() override;
    void OnCompleteCloseUI() override;

private:
    VELK_REFLECT(FarmCounterScene);

    void UpdateFarmDetail();
    Routine FetchFriendBreedingCount();
    void RefreshInvitationBadge();
    void ReadFriendBreedingCountOfHome();
    void LookAtCounter();

    void OnAssignMountMonster();
    void OnOpenBreeding();
    void OnOpenFriendBreeding();
    void OnOpenSkillTraining();
    void OnOpenSkillChange();
    void OnOpenSell();
    static void ShowUnlockDialogForQuests();
    static void ShowUnlockDialogForEpisodes();

    bool OnClickBack();
    bool OnClickHome();
    bool GoToQuest(const Value& quest);
    bool UnlockEffect() { return true; }
    void BackHome();

    Ptr<MountMonsterTopViewModel> m_ViewModel;
    bool m_HideUIOnPause = false;
    Ptr<SimpleModel<std::optional<FarmDetail>>> m_Farm = Make<SimpleModel<std::optional<FarmDetail>>>();
    Ptr<SimpleModel<Ptr<BadgeModel>>> m_InvitationBadge = Make<SimpleModel<Ptr<BadgeModel>>>();
    Ptr<SimpleModel<int32_t>> m_FriendBreedingLeftCount = Make<SimpleModel<int32_t>>();
    Ptr<LockHandle> m_QuestInputLock;
};

} // namespace Velk
