/*
 * Copies four switches of the popup's parameter into bound properties; the favourite toggle's
 * value and the diagram button's interactivity are left for separate setter calls.
 */
#include "outgame/units/details/SimpleStatusLeftCoverViewModel.h"

#include "outgame/units/details/DetailPopParameter.h"

namespace Velk {

VELK_REGISTER(SimpleStatusLeftCoverViewModel) {}

void SimpleStatusLeftCoverViewModel::SetupActives(const DetailPopParameterBase& param) {
    SetActive(param.showLeftButtons);
    SetActiveZoom(param.isExistZoom);
    SetActiveGenerationDiagram(param.isExistGenerationDiagram);
    SetActiveFavorite(param.isExistFavorite);
}

} // namespace Velk
