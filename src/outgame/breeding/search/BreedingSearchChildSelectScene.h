#pragma once

#include "outgame/breeding/BlurredBreedingScene.h"
#include "outgame/lists/selection/SelectableCollection.h"

namespace Velk {

class BreedingSearchChildSelectViewModel;
class CommonDialogHandle;
struct MountMonsterModel;

/// The children that the breeding search found, in the server's order, the first chosen; its submit asks the server
/// for the player's pairs that give the chosen one.
class BreedingSearchChildSelectScene : public BlurredBreedingScene<std::vector<Ptr<MountMonsterModel>>> {
public:
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingSearchChildChoice";
    static constexpr int SEARCH_TIME_OUT_SECONDS = 30;

    std::string Title() const override;

    const Ptr<SelectableCollection<MountMonsterModel>>& Children() const { return m_Monsters; }
    const Ptr<BreedingSearchChildSelectViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(BreedingSearchChildSelectScene);

    Routine SearchPair();

    Ptr<SelectableCollection<MountMonsterModel>> m_Monsters = Make<SelectableCollection<MountMonsterModel>>();
    Ptr<BreedingSearchChildSelectViewModel> m_ViewModel;
    Ptr<CommonDialogHandle> m_WaitingDialog;
    bool m_IsSearching = false;
    bool m_IsAbandoned = false;
};

} // namespace Velk
