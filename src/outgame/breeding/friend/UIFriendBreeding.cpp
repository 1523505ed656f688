/*
 * Loads the breeding direction's asset while the window initialises and keeps it only when the
 * load yields a value.
 */
#include "outgame/breeding/friend/UIFriendBreeding.h"

#include "app/sceneui/UIResourceContainer.h"
#include "assets/AssetPath.h"
#include "outgame/breeding/top/BreedingAssetData.h"
#include "outgame/breeding/top/BreedingScene.h"

namespace Velk {

VELK_REGISTER(UIFriendBreeding) {}

Routine UIFriendBreeding::Init() {
    if (!ResourceManager::IsValid())
        co_return;
    const auto loading =
        m_Resource->Load<BreedingAssetData>(AssetPath::FarmBreeding::NameData(BreedingScene::ASSET_DATA_NAME));
    // The wait is for the end of loading, not for success, so the outcome is checked after it.
    co_await WaitUntil([loading] { return !loading->IsLoading(); });
    if (loading->IsSucceeded() && loading->GetValue())
        m_AssetData = loading->GetValue()->GetAsset();
}

} // namespace Velk
