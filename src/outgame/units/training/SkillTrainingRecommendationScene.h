#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/units/training/SkillTrainingViewModels.h"

namespace Velk {

class SkillTraining;
class SkillTrainingPair;
class SkillTrainingProgress;
class SkillTrainingSceneController;
struct PassiveSkillTrainingCharacterModel;

/// The recommended training of every empty slot at once: the pairs of slot and trainer, the total price and the money.
class SkillTrainingRecommendationViewModel final : public VelkViewModel {
public:
    void Setup(int32_t grade, const std::vector<Ptr<SkillTrainingPair>>& pairs, int32_t requiredMoney,
               int32_t currentMoney);

    const Collection<SkillTrainingPairViewModel>& SkillTrainingPairs() const { return m_Pairs; }
    int32_t RequiredMoney() const { return m_RequiredMoney.Get(); }
    bool IsShortage() const { return m_IsShortage.Get(); }
    bool CanSubmit() const { return m_CanSubmit.Get(); }

    VELK_EVENT(ClickStart) { OnClickStart(); }
    VELK_EVENT(ClickPair, const Ptr<SkillTrainingPairViewModel>& pair);

    Action<> OnClickStart;
    Action<Ptr<SkillTrainingPair>> OnClickPair;

private:
    VELK_REFLECT(SkillTrainingRecommendationViewModel);

    Property<int32_t> m_Grade{this, "Grade"};
    Collection<SkillTrainingPairViewModel> m_Pairs{this, "SkillTrainingPairs"};
    Property<int32_t> m_RequiredMoney{this, "RequiredMoney"};
    Property<int32_t> m_CurrentMoney{this, "CurrentMoney"};
    Property<bool> m_IsShortage{this, "IsShortage"};
    Property<bool> m_CanSubmit{this, "CanSubmit"};
};

/// What the recommendation is opened with: the server's recommended trainers and the visit's training.
class SkillTrainingRecommendationSceneParameter final : public Object {
public:
    std::vector<Ptr<PassiveSkillTrainingCharacterModel>> Characters;
    Ptr<Velk::SkillTraining> SkillTraining;
    Ptr<SkillTrainingProgress> Progress;
    /// Not read here.
    Handle<SkillTrainingSceneController> SceneController;

private:
    VELK_REFLECT(SkillTrainingRecommendationSceneParameter);
};

/// The recommended training: it pairs the recommended trainers with the monster's empty slots, asks to confirm the
/// total and trains them all in one request. A refused request goes no further and leaves the screen usable again.
class SkillTrainingRecommendationScene : public UIScene<SkillTrainingRecommendationSceneParameter>,
                                         public IRequireSharedSceneUI,
                                         public IHasOutGameHeader {
public:
    using Parameter = SkillTrainingRecommendationSceneParameter;
    static constexpr const char* LAYOUT = "New/Farm/Teaching/UITeachingRecommendation";

    /// One pair per slot in slot order: a filled slot takes no one; an empty one takes the first remaining entry of its
    /// rarity, with the owned character that it names, if any.
    static std::vector<Ptr<SkillTrainingPair>> PairSlots(
        const std::vector<Ptr<PassiveSkillStatusModel>>& slots,
        const std::vector<Ptr<PassiveSkillTrainingCharacterModel>>& entries);
    /// Every entry's price, paired or not: the server's rule.
    static int32_t TotalCost(const SkillTraining& training,
                             const std::vector<Ptr<PassiveSkillTrainingCharacterModel>>& entries);

    bool IsRequire(SharedUIType type) const override;
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;
    bool IsEnableEscape() const override;

    Ptr<SkillTraining> Training() const;
    const Ptr<SkillTrainingRecommendationViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsApiRunning() const { return m_IsApiRunning; }

protected:
    Routine OnCreateSceneImpl() override;
    bool Escape() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(SkillTrainingRecommendationScene);

    bool ClickBack();
    bool OnConfirmed();
    void OnClickStart();
    void OnClickPair(const Ptr<SkillTrainingPair>& pair);
    Routine SendRequest();

    Ptr<SkillTrainingRecommendationViewModel> m_ViewModel;
    bool m_IsApiRunning = false;
};

/// The confirmation of the recommended training: the money now and what is left after it, negative when short.
class SkillTrainingRecommendationConfirmDialogViweModel final : public VelkViewModel {
public:
    void Setup(int32_t currentMoney, int32_t cost);

    int32_t RamainMoney() const { return m_RamainMoney.Get(); }

    VELK_EVENT(ClickOk) { OnClickOk(); }

    Action<> OnClickOk;

private:
    VELK_REFLECT(SkillTrainingRecommendationConfirmDialogViweModel);

    Property<int32_t> m_CurrentMoney{this, "CurrentMoney"};
    Property<int32_t> m_RamainMoney{this, "RamainMoney"};
};

/// Asks whether to train every slot for the total cost; OK ends it with its event.
class SkillTrainingRecommendationConfirmScene : public UIScene<int32_t> {
public:
    VELK_MEMBER_ENUM(SceneEvent, Ok = 0);
    static constexpr const char* LAYOUT = "New/Farm/Teaching/DialogBase_W788_H405RecommendationTeachingCheck";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    const Ptr<SkillTrainingRecommendationConfirmDialogViweModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(SkillTrainingRecommendationConfirmScene);

    void OnOk();

    Ptr<SkillTrainingRecommendationConfirmDialogViweModel> m_ViewModel;
};

} // namespace Velk
