/*
 * Fills in the label's name and gives both icon renderers the same sprite, skipping whichever of
 * the three parts is not assigned.
 */
#include "actors/assembly/MonsterGetEffectSetup.h"

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/text/WorldText.h"

namespace Velk {

VELK_REGISTER(MonsterGetEffectSetup) {
    VELK_FIELDS(m_TextMesh, m_IconSprite, m_IconSpriteAdd);
}

void MonsterGetEffectSetup::Setup(const std::string& monsterName, const Ptr<Sprite>& iconSprite) {
    if (m_TextMesh)
        m_TextMesh->SetText(monsterName);
    for (const Handle<SpriteRenderer>& icon : {m_IconSprite, m_IconSpriteAdd})
        if (icon)
            icon->sprite = iconSprite;
}

} // namespace Velk
