#pragma once

#include "app/binding/VelkViewModel.h"

#include <type_traits>

namespace Velk {

/// Has `handler` follow one of the target's events until the view model releases the binding; a target that is
/// none throws as it is bound:
///
///     BindEvent(*this, list, &ListModel::onChangeSelected, Action<>(this, &Panel::UpdateSelected));
template <class T, class C, class... Args>
    requires std::is_base_of_v<C, T>
Ptr<IModelBinding> BindEvent(VelkViewModel& viewModel, const Ptr<T>& target, Action<Args...> C::* event,
                             const std::type_identity_t<Action<Args...>>& handler) {
    using Step = Action<Ptr<T>>;
    return viewModel.ModelBind(
        target, Step(&viewModel, [event, handler](const Ptr<T>& model) { ((*model).*event).Add(handler); }),
        Step(&viewModel, [event, handler](const Ptr<T>& model) { ((*model).*event).Remove(handler); }));
}

} // namespace Velk
