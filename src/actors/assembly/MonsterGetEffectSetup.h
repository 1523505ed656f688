#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
class WorldText;
} // namespace Engine

namespace Velk {

/// The label of a newly obtained monster: its name in the world and its icon, drawn twice (plain and added).
class MonsterGetEffectSetup final : public Component {
public:
    /// Either part that the label lacks is left out.
    void Setup(const std::string& monsterName, const Ptr<Sprite>& iconSprite);

private:
    VELK_REFLECT(MonsterGetEffectSetup);

    Handle<WorldText> m_TextMesh;
    Handle<SpriteRenderer> m_IconSprite;
    Handle<SpriteRenderer> m_IconSpriteAdd;
};

} // namespace Velk
