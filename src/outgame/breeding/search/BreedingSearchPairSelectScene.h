#pragma once

#include "outgame/breeding/BlurredBreedingScene.h"
#include "outgame/breeding/search/BreedingSearchViewModels.h"

namespace Velk {

/// What the pair choice is opened with: the wanted child and the player's pairs for it, the male first in each.
class BreedingSearchPairSelectSceneParameter final : public Object {
public:
    Ptr<MountMonsterModel> Target;
    std::vector<BreedingSearchPair> Pairs;
};

/// The player's pairs for the wanted child; going forward with one hands it to the breeding screen, whose
/// confirmation then opens over these screens.
class BreedingSearchPairSelectScene : public BlurredBreedingScene<BreedingSearchPairSelectSceneParameter> {
public:
    using Parameter = BreedingSearchPairSelectSceneParameter;
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingSearchParentCandidate";

    std::string Title() const override;

    const Ptr<BreedingSearchPairSelectViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(BreedingSearchPairSelectScene);

    void OnClickForward();

    Ptr<BreedingSearchPairSelectViewModel> m_ViewModel;
};

} // namespace Velk
