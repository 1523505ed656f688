/*
 * Connects the visual asset loading interface to the effect, sound and bullet managers. A static
 * initialiser installs a factory for this class as the default, and the load methods then forward
 * their requests. Effects and sounds arrive as lists of their own holder types, which are
 * converted to the common holder list before the caller's callback gets them.
 */
#include "actors/assembly/CharacterVisualAssetLoads.h"

#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

// The comma operator discards SetDefault's result and yields true, so the registration runs as
// this constant's initialiser.
const bool byDefault =
    (VisualAssetLoads::SetDefault([]() -> Ptr<VisualAssetLoads> { return Make<CharacterVisualAssetLoads>(); }), true);

template <class Holder>
Action<std::vector<Ptr<Holder>>> KeepingAll(Action<VisualAssetLoads::Holders> keep) {
    // A vector of derived pointers does not convert to a vector of base pointers, so the list is
    // rebuilt element by element.
    return [keep = std::move(keep)](const std::vector<Ptr<Holder>>& holders) {
        keep(VisualAssetLoads::Holders(holders.begin(), holders.end()));
    };
}

} // namespace

int32_t CharacterVisualAssetLoads::EffectHash(std::string_view name) const {
    return EffectManager::NameToHash(name);
}

RoutineHandle CharacterVisualAssetLoads::LoadEffects(std::vector<std::string> names, Action<Holders> keep) {
    return EffectManager::I()->LoadEffect(std::move(names), KeepingAll<EffectManager::EffectHolder>(std::move(keep)));
}

Routine CharacterVisualAssetLoads::LoadSounds(std::vector<int32_t> ids, Action<Holders> keep) {
    return SoundManager::I()->PreloadSoundDataSet(SoundDef::TYPE::SE, std::move(ids), /*isInternal=*/false,
                                                  KeepingAll<SoundHolder>(std::move(keep)));
}

Routine CharacterVisualAssetLoads::LoadBullet(int32_t id, Action<Ptr<AssetHolderBase>, Ptr<BulletData>> keep) {
    return BulletManager::LoadBullet(id, std::move(keep));
}

std::vector<std::string> CharacterVisualAssetLoads::EffectNamesOf(const Ptr<BulletData>& bullet) const {
    return bullet->GetEffectNames(ElementalType::None);
}

} // namespace Velk
