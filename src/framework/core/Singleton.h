#pragma once

#include "engine/scene/Component.h"

namespace Nivora {

namespace Logging {
class LogContext;
}

namespace SingletonLog {
Logging::LogContext& Context();
}

/// The base of a process-wide manager T. The first instance to be created registers itself; later ones stay ordinary
/// components. Nothing is created on demand.
template <class T>
class Singleton : public Component {
public:
    /// None when no instance is registered.
    static Handle<T> I() { return s_Instance; }
    static Handle<T> GetInstance() { return s_Instance; }
    static bool IsValid() { return static_cast<bool>(s_Instance); }

    /// Unregisters the instance at once, and destroys its component.
    static void Release() { Destroy(std::exchange(s_Instance, nullptr)); }

protected:
    /// Called on the instance that has just registered.
    virtual void Init() {}
    /// Called on any instance that is destroyed, once it is unregistered.
    virtual void OnRelease() {}

    // Overrides of these three call them.

    void WhenCreated() override {
        if (s_Instance)
            return;
        s_Instance = static_cast<T*>(this);
        Init();
    }

    void WhenDestroyed() override {
        if (s_Instance.GetObject() == this)
            s_Instance = nullptr;
        OnRelease();
    }

    void WhenQuitting() override { s_Instance = nullptr; }

private:
    static inline Handle<T> s_Instance;
};

} // namespace Nivora
