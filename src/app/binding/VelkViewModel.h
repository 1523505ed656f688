#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/ModelBinding.h"
#include "app/binding/SimpleModel.h"
#include "framework/binding/model/ViewModel.h"

namespace Velk {

/// The base of the game's view models: it also owns its bindings to the game's objects. See docs/binding.md.
class VelkViewModel : public ViewModel, public IDisposable {
public:
    ~VelkViewModel() override;

    /// Runs `onBind` now, and `onUnbind` when the binding is released.
    template <class T>
    Ptr<IModelBinding> ModelBind(const T& target, const std::type_identity_t<Action<T>>& onBind,
                                 const std::type_identity_t<Action<T>>& onUnbind) {
        return Keep(Make<ModelBinding<T>>(target, onBind, onUnbind));
    }

    /// The same, with a handler that both steps are given.
    template <class T, class A>
    Ptr<IModelBinding> ModelBind(const T& target, const Action<A>& action,
                                 const typename ModelEventBinding<T, A>::Step& onBind,
                                 const typename ModelEventBinding<T, A>::Step& onUnbind) {
        return Keep(Make<ModelEventBinding<T, A>>(target, action, onBind, onUnbind));
    }

    /// Follows a SimpleModel, starting with its present value: ModelBind(isLocked, {this, &Row::SetLocked}).
    template <template <class> class Provider, class T>
    Ptr<IModelBinding> ModelBind(const Ptr<Provider<T>>& target, const std::type_identity_t<Action<T>>& action) {
        using Target = Ptr<IModelProvider<T>>;
        return ModelBind(
            Target(target), action, [](const Target& model, const Action<T>& handler) { model->Subscribe(handler); },
            [](const Target& model, const Action<T>& handler) { model->Unsubscribe(handler); });
    }

    void Unbind(Ptr<IModelBinding> binding);
    /// Releases the bindings in the order in which they were made.
    void UnbindAllModel();

    /// Disposes the disposable properties, then the bindings. It does not reach collections.
    void Dispose() final;

private:
    Ptr<IModelBinding> Keep(Ptr<IModelBinding> binding);

    std::vector<Ptr<IModelBinding>> m_Bindings;
    bool disposedValue = false;
};

class VisibleViewModel : public VelkViewModel {
public:
    void SetVisible(bool isVisible) { m_IsVisible.Set(isVisible); }

private:
    Property<bool> m_IsVisible{this, "IsVisible"};
};

} // namespace Velk
