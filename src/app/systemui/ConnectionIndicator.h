#pragma once

#include "framework/core/Locker.h"
#include "framework/core/Singleton.h"

namespace Engine {
class Canvas;
}

namespace Velk {

/// Shows that the client is talking to the server, for as long as anybody holds a HandledLock() of it.
class ConnectionIndicator : public Singleton<ConnectionIndicator>, public IHasLockable, public ILockerHandler {
public:
    Ptr<ILockable> GetLockable() override { return m_Locker; }
    /// After the texts were loaded.
    void UpdateText();

private:
    VELK_REFLECT(ConnectionIndicator);

    void Init() override;
    void OnLocked(Locker&) override { SetShown(true); }
    void OnUnlocked(Locker&) override { SetShown(false); }
    void SetShown(bool shown);

    Ptr<Locker> m_Locker = Make<Locker>(this);
    Handle<Canvas> m_Canvas;
    Handle<SceneObject> m_LoadIcon;
};

} // namespace Velk
