#pragma once

#include "engine/core/Pending.h"
#include "framework/futures/Future.h"

namespace Velk {

class FarmAnimationAsset;

/// Keeps the random events of one exclusion key from overlapping among the players that share it.
class FarmAnimationExclusiveEventLock final : public Object {};

/// Fires an animation asset's timed events on one scene object as its clip advances.
class FarmAnimationEventPlayer final : public Object, public IDisposable {
public:
    /// Fires what falls within the clip's advance.
    void Forward(float /*deltaTime*/) { VELK_PENDING("FarmAnimationEventPlayer::Forward"); }
    void Dispose() override { VELK_PENDING("FarmAnimationEventPlayer::Dispose"); }
};

/// Preloads the effects and sounds that an animation asset names, and makes event players for it.
class FarmAnimationEventAssetLoader final : public Object {
public:
    explicit FarmAnimationEventAssetLoader(Ptr<FarmAnimationAsset> asset) : m_Asset(std::move(asset)) {}

    /// Completes once every effect and sound of the asset has loaded, for a mount monster's parameter, a character's
    /// record or none for a prop.
    Ptr<IFuture<>> LoadEventAssets(const Handle<Component>& /*host*/, const Ptr<Object>& /*param*/) {
        VELK_PENDING("FarmAnimationEventAssetLoader::LoadEventAssets");
        return Future<>::FromSuccess();
    }
    /// The event player for that scene object; called once the event assets have loaded.
    Ptr<FarmAnimationEventPlayer> CreateEventPlayer(const Ptr<FarmAnimationExclusiveEventLock>& /*exclusiveEventLock*/,
                                                    const Handle<SceneObject>& /*go*/, const Ptr<Object>& /*param*/) {
        VELK_PENDING("FarmAnimationEventAssetLoader::CreateEventPlayer");
        return nullptr;
    }

private:
    [[maybe_unused]] Ptr<FarmAnimationAsset> m_Asset;
};

} // namespace Velk
