#pragma once

#include "actors/targeting/ITargetable.h"
#include "engine/core/CachedCast.h"
#include "engine/core/Recycled.h"

namespace Velk::AI {

/// How the blackboard holds a target ("Target"): a reference to the object behind it, a character or a way point,
/// which tests false once that is gone.
using TargetRef = Weak<Object>;

/// None for none, for a gone object and for an object that cannot be targeted. The nodes ask it on every tick of
/// the same few classes, so the cast is remembered per class.
[[gnu::always_inline]] inline ITargetable* AsTargetable(const TargetRef& target) {
    return Engine::CachedCast<ITargetable>(target.Get());
}

[[gnu::always_inline]] inline TargetRef ToTargetRef(const ITargetable* target) {
    return TargetRef(const_cast<Object*>(Engine::CachedCast<const Object>(target)));
}

/// A handle on a target, as a Targeting takes it. It reaches the object behind the target by the remembered cast:
/// a handle made from the interface alone asks the runtime's cross cast, which costs more than the rest of a tick.
[[gnu::always_inline]] inline Handle<ITargetable> ToTargetHandle(ITargetable* target) {
    if (!target) {
        return {};
    }
    if (Object* const object = const_cast<Object*>(Engine::CachedCast<const Object>(target))) {
        return Ptr<ITargetable>(object, target);
    }
    return target;
}

/// The AI's target list, which its tree's nodes fill and narrow in place ("AI_TargetList").
///
/// A search builds the list anew on every frame from the same few characters and mostly narrows it to none again: the
/// first handle that a narrowing drops is kept aside and taken back when the same character is added next, so that a
/// search neither counts nor lets go of a reference to it. The handle kept aside lies on the list's line.
class alignas(64) AITargetList final : public Object, public Recycled {
public:
    /// Appends the character, taking back the handle kept aside when it refers to it.
    [[gnu::always_inline]] void Add(const Handle<Character>& character) {
        if (m_Spare.Identity() == character.Identity()) {
            Items.push_back(std::move(m_Spare));
        } else {
            Items.push_back(character);
        }
    }
    /// Drops the entries from `size` on. The first of them is kept aside while nothing else is.
    [[gnu::always_inline]] void Truncate(std::size_t size) {
        if (size >= Items.size()) {
            return;
        }
        if (!m_Spare.Identity()) {
            // Made anew over none, whose end would let go of nothing.
            new (&m_Spare) Handle<Character>(std::move(Items[size]));
        }
        do {
            Items.pop_back();
        } while (Items.size() > size);
    }
    [[gnu::always_inline]] void Clear() { Truncate(0); }
    /// Lets go of the handle kept aside when the list was built without it.
    [[gnu::always_inline]] void DropSpare() {
        if (m_Spare.Identity()) {
            m_Spare.Reset();
        }
    }

    std::vector<Handle<Character>> Items;

private:
    Handle<Character> m_Spare;
};

} // namespace Velk::AI
