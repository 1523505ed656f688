/*
 * Keeps a view model's bindings in one list and releases them singly, all together on disposal, or
 * in the destructor if some are still held.
 */
#include "app/binding/VelkViewModel.h"

namespace Velk {

VelkViewModel::~VelkViewModel() {
    for (const Ptr<IModelBinding>& binding : std::exchange(m_Bindings, {}))
        DisposeHeldLogged(binding);
}

Ptr<IModelBinding> VelkViewModel::Keep(Ptr<IModelBinding> binding) {
    return m_Bindings.emplace_back(std::move(binding));
}

// Takes the pointer by value, so that the front entry passed by UnbindAllModel outlives its own
// erasure.
void VelkViewModel::Unbind(Ptr<IModelBinding> binding) {
    binding->Dispose();
    std::erase(m_Bindings, binding);
}

void VelkViewModel::UnbindAllModel() {
    while (!m_Bindings.empty())
        Unbind(m_Bindings.front());
}

void VelkViewModel::Dispose() {
    if (disposedValue)
        return;
    DisposeProperties();
    UnbindAllModel();
    disposedValue = true;
}

} // namespace Velk
