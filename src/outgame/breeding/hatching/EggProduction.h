#pragma once

#include "data/GameEnums.h"
#include "engine/scene/Asset.h"
#include "framework/futures/Future.h"

namespace Engine {
class Texture;
}

namespace Velk {

struct MonsterEggModel;

/// The egg looks by rarity: entry N serves an egg of rarity N, and entry 0 serves no egg and a rarity past the lists.
class EggProductionConfig final : public Asset {
public:
    Ptr<Engine::Texture> GetColor(const MonsterEggModel* egg) const;
    /// Empty for none.
    std::string GetEffect(const MonsterEggModel* egg) const;

    std::vector<Ptr<Engine::Texture>> m_RarityTextures;
    std::vector<std::string> m_RarityEffects;
};

/// The look of a monster egg by its rarity: the texture that colours it and the rare effect shown on it, read from
/// the egg production settings.
class EggProduction final : public Object {
public:
    static constexpr const char* ASSET_NAME = "eggproductionconfig";
    /// An egg of this rarity or above is a rare one.
    static constexpr Rarity HIGH_RARE = Rarity::Star1;

    static bool IsHighRare(Rarity rarity) { return rarity >= HIGH_RARE; }
    static bool IsHighRare(const MonsterEggModel& egg);

    /// A configuration has been loaded.
    bool IsLoaded() const { return m_Config != nullptr; }
    /// Loads the settings; on success they are kept.
    Ptr<Future<>> Load();
    /// Uses these settings, as a load would.
    void SetConfig(Ptr<EggProductionConfig> config) { m_Config = std::move(config); }
    /// The texture of the egg's rarity; none before the settings have loaded.
    Ptr<Engine::Texture> GetColor(const Ptr<MonsterEggModel>& egg) const;
    /// The name of the egg's rare effect; empty for none, and before the settings have loaded.
    std::string GetRareEffect(const Ptr<MonsterEggModel>& egg) const;

private:
    Ptr<EggProductionConfig> m_Config;
};

} // namespace Velk
