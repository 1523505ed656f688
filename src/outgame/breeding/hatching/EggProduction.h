#pragma once

#include "engine/core/Pending.h"
#include "framework/futures/Future.h"

namespace Engine {
class Texture;
}

namespace Velk {

struct MonsterEggModel;

/// The look of a monster egg by its rarity: the texture that colours it and the rare effect shown on it, read from
/// the egg production settings.
class EggProduction final : public Object {
public:
    /// A configuration has been loaded.
    bool IsLoaded() const {
        VELK_PENDING("EggProduction::IsLoaded");
        return false;
    }
    /// Loads the settings; on success they are kept.
    Ptr<Future<>> Load() {
        VELK_PENDING("EggProduction::Load");
        return Future<>::FromSuccess();
    }
    /// The texture of the egg's rarity; none before the settings have loaded.
    Ptr<Engine::Texture> GetColor(const Ptr<MonsterEggModel>& /*egg*/) const {
        VELK_PENDING("EggProduction::GetColor");
        return nullptr;
    }
    /// The name of the egg's rare effect; empty for none, and before the settings have loaded.
    std::string GetRareEffect(const Ptr<MonsterEggModel>& /*egg*/) const {
        VELK_PENDING("EggProduction::GetRareEffect");
        return {};
    }
};

} // namespace Velk
