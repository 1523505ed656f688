#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/breeding/search/BreedingSearchViewModels.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

/// What the pair choice is opened with: the wanted child and the player's pairs for it, the male first in each.
class BreedingSearchPairSelectSceneParameter final : public Object {
public:
    Ptr<MountMonsterModel> Target;
    std::vector<BreedingSearchPair> Pairs;
};

/// The player's pairs for the wanted child; going forward with one hands it to the breeding screen, whose
/// confirmation then opens over these screens.
class BreedingSearchPairSelectScene : public UIScene<BreedingSearchPairSelectSceneParameter>,
                                      public IRequireSharedSceneUI,
                                      public IHasOutGameHeader {
public:
    using Parameter = BreedingSearchPairSelectSceneParameter;
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingSearchParentCandidate";

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UICommonBlurBg || type == SharedUIType::UIOutGameHeader;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    const Ptr<BreedingSearchPairSelectViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(BreedingSearchPairSelectScene);

    void OnClickForward();
    bool OnClickBack();

    Ptr<BreedingSearchPairSelectViewModel> m_ViewModel;
};

} // namespace Velk
