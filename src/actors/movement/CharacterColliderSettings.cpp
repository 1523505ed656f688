/*
 * Turns a collider part's two flags and its character's group into the layer of its scene object.
 */
#include "actors/movement/CharacterColliderSettings.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterParameter.h"
#include "engine/scene/SceneObject.h"
#include "ingame/LayerDefine.h"

namespace Velk {

VELK_REGISTER(CharacterColliderSettings) {
    VELK_FIELDS(m_Damage, m_Push);
}

void CharacterColliderSettings::Apply(const Character& character) {
    const CharacterGroup group = character.GroupType();
    int layer = LayerDefine::Effect;
    // Tested first, since a part with both flags would also pass either single test below.
    if (m_Damage && m_Push)
        layer = CharacterGroupExtensions::ToLayer(group);
    else if (m_Damage)
        layer = CharacterGroupExtensions::ToHitOnlyLayer(group);
    else if (m_Push)
        layer = LayerDefine::CharacterNoDamage;
    GetSceneObject()->SetLayer(layer);
}

} // namespace Velk
