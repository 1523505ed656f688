#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class BreedingSearchCondition;
class BreedingSearchConditionViewModel;
class CommonDialogHandle;

/// Breeding search: the wanted child's generation, mount types and elements, from which the server finds the children
/// that the player's monsters can give. It closes when a pair found through it starts breeding.
class BreedingSearchConditionScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingSearchTop";
    static constexpr int SEARCH_TIME_OUT_SECONDS = 60;

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UICommonBlurBg || type == SharedUIType::UIOutGameHeader;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    const Ptr<BreedingSearchCondition>& Condition() const { return m_Condition; }
    const Ptr<BreedingSearchConditionViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(BreedingSearchConditionScene);

    Routine SearchChild();
    bool OnStartBreeding();
    bool OnClickBack();

    Ptr<BreedingSearchCondition> m_Condition;
    Ptr<BreedingSearchConditionViewModel> m_ViewModel;
    Ptr<CommonDialogHandle> m_WaitingDialog;
    bool m_IsSearching = false;
};

} // namespace Velk
