#pragma once

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/text/WorldText.h"

namespace Velk {

/// Lets the player of an effect write its label.
class TextEffectSetup : public Component {
public:
    void Setup(const std::string& label) { m_Text->SetText(label); }

private:
    VELK_REFLECT(TextEffectSetup);

    Handle<WorldText> m_Text;
};

/// The parts of the level-up effect, one entry for each party member.
class LevelUpEffectSetup : public Component {
    VELK_REFLECT(LevelUpEffectSetup);

    std::vector<Handle<SceneObject>> m_LevelUpResultObjs;
    std::vector<Handle<SpriteRenderer>> m_LevelUpCharaIcons;
    std::vector<Handle<WorldText>> m_BeforeLevelTexts;
    std::vector<Handle<WorldText>> m_AfterLevelTexts;
    std::vector<Handle<SpriteRenderer>> m_BackGroundSprites;
};

} // namespace Velk
