/*
 * Loads a configuration of egg looks and answers, per egg, with the texture and effect name of its
 * rarity. Load reports its outcome through a future and keeps the configuration only on success,
 * while the lookups go through EntryOf and give an empty result until a configuration is held.
 */
#include "outgame/breeding/hatching/EggProduction.h"

#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/breeding/BreedingRecords.h"
#include "engine/render/Texture.h"

namespace Velk {

VELK_REGISTER(EggProductionConfig) {
    VELK_FIELDS(m_RarityTextures, m_RarityEffects);
}

namespace {

/// The entry of the egg's rarity, or entry 0 for no egg and a rarity that the list does not reach.
template <class T>
T EntryOf(const std::vector<T>& entries, const MonsterEggModel* egg) {
    if (entries.empty())
        return T{};
    // With three entries, a rarity of number 2 reads entry 2, while number 3 and a null egg both
    // read entry 0.
    const auto rarity = egg ? static_cast<std::size_t>(egg->Rarity) : 0;
    return rarity < entries.size() ? entries[rarity] : entries.front();
}

} // namespace

Ptr<Engine::Texture> EggProductionConfig::GetColor(const MonsterEggModel* egg) const {
    return EntryOf(m_RarityTextures, egg);
}

std::string EggProductionConfig::GetEffect(const MonsterEggModel* egg) const {
    return EntryOf(m_RarityEffects, egg);
}

bool EggProduction::IsHighRare(const MonsterEggModel& egg) {
    return IsHighRare(egg.Rarity);
}

Ptr<Future<>> EggProduction::Load() {
    const auto loaded = Make<Future<>>();
    // Failure is reported through the returned future, so the caller gets one to observe in either
    // case.
    if (!ResourceManager::IsValid()) {
        loaded->Fail(InvalidOperationException("There are no resources to load the egg settings from"));
        return loaded;
    }
    ResourceManager::I()
        ->TryLoad<EggProductionConfig>(AssetPath::FarmHatching::NameData(ASSET_NAME))
        ->Observe(this, [this, loaded](const Ptr<EggProductionConfig>& config, const Error& error) {
            // A result with no error but no configuration counts as a failure too, and m_Config
            // keeps what it held before.
            if (error || !config)
                return loaded->Fail(error ? error : Error(InvalidOperationException("No egg settings were loaded")));
            m_Config = config;
            loaded->Success();
        });
    return loaded;
}

Ptr<Engine::Texture> EggProduction::GetColor(const Ptr<MonsterEggModel>& egg) const {
    return m_Config ? m_Config->GetColor(egg.Get()) : nullptr;
}

std::string EggProduction::GetRareEffect(const Ptr<MonsterEggModel>& egg) const {
    return m_Config ? m_Config->GetEffect(egg.Get()) : std::string();
}

} // namespace Velk
