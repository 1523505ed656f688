#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/math/Color.h"
#include "engine/render/PropertyBlock.h"

namespace Velk {

/// Moves the character's emission colour from a start colour to an end colour over a time, optionally writing the
/// start colour back at the end; a death, or a change of motion when asked, ends it early.
class ChangeColorModule final : public CharacterModule, public ITickModule {
public:
    ChangeColorModule() : CharacterModule(Starts::Off) {}

    void SetColorChanger(const Color& startColor, const Color& endColor, PropertyId shaderProperties);
    /// Records the time and the reset rules, and switches the module on. Ending on a change of motion also writes
    /// the start colour back.
    void Start(float time, bool isResetOnFinished, bool isResetOnChangeSequence);
    void Update() override;

    bool m_EnableColorChange = false;
    Color m_StartColor;
    Color m_EndColor;
    PropertyId m_ShaderProperties;

protected:
    void OnAttach(Character& character) override;
    void OnActive() override;
    void OnDeactive() override;

private:
    Handle<Character> m_Character;
    float m_StartTime = 0;
    float m_TimeLeft = 0;
    bool m_IsResetOnFinished = false;
    bool m_IsResetOnChangeSequence = false;
};

} // namespace Velk
