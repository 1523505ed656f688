#pragma once

#include "assets/visual/VisualAssetLoads.h"

namespace Velk {

/// What a character's decorations load: effects from the effect manager, sound effects from the sound manager and
/// bullets from the bullet manager.
class CharacterVisualAssetLoads final : public VisualAssetLoads {
public:
    int32_t EffectHash(std::string_view name) const override;
    RoutineHandle LoadEffects(std::vector<std::string> names, Action<Holders> keep) override;
    Routine LoadSounds(std::vector<int32_t> ids, Action<Holders> keep) override;
    Routine LoadBullet(int32_t id, Action<Ptr<AssetHolderBase>, Ptr<BulletData>> keep) override;
    std::vector<std::string> EffectNamesOf(const Ptr<BulletData>& bullet) const override;
};

} // namespace Velk
