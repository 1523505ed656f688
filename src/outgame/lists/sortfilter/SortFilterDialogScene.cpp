#include "outgame/lists/sortfilter/SortFilterDialogScene.h"

namespace Velk {

VELK_REGISTER(SortFilterDialogScene) {}

void SortFilterDialogScene::OnCompleteCreateScene() {
    VELK_PENDING("SortFilterDialogScene");
    Complete();
}

} // namespace Velk
