#pragma once

#include "framework/visualscripting/ParameterBinding.h"

namespace Velk::AI {

/// A node's setting as its runs read it. The author's constant is held from prepare on, in a few bytes that the node
/// keeps beside the members it reads on every run, so that a run does not visit its binding, whose flags and value lie
/// a cache line or two apart; a slot that the tree binds to a blackboard key is read through its binding at each run.
template <class T>
class HeldSetting {
public:
    /// At prepare: `constant` is the parameter's field that the binding's slot names. Throws, as the binding's own
    /// first read would, when its key names no slot of the parameter.
    void Prepare(const Nivora::VisualScripting::ParameterBinding<T>& binding,
                 const Nivora::VisualScripting::ParameterUser& user, const T& constant) {
        binding.CheckSlot(user.GetParameterHolder());
        const auto& bindings = user.GetParameterHolder().Overridables();
        m_IsBound = std::ranges::find(bindings, std::string_view(binding.Key()),
                                      &Nivora::VisualScripting::OverridableEntry::m_Slot) != bindings.end();
        m_Value = constant;
    }

    /// The value for this run.
    [[gnu::always_inline]] T Resolve(Nivora::VisualScripting::ParameterBinding<T>& binding,
                                     const Nivora::VisualScripting::ParameterUser& user) const {
        return m_IsBound ? binding.Resolve(user) : m_Value;
    }

private:
    T m_Value = T();
    bool m_IsBound = true;
};

} // namespace Velk::AI
