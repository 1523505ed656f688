#include "actors/character/CharacterManager.h"

#include "actors/character/Character.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"

namespace Velk {

void CharacterManager::Add(const Handle<Character>&) {
    VELK_PENDING("CharacterManager::Add");
}

void CharacterManager::OnCreateEnemy(const Handle<Character>&) {
    VELK_PENDING("CharacterManager::OnCreateEnemy");
}

bool CharacterManager::Remove(const Handle<Character>&, bool, bool) {
    VELK_PENDING("CharacterManager::Remove");
    return false;
}

void CharacterManager::RemoveAll(const std::function<bool(const Handle<Character>&)>&) {
    VELK_PENDING("CharacterManager::RemoveAll");
}

void CharacterManager::Clear() {
    VELK_PENDING("CharacterManager::Clear");
}

void CharacterManager::CreatePartyUnit(const Ptr<UserPartyUnitModel>&, std::function<void(Ptr<PlayerUnit>)>,
                                       const std::vector<Ptr<UnitAdditionalDataModel>>&) {
    VELK_PENDING("CharacterManager::CreatePartyUnit");
}

void CharacterManager::CreateHumanUnit(const Ptr<UserPartyUnitModel>&, bool, std::function<void(Ptr<PlayerUnit>)>) {
    VELK_PENDING("CharacterManager::CreateHumanUnit");
}

Ptr<Velk::PlayerUnitSet> CharacterManager::PlayerUnitSet() const {
    VELK_PENDING("CharacterManager::PlayerUnitSet");
    return nullptr;
}

Handle<Character> CharacterManager::CurrentPlayerCharacter() const {
    VELK_PENDING("CharacterManager::CurrentPlayerCharacter");
    return nullptr;
}

Ptr<PlayerUnit> CharacterManager::CurrentPlayerUnit() const {
    VELK_PENDING("CharacterManager::CurrentPlayerUnit");
    return nullptr;
}

bool CharacterManager::HasCurrent() {
    VELK_PENDING("CharacterManager::HasCurrent");
    return false;
}

Handle<Character> CharacterManager::Find(CharacterGroup) const {
    VELK_PENDING("CharacterManager::Find");
    return nullptr;
}

const std::vector<Handle<Character>>& CharacterManager::FindAll(CharacterGroup, bool, bool) {
    VELK_PENDING("CharacterManager::FindAll");
    m_FindAllList.clear();
    return m_FindAllList;
}

const std::vector<Handle<Character>>& CharacterManager::FindOpponentAll(CharacterGroup, bool, bool) {
    VELK_PENDING("CharacterManager::FindOpponentAll");
    m_FindAllList.clear();
    return m_FindAllList;
}

bool CharacterManager::IsExistSceneObject(const SceneObject&) const {
    VELK_PENDING("CharacterManager::IsExistSceneObject");
    return false;
}

void CharacterManager::PauseAllCharacter() {
    VELK_PENDING("CharacterManager::PauseAllCharacter");
}

void CharacterManager::ResumeAllCharacter() {
    VELK_PENDING("CharacterManager::ResumeAllCharacter");
}

void CharacterManager::SetActiveAllCharacter(bool) {
    VELK_PENDING("CharacterManager::SetActiveAllCharacter");
}

void CharacterManager::SetEnableAllCharacterPhysics(bool) {
    VELK_PENDING("CharacterManager::SetEnableAllCharacterPhysics");
}

VELK_REGISTER(CharacterManager) {}

} // namespace Velk
