#pragma once

#include "assets/resources/AssetHolderBase.h"

namespace Velk {

class BulletData;

/// How a decoration loads the effects, sounds and bullet that its data names, which play knows: the assembly of
/// characters names it when its library loads (SetDefault).
class VisualAssetLoads : public Object {
public:
    using Holders = std::vector<Ptr<AssetHolderBase>>;

    /// The one of the default, made at the first call since the process was reset; throws if there is none.
    static Ptr<VisualAssetLoads> Current();
    /// Makes the loads of every process from now on, across resets.
    static void SetDefault(Ptr<VisualAssetLoads> (*make)());

    /// The hash under which the effect of that name plays.
    virtual int32_t EffectHash(std::string_view name) const = 0;
    /// Each calls back with the holders of what it loaded.
    virtual RoutineHandle LoadEffects(std::vector<std::string> names, Action<Holders> keep) = 0;
    virtual Routine LoadSounds(std::vector<int32_t> ids, Action<Holders> keep) = 0;
    /// Calls back with neither for a bullet that cannot be loaded.
    virtual Routine LoadBullet(int32_t id, Action<Ptr<AssetHolderBase>, Ptr<BulletData>> keep) = 0;
    /// The effects that a loaded bullet plays.
    virtual std::vector<std::string> EffectNamesOf(const Ptr<BulletData>& bullet) const = 0;
};

} // namespace Velk
