#pragma once

#include "engine/core/format/Uuid.h"

#include <optional>
#include <string>

namespace Engine {

/// What the player has put in place of a binding's defaults. An empty path unassigns the binding.
struct BindingOverride {
    std::optional<std::string> path;
    std::optional<std::string> interactions;
    std::optional<std::string> processors;

    bool Any() const { return path || interactions || processors; }
};

/// Ties a control to an action. The path of a composite is the composite's registered name, and its parts follow it.
struct InputBinding {
    const std::string& EffectivePath() const { return overrides.path ? *overrides.path : path; }
    const std::string& EffectiveInteractions() const {
        return overrides.interactions ? *overrides.interactions : interactions;
    }
    const std::string& EffectiveProcessors() const { return overrides.processors ? *overrides.processors : processors; }

    Uuid id;
    /// The name of its action.
    std::string action;
    /// For a part, which part it is.
    std::string name;
    std::string path;
    /// Calls such as "StickDeadzone,ScaleVector2(x=2,y=2)". A binding has at most one interaction.
    std::string interactions;
    std::string processors;
    /// The control schemes' groups that it belongs to, joined by ';'.
    std::string groups;
    bool isComposite = false;
    bool isPartOfComposite = false;
    BindingOverride overrides;
};

/// Picks bindings. What is left empty matches everything.
struct BindingMask {
    bool Matches(const InputBinding& binding) const;

    std::optional<Uuid> id;
    std::string path;
    std::string group;
};

} // namespace Engine
