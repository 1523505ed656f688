#pragma once

#include "app/scenes/IApiRequester.h"
#include "app/scenes/ScreenInterfaces.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/farm/counter/FarmEntranceScene.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class FarmSpecialTraining;
class FarmSpecialTrainingViewModel;
class UIPadInputController;

/// Special training: the levels the farm's monsters would reach for the money paid. A submit asks for the payment,
/// trains, plays its effect (which Escape does not interrupt), opens the result when a level rose and then shows the
/// server's message. It completes with Trained and the new slots.
class FarmSpecialTrainingScene : public UIScene<FarmEntranceSceneParameter>,
                                 public IRequireSharedSceneUI,
                                 public IHasOutGameHeader,
                                 public IApiRequester {
public:
    using Parameter = FarmEntranceSceneParameter;
    VELK_MEMBER_ENUM(SceneEvent, Trained = 0);

    static constexpr const char* LAYOUT = "New/Home/UIFarmSpecialTraining";

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        using enum UIOutGameHeaderViewModel::FrameType;
        return type == Title || type == TitleInfo;
    }

    const Ptr<FarmSpecialTraining>& Model() const { return m_Model; }
    const Ptr<FarmSpecialTrainingViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsPlayingEffect() const { return m_IsPlayingEffect; }

    /// Ignored, though handled, while the effect plays.
    bool Escape() override;

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteShowUI() override;
    void WatchApiRequest(const Ptr<IFuture<>>& request) override { Request(request); }

private:
    VELK_REFLECT(FarmSpecialTrainingScene);

    void OnComplete(bool isUpdated, bool isLevelUp, const std::string& dialogText);
    void OnClickSubmit();
    void OnEndCompleteEffect();
    void OnChangeGuideButtonInteractable();
    void CompleteTrainingDirection();
    void ShowCompleteMessage();
    bool OnSubmitConfirmed();
    bool OnClickTitleInfo();
    bool OnClickBack();

    Ptr<FarmSpecialTraining> m_Model;
    Ptr<FarmSpecialTrainingViewModel> m_ViewModel;
    Ptr<UIPadInputController> m_PadInputController;
    std::string m_CompleteMessage;
    bool m_IsPlayingEffect = false;
    bool m_IsTrained = false;
    bool m_IsUpdated = false;
    bool m_IsLevelUp = false;
};

/// What special training raised: each slot's levels now against those before, those that rose animated. A tap
/// anywhere closes it.
class FarmSpecialTrainingResultScene : public UIScene<std::vector<Ptr<class FarmSpecialTrainingMountMonster>>> {
public:
    static constexpr const char* LAYOUT = "New/Home/UISpecialTrainingResult";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    const Ptr<class FarmSpecialTrainingResultViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteOpenUI() override;

private:
    VELK_REFLECT(FarmSpecialTrainingResultScene);

    Ptr<FarmSpecialTrainingResultViewModel> m_ViewModel;
};

} // namespace Velk
