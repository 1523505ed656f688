#pragma once

#include "engine/core/Recycled.h"
#include "engine/scene/Component.h"

#include <typeindex>

namespace Velk {

class Character;
class CharacterModule;

/// The character's modules as the events of its player find or attach them, cached by type. A type is entered once:
/// an event attaches a module in Initalize only after TryGet found none. The templates need the character's header,
/// which every caller that finds a module includes.
class SequenceEventModuleContainer final : public Object, public Recycled {
public:
    explicit SequenceEventModuleContainer(Handle<Character> character) : m_Character(std::move(character)) {}

    const Handle<Character>& GetCharacter() const { return m_Character; }

    /// Asks the character when the cache has none, and caches only what it finds.
    template <class T, class C = Character>
    bool TryGet(Ptr<T>& module) {
        if (const auto cached = m_Modules.find(typeid(T)); cached != m_Modules.end()) {
            module = cached->second.template Cast<T>();
            return true;
        }
        const Handle<C> character = m_Character;
        module = character ? character->template GetModule<T>() : nullptr;
        if (module)
            m_Modules.emplace(typeid(T), module);
        return static_cast<bool>(module);
    }

    /// Enters it under T and attaches it to the character. An entered type throws ArgumentException.
    template <class T, class C = Character>
    Ptr<T> Attach(const Ptr<T>& module) {
        Enter(typeid(T), module);
        if (const Handle<C> character = m_Character)
            character->AttachModule(module);
        return module;
    }

    /// Enter it under T and put it into the character's optional slot of that kind.
    template <class T, class C = Character>
    Ptr<T> AttachSummon(const Ptr<T>& module) {
        Enter(typeid(T), module);
        if (const Handle<C> character = m_Character)
            character->Optional().Summon.Attach(module);
        return module;
    }
    template <class T, class C = Character>
    Ptr<T> AttachGuard(const Ptr<T>& module) {
        Enter(typeid(T), module);
        if (const Handle<C> character = m_Character)
            character->Optional().Guard.Attach(module);
        return module;
    }
    template <class T, class C = Character>
    Ptr<T> AttachWarp(const Ptr<T>& module) {
        Enter(typeid(T), module);
        if (const Handle<C> character = m_Character)
            character->Optional().Warp.Attach(module);
        return module;
    }
    template <class T, class C = Character>
    Ptr<T> AttachTargetableSetting(const Ptr<T>& module) {
        Enter(typeid(T), module);
        if (const Handle<C> character = m_Character)
            character->Optional().TargetableSettingModule.Attach(module);
        return module;
    }

    void Clear() { m_Modules.clear(); }

private:
    void Enter(const std::type_info& type, const Ptr<Object>& module);

    std::unordered_map<std::type_index, Ptr<Object>> m_Modules;
    Handle<Character> m_Character;
};

} // namespace Velk
