/*
 * Sets up an effect manager on in-memory particle templates and reports the positions of effects
 * that are playing. The templates are registered first, then the manager's source is pointed at
 * them, and only then are the names loaded.
 */
#include "support/game/PlayingEffects.h"

#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/futures/Future.h"
#include "presentation/effects/EffectHandler.h"
#include "presentation/effects/EffectManager.h"
#include "support/engine/Frames.h"

namespace Testing {

using namespace Velk;

void LoadPlainEffects(const std::vector<std::string>& names, float duration) {
    for (const std::string& name : names) {
        Resources::Add(name + ".json", R"({"ParticleSystem": {"settings": {"duration": )" + std::to_string(duration) +
                                           R"(, "rate": 30}}})");
    }
    const Handle<EffectManager> effects = SceneObject::Create("Effects")->AddComponent<EffectManager>();
    effects->TemplateSource = [](const AssetPath::AssetPathData& path) -> EffectManager::TemplateLoad {
        const auto load = Make<Future<Ptr<SceneObject>>>();
        // The asset is loaded without the ".json" it was registered with, and the future is
        // already fulfilled when it is returned.
        load->Success(Resources::Load<SceneObject>(path.AssetName));
        return load;
    };
    effects->LoadEffect(names);
    RunFrames();
}

std::vector<Vector3> PlayingEffectPositions() {
    std::vector<Vector3> at;
    for (const Handle<EffectHandler>& effect : World::FindComponents<EffectHandler>()) {
        // Handlers that exist but are not playing are left out.
        if (effect->IsPlaying()) {
            at.push_back(effect->GetTransform()->Position());
        }
    }
    return at;
}

} // namespace Testing
