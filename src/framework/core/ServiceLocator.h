#pragma once

#include "engine/core/Action.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/Component.h"

namespace Nivora {

/// Unbinds a service when its scene object goes.
class ServiceBinder final : public Component {
public:
    void Setup(Action<> onDestroy) { m_OnDestroy = std::move(onDestroy); }

private:
    void WhenDestroyed() override { std::exchange(m_OnDestroy, {})(); }

    Action<> m_OnDestroy;
};

/// One process-wide slot for each type of service.
template <class T>
class ServiceLocator {
public:
    static Ptr<T> Instance() { return s_Instance; }

    static void Bind(Ptr<T> instance) {
        static const ProcessReset reset([] { Unbind(); });
        s_Instance = std::move(instance);
    }

    static void Unbind() { s_Instance = nullptr; }

    /// Only if that very object is bound.
    static void Unbind(const Ptr<T>& instance) {
        if (s_Instance == instance)
            Unbind();
    }

    /// Binds a component for as long as the scene object of `host` lives; by default its own.
    template <class Service>
    static void Provide(const Handle<Service>& instance, const Handle<Component>& host = nullptr) {
        const Handle<SceneObject> owner = host ? host->GetSceneObject() : instance->GetSceneObject();
        const Ptr<T> service = instance.Pin();
        owner->AddComponent<ServiceBinder>()->Setup([service] { Unbind(service); });
        Bind(service);
    }

private:
    static inline Ptr<T> s_Instance;
};

} // namespace Nivora
