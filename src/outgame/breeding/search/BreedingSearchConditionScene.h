#pragma once

#include "outgame/breeding/BlurredBreedingScene.h"

namespace Velk {

class BreedingSearchCondition;
class BreedingSearchConditionViewModel;
class CommonDialogHandle;

/// Breeding search: the wanted child's generation, mount types and elements, from which the server finds the children
/// that the player's monsters can give. It closes when a pair found through it starts breeding.
class BreedingSearchConditionScene : public BlurredBreedingScene<> {
public:
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingSearchTop";
    static constexpr int SEARCH_TIME_OUT_SECONDS = 60;

    std::string Title() const override;

    const Ptr<BreedingSearchCondition>& Condition() const { return m_Condition; }
    const Ptr<BreedingSearchConditionViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(BreedingSearchConditionScene);

    Routine SearchChild();
    bool OnStartBreeding();

    Ptr<BreedingSearchCondition> m_Condition;
    Ptr<BreedingSearchConditionViewModel> m_ViewModel;
    Ptr<CommonDialogHandle> m_WaitingDialog;
    bool m_IsSearching = false;
};

} // namespace Velk
