#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Why a character died.
enum class DeadReason : int32_t {
    Unknown = 0,
    Damage = 1,
    Already = 2
};

/// The death module of a character's kind: on while the character is dead. Off by default.
class Dead : public CharacterModule {
public:
    /// Switches the module on: the death motion plays and `onActivate` is raised.
    void Activate(DeadReason /*reason*/) { VELK_PENDING("Dead::Activate"); }
    /// Reports that the death motion has ended.
    void InvokeOnEndMotion(const Handle<Character>& character) { onEndMotion(character); }

    /// Died, and revived.
    Action<> onActivate;
    Action<> onDeactivate;
    /// Raised with the character when its death motion has ended.
    Action<Handle<Character>> onEndMotion;

protected:
    bool DefaultActiveState() const override { return false; }
    void OnActive() override {
        OnActivate();
        onActivate.Invoke();
    }
    void OnDeactive() override {
        OnDeactivate();
        onDeactivate.Invoke();
    }

    // The steps of a death, which the module runs while it is on: activation, every frame, each change of the
    // current motion, and deactivation.
    virtual void OnActivate() {}
    virtual void OnUpdate() {}
    virtual void OnChangeSequence() {}
    virtual void OnDeactivate() {}
    /// The death motion may play: the current motion is neither a death motion nor one leading to the death loop.
    virtual bool IsPlayableDead() const {
        VELK_PENDING("Dead::IsPlayableDead");
        return false;
    }
};

} // namespace Velk
