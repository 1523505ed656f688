#pragma once

#include "framework/core/Locker.h"
#include "framework/scene/GameSceneManagerComponent.h"

namespace Velk {

/// Holds the UI lock through every scene transition, by two components: one is registered first and one last.
class UIInputLockController final : public Object {
public:
    Ptr<SceneManagement::GameSceneManagerComponent> CreateLockSceneComponent();
    Ptr<SceneManagement::GameSceneManagerComponent> CreateUnlockSceneComponent();

    /// Replaces a handle that is still held, without a gap.
    void Lock();
    void Unlock();

private:
    class Locker;
    class Unlocker;

    Ptr<LockHandle> lockHandle;
};

} // namespace Velk
