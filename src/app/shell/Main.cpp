#include "app/shell/Main.h"

#include "actors/appearance/ShaderProperties.h"
#include "app/scenes/AppGameSceneManager.h"
#include "engine/core/Log.h"

namespace Velk {

VELK_REGISTER(Main) {}

void Main::BeforeFirstSceneLoad() {
    EngineLog::SetOutputEnabled(false);
}

void Main::WhenCreated() {
    ShaderProperties::OnLoaded();
    GetSceneObject()->AddComponent<AppGameSceneManager>();
}

} // namespace Velk
