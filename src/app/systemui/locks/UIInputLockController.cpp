/*
 * Takes a handle on the UI lock when a scene transition starts and disposes it when one finishes.
 * One component answers the three start events and another the three finish events; they share a
 * controller, whose single lockHandle links the two ends. As they are separate objects, each can
 * have its own place in the order of components.
 */
#include "app/systemui/locks/UIInputLockController.h"

#include "app/systemui/UIManager.h"

namespace Velk {

using SceneManagement::GameScene;
using SceneManagement::GameSceneList;
using SceneManagement::GameSceneManagerComponent;

class UIInputLockController::Locker final : public GameSceneManagerComponent {
public:
    explicit Locker(Ptr<UIInputLockController> controller) : m_Controller(std::move(controller)) {}

    Routine OnStartPushTransition(Ptr<GameScene>, Ptr<GameScene>) override { return Lock(); }
    Routine OnStartChangeTransition(Ptr<GameScene>, GameSceneList) override { return Lock(); }
    Routine OnStartExitTransition(Ptr<GameScene>, GameSceneList) override { return Lock(); }

private:
    Routine Lock() {
        m_Controller->Lock();
        return {};
    }

    Ptr<UIInputLockController> m_Controller;
};

class UIInputLockController::Unlocker final : public GameSceneManagerComponent {
public:
    explicit Unlocker(Ptr<UIInputLockController> controller) : m_Controller(std::move(controller)) {}

    Routine OnFinishPushTransition(Ptr<GameScene>, Ptr<GameScene>) override { return Unlock(); }
    Routine OnFinishChangeTransition(Ptr<GameScene>, GameSceneList) override { return Unlock(); }
    Routine OnFinishExitTransition(Ptr<GameScene>, GameSceneList) override { return Unlock(); }

private:
    Routine Unlock() {
        m_Controller->Unlock();
        return {};
    }

    Ptr<UIInputLockController> m_Controller;
};

Ptr<GameSceneManagerComponent> UIInputLockController::CreateLockSceneComponent() {
    return Make<Locker>(this);
}

Ptr<GameSceneManagerComponent> UIInputLockController::CreateUnlockSceneComponent() {
    return Make<Unlocker>(this);
}

void UIInputLockController::Lock() {
    // Without a UIManager no new handle is taken, and one that is already held stays held.
    if (!UIManager::IsValid())
        return;
    // The new handle is taken before the old one is disposed. With one handle held, the count goes
    // 1, 2, 1; the other order would pass through 0 and let taps in.
    const Ptr<LockHandle> handle = UIManager::I()->HandleLock();
    Unlock();
    // Must follow Unlock, which disposes whatever the field holds.
    lockHandle = handle;
}

void UIInputLockController::Unlock() {
    // The field is emptied before the handle is disposed, so a second call finds null and does
    // nothing.
    if (const Ptr<LockHandle> handle = std::exchange(lockHandle, nullptr))
        handle->Dispose();
}

} // namespace Velk
