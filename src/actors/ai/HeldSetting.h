#pragma once

#include "framework/visualscripting/BlackboardAccessor.h"

namespace Velk::AI {

/// The binding that the user's parameter gives the slot, the first of two, or none. Throws, as the binding's own first
/// read would, when its key names no slot of the parameter.
inline const Nivora::VisualScripting::OverridableEntry* BindingOf(
    const Nivora::VisualScripting::ParameterBindingBase& binding, const Nivora::VisualScripting::ParameterUser& user) {
    binding.CheckSlot(user.GetParameterHolder());
    const auto& bindings = user.GetParameterHolder().Overridables();
    const auto found = std::ranges::find(bindings, std::string_view(binding.Key()),
                                         &Nivora::VisualScripting::OverridableEntry::m_Slot);
    return found == bindings.end() ? nullptr : &*found;
}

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
        m_IsBound = BindingOf(binding, user) != nullptr;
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

/// The same for a setting that trees mostly bind to a blackboard key, as a distance to the owner's search range: it
/// keeps its own handle on the bound key beside the members that each run reads, and reads the key's entry in place
/// as the binding would read it, without visiting the binding, whose flags, slot and value take two lines more.
template <class T>
class HeldBoundSetting {
public:
    void Prepare(const Nivora::VisualScripting::ParameterBinding<T>& binding,
                 const Nivora::VisualScripting::ParameterUser& user, const T& constant) {
        const Nivora::VisualScripting::OverridableEntry* const bound = BindingOf(binding, user);
        m_IsBound = bound != nullptr;
        m_Value = constant;
        m_Key = bound ? Nivora::VisualScripting::BlackboardAccessor<T>(bound->m_Key)
                      : Nivora::VisualScripting::BlackboardAccessor<T>();
    }

    /// `tick` is the user's TickBlackboard, as BlackboardAccessor::Get takes it.
    [[gnu::always_inline]] T Resolve(const Nivora::VisualScripting::ParameterUser& user,
                                     const Nivora::VisualScripting::Blackboard* tick) {
        return m_IsBound ? m_Key.Get(user, tick) : m_Value;
    }
    [[gnu::always_inline]] T Resolve(const Nivora::VisualScripting::ParameterUser& user) {
        return Resolve(user, user.TickBlackboard());
    }

private:
    // The flag and the constant first, so that a node can keep them and the key's head on one line after a line's
    // other members.
    T m_Value = T();
    bool m_IsBound = false;
    Nivora::VisualScripting::BlackboardAccessor<T> m_Key;
};

} // namespace Velk::AI
