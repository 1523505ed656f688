#pragma once

#include "engine/core/Pending.h"
#include "engine/scene/Component.h"

namespace Velk {

class Character;

/// One unit on the party stage: its rider on the mount monster and its companions on either side.
class UIPartyUnitModelRenderer final : public Component {
public:
    /// Places the rider and the companions that there are under `parent`, in their formation.
    void Setup(const Handle<Character>& /*mountAndHuman*/, const Handle<Character>& /*leftOpmon*/,
               const Handle<Character>& /*rightOpmon*/, const Handle<SceneObject>& /*parent*/) {
        VELK_PENDING("UIPartyUnitModelRenderer::Setup");
    }

private:
    VELK_REFLECT(UIPartyUnitModelRenderer);
};

} // namespace Velk
