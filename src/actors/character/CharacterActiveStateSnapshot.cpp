/*
 * Remembers which characters' scene objects were switched on, and later switches those same ones
 * on again. The constructor reads the flags once into records; Apply walks them and lets the
 * character manager decide which objects still exist.
 */
#include "actors/character/CharacterActiveStateSnapshot.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

CharacterActiveStateSnapshot::CharacterActiveStateSnapshot(const std::vector<Handle<Character>>& list) {
    m_Records.reserve(list.size());
    for (const Handle<Character>& character : list) {
        // A null character still gets a record, marked inactive: {A, null, B} gives three.
        const Handle<Engine::SceneObject> object = character ? character->GetSceneObject() : nullptr;
        m_Records.push_back({object, object && object->IsActiveSelf()});
    }
}

void CharacterActiveStateSnapshot::Apply() const {
    if (!CharacterManager::IsValid())
        return;
    const Handle<CharacterManager> manager = CharacterManager::I();
    for (const CharacterActiveStateRecord& record : m_Records)
        if (record.IsActive && record.SceneObject && manager->IsExistSceneObject(*record.SceneObject))
            record.SceneObject->SetActive(true);
}

} // namespace Velk
