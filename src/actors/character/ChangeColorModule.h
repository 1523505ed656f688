#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/math/Color.h"

namespace Velk {

/// Blends a shader colour of the character from a start colour to an end colour over a time.
class ChangeColorModule : public CharacterModule {
public:
    /// Records the time and the reset rules, and switches the module on.
    void Start(float /*time*/, bool /*resetOnFinished*/, bool /*resetOnChangeSequence*/) {
        VELK_PENDING("ChangeColorModule::Start");
    }

    bool m_EnableColorChange = false;
    Color m_StartColor;
    Color m_EndColor;
    std::vector<std::string> m_ShaderProperties;

protected:
    bool DefaultActiveState() const override { return false; }
};

} // namespace Velk
