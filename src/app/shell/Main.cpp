#include "app/shell/Main.h"

#include "actors/appearance/ShaderProperties.h"
#include "app/scenes/AppGameSceneManager.h"
#include "engine/content/AssetCache.h"
#include "engine/core/Log.h"

namespace Velk {
namespace {

/// What the asset cache keeps of the bundles and resources let go, so that the next trip into a field finds its
/// models, atlases and templates made: the sample content's whole road takes about 75 MB of it.
constexpr std::size_t ASSET_CACHE_BUDGET = 128 << 20;

} // namespace

VELK_REGISTER(Main) {}

void Main::BeforeFirstSceneLoad(bool keepConsole) {
    EngineLog::SetOutputEnabled(keepConsole);
    AssetCache::SetBudget(ASSET_CACHE_BUDGET);
}

void Main::WhenCreated() {
    ShaderProperties::OnLoaded();
    GetSceneObject()->AddComponent<AppGameSceneManager>();
}

} // namespace Velk
