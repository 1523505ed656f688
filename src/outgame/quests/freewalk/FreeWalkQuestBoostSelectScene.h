#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/quests/QuestEnums.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class FreeWalkBoostSelectViewModel;
struct FreeWalkQuestBoostCostModel;
struct FreeWalkQuestBoostTimeModel;

/// What the boost screen is opened with: the quest's offer and the choice so far.
class FreeWalkQuestBoostSelectParameter final : public Object {
public:
    std::vector<Ptr<FreeWalkQuestBoostCostModel>> CostModel;
    std::vector<Ptr<FreeWalkQuestBoostTimeModel>> TimeModels;
    std::vector<FreeWalkQuestBoostType> CurrentSelected;
    std::optional<int32_t> SelectedTimeId;
    /// What the departure itself costs; 0 when entering is free.
    int32_t DepartureCost = 0;
    /// The new choice: the kinds, the duration and what the boosts alone cost.
    Action<std::vector<FreeWalkQuestBoostType>, int32_t, int32_t> OnOk;
};

/// The choice of a free-walk quest's boosts: kinds for one duration, priced per minute. Only OK changes the choice.
class FreeWalkQuestBoostSelectScene : public UIScene<FreeWalkQuestBoostSelectParameter>,
                                      public IRequireSharedSceneUI,
                                      public IHasOutGameHeader {
public:
    using Parameter = FreeWalkQuestBoostSelectParameter;
    static constexpr const char* LAYOUT = "New/Map/UIAdventureBoost";

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    /// The duration chosen first: the given one, else the shortest on offer (the first of equals), else 0.
    static int32_t PreselectedTimeId(std::optional<int32_t> selected,
                                     const std::vector<Ptr<FreeWalkQuestBoostTimeModel>>& times);

    const Ptr<FreeWalkBoostSelectViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(FreeWalkQuestBoostSelectScene);

    bool ClickBack();
    void OnClickOk();

    Ptr<FreeWalkBoostSelectViewModel> m_ViewModel;
};

} // namespace Velk
