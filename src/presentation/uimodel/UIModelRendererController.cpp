/*
 * Keeps a renderer to one model at a time and avoids reloading what it already shows. A load call
 * compares the request with the remembered kind and ids, except for eggs and farm buildings, which
 * load on every request. If there is no match, the old model, identity and pending handles are
 * cleared, the new identity is recorded and the renderer's load is started. Its completion passes
 * through Keep or KeepSceneObject, which store the result in m_Model, or forget the identity after
 * a failure, before the caller hears of it. Clearing must come before the new identity is written,
 * because it reads and resets the same fields.
 */
#include "presentation/uimodel/UIModelRendererController.h"

#include "actors/character/Character.h"
#include "data/breeding/BreedingRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/scene/SceneObject.h"
#include "outgame/farm/training/FarmTrainingObjectBase.h"

namespace Velk {

UIModelRendererController::UIModelRendererController(Handle<UIModelRenderer> renderer)
    : m_ModelRenderer(std::move(renderer)) {
    // A controller without a renderer can exist: its load methods then return null without calling
    // the completion. With one, the renderer's destruction disposes the controller too.
    if (m_ModelRenderer)
        m_ModelRenderer->onDestroy.Add(this, &UIModelRendererController::Dispose);
}

// Returns true when the caller must go on to load, with the slot emptied for it. False means the
// request matches what is remembered, and the caller returns null instead of a handle.
bool UIModelRendererController::BeginLoad(bool isOnShow, const OnCharacter& onComplete) {
    if (isOnShow) {
        // Asked again while it still loads: the first caller hears of it, this one does not.
        if (!m_Future)
            onComplete(m_Model ? m_Model->GetComponent<Character>() : nullptr);
        return false;
    }
    if (m_ModelRenderer)
        m_ModelRenderer->ClearParameter();
    // The model goes before the identity, because DestroyModel reads m_CurrentKind to recognise a
    // farm building. The callers record the new identity only after this returns, so the reset
    // here cannot wipe it.
    DestroyModel();
    ForgetIdentity();
    CancelLoading();
    return true;
}

// With the kind at None no CheckDisplay method can match, so the next request loads whatever its
// ids are. The model and the load handles are left to DestroyModel and CancelLoading.
void UIModelRendererController::ForgetIdentity() {
    m_CurrentKind = ModelKind::None;
    m_CurrentModelId.reset();
    m_CurrentMonsterModelId.reset();
    m_CurrentUserCharacterlId.clear();
    m_CurrentUserMonsterId.clear();
}

void UIModelRendererController::DestroyModel() {
    // A farm building's training object is released while its scene object still exists, hence
    // before Destroy. The search includes inactive children, so a hidden training object is
    // released as well.
    if (m_Model && m_CurrentKind == ModelKind::FarmBuilding)
        if (const Handle<FarmTrainingObjectBase> training =
                m_Model->GetComponentInChildren<FarmTrainingObjectBase>(Inactive::Include))
            training->Release();
    if (m_Model)
        Destroy(m_Model);
    m_Model = nullptr;
}

// Wraps the caller's completion so that the controller's state is settled first: inside
// onComplete, Model() already returns the new model, or null after a failure.
UIModelRendererController::OnCharacter UIModelRendererController::Keep(OnCharacter onComplete) {
    return {this, [this, onComplete](const Handle<Character>& character) {
                // Cleared before the caller runs, since BeginLoad takes a set m_Future to mean
                // still loading. A caller that asks for the same character from within its
                // completion is then answered at once.
                m_Future = nullptr;
                m_Model = character ? character->GetSceneObject() : nullptr;
                // A failed load shows nothing, so the same record can be asked for again.
                if (!m_Model)
                    ForgetIdentity();
                onComplete(character);
            }};
}

// Returns null without calling onComplete when the character or renderer is missing. Only the
// character id decides whether the model is on show, so the same character with another weapon or
// animation flag loads nothing new.
Ptr<UIModelRendererController::CharacterLoading> UIModelRendererController::CharacterLoad(
    const Ptr<CharacterModel>& character, const Ptr<WeaponModel>& weapon, bool isSetAnimation, OnCharacter onComplete,
    Action<Ptr<CharacterBuilder>> additionalBuilderSetup) {
    if (!character || !m_ModelRenderer || !BeginLoad(CheckDisplayCharacter(*character), onComplete))
        return nullptr;
    m_CurrentKind = ModelKind::Character;
    m_CurrentModelId = character->CharacterId;
    m_Future = m_ModelRenderer->LoadAndSetupCharacterModel(character, weapon, isSetAnimation, Keep(onComplete),
                                                           std::move(additionalBuilderSetup));
    return m_Future;
}

Ptr<UIModelRendererController::CharacterLoading> UIModelRendererController::UnitLoad(
    const Ptr<UserPartyUnitModel>& unit, OnCharacter onComplete) {
    if (!unit || !m_ModelRenderer || !BeginLoad(CheckDisplayUnit(*unit), onComplete))
        return nullptr;
    // The user's character id and mount id together identify a unit, so changing either one leads
    // to a new load.
    m_CurrentKind = ModelKind::Unit;
    m_CurrentUserCharacterlId = unit->UserCharacterId;
    m_CurrentUserMonsterId = unit->UserMountMonsterId;
    m_Future = m_ModelRenderer->LoadAndSetupUnitModel(unit, Keep(onComplete));
    return m_Future;
}

void UIModelRendererController::ReplaceWithSceneObject(ModelKind kind, int32_t modelId) {
    // Passing false always takes the clearing path, so the empty completion is never called.
    BeginLoad(false, {});
    m_CurrentKind = kind;
    m_CurrentModelId = modelId;
}

// The scene object counterpart of Keep. It leaves m_FutureTrainingObject alone, so a farm
// building's handle can still be cancelled once the building is shown.
UIModelRendererController::OnSceneObject UIModelRendererController::KeepSceneObject(OnSceneObject onComplete) {
    return {this, [this, onComplete](const Handle<SceneObject>& root) {
                m_FutureSceneObject = nullptr;
                m_Model = root;
                if (!root)
                    ForgetIdentity();
                onComplete(root);
            }};
}

Ptr<UIModelRendererController::CharacterLoading> UIModelRendererController::UnitLoad(
    const Ptr<PlayableCharacterModel>& character, const Ptr<MountMonsterModel>& mountMonster, const Skills& skills,
    OnCharacter onComplete) {
    if (!character || !mountMonster || !m_ModelRenderer ||
        !BeginLoad(CheckDisplayUnit(*character, *mountMonster), onComplete))
        return nullptr;
    m_CurrentKind = ModelKind::Unit;
    // The master ids are kept as decimal text in the fields that the party unit overload fills
    // with user ids: id 1001 is stored as "1001", and CheckDisplayUnit converts the same way. The
    // skills take no part in the comparison.
    m_CurrentUserCharacterlId = std::to_string(character->PlayableCharacterId);
    m_CurrentUserMonsterId = std::to_string(mountMonster->MountMonsterId);
    m_Future = m_ModelRenderer->LoadAndSetupUnitModel(character, mountMonster, skills, Keep(onComplete));
    return m_Future;
}

Ptr<UIModelRendererController::CharacterLoading> UIModelRendererController::MountMonsterLoad(
    const MountMonsterBuildParam& param, OnCharacter onComplete) {
    if (!m_ModelRenderer || !BeginLoad(CheckDisplayMonster(param.Monster.MonsterModelId), onComplete))
        return nullptr;
    m_CurrentKind = ModelKind::MountMonster;
    // This overload and the next share the kind and the id field, so a monster shown through one
    // counts as on show for the other when the numbers are equal.
    m_CurrentMonsterModelId = param.Monster.MonsterModelId;
    m_Future = m_ModelRenderer->LoadAndSetupMountMonsterModel(param, Keep(onComplete), param.MountType);
    return m_Future;
}

Ptr<UIModelRendererController::CharacterLoading> UIModelRendererController::MountMonsterLoad(
    const Ptr<MountMonsterModel>& mountMonster, OnCharacter onComplete) {
    if (!mountMonster || !m_ModelRenderer || !BeginLoad(CheckDisplayMountMonster(*mountMonster), onComplete))
        return nullptr;
    m_CurrentKind = ModelKind::MountMonster;
    m_CurrentMonsterModelId = mountMonster->MountMonsterId;
    m_Future = m_ModelRenderer->LoadAndSetupMountMonsterModel(mountMonster, Keep(onComplete));
    return m_Future;
}

Ptr<UIModelRendererController::CharacterLoading> UIModelRendererController::UserMountMonsterLoad(
    const Ptr<UserMountMonsterModel>& userMountMonster, OnCharacter onComplete) {
    if (!userMountMonster || !m_ModelRenderer ||
        !BeginLoad(CheckDisplayUserMountMonster(*userMountMonster), onComplete))
        return nullptr;
    // The identity is written before the load starts because the load can fail inside the call: a
    // monster without a master record completes with null at once, and Keep then forgets these
    // values. Written afterwards, they would describe a model that is not there.
    m_CurrentKind = ModelKind::UserMountMonster;
    m_CurrentMonsterModelId = userMountMonster->MountMonsterId;
    m_CurrentUserMonsterId = userMountMonster->UserMountMonsterId;
    m_Future = m_ModelRenderer->LoadAndSetupUserMountMonsterModel(userMountMonster, Keep(onComplete));
    return m_Future;
}

Ptr<UIModelRendererController::CharacterLoading> UIModelRendererController::OptionmonsterLoad(
    const Ptr<OptionMonsterModel>& optionMonster, OnCharacter onComplete) {
    if (!optionMonster || !m_ModelRenderer || !BeginLoad(CheckDisplayOptionMonster(*optionMonster), onComplete))
        return nullptr;
    m_CurrentKind = ModelKind::OptionMonster;
    m_CurrentMonsterModelId = optionMonster->OptionMonsterId;
    // Built up front and captured by the observer below, so this load updates m_Model and the
    // identity just as the others do.
    const OnCharacter keep = Keep(onComplete);
    m_Future = m_ModelRenderer->LoadAndSetupOptionMonsterModel(optionMonster);
    // The renderer's option monster load takes no completion: the controller follows the handle instead, which
    // completes with none after a failure.
    const Ptr<CharacterLoading> loading = m_Future;
    loading->Observe(
        this, [keep](const Handle<Character>& character, const Error& error) { keep(error ? nullptr : character); });
    return loading;
}

Ptr<UIModelRendererController::SceneObjectLoading> UIModelRendererController::WeaponLoad(const Ptr<WeaponModel>& weapon,
                                                                                         OnSceneObject onComplete) {
    if (!weapon || !m_ModelRenderer)
        return nullptr;
    if (CheckDisplayWeapon(*weapon)) {
        if (!m_Future)
            onComplete(m_Model);
        return nullptr;
    }
    // Weapons bypass BeginLoad's on-show answer, whose completion takes a character, and use only
    // its clearing path.
    ReplaceWithSceneObject(ModelKind::Weapon, weapon->WeaponId);
    m_FutureSceneObject = m_ModelRenderer->LoadWeaponModel(weapon, KeepSceneObject(std::move(onComplete)));
    return m_FutureSceneObject;
}

Ptr<UIModelRendererController::SceneObjectLoading> UIModelRendererController::EggLoad(const Ptr<MonsterEggModel>& egg,
                                                                                      OnSceneObject onComplete) {
    if (!egg || !m_ModelRenderer)
        return nullptr;
    // There is no on-show check here: asking for the same egg again releases the effects, destroys
    // the model and sets the egg up anew.
    m_ModelRenderer->ReleaseEffects();
    ReplaceWithSceneObject(ModelKind::Egg, egg->ModelId);
    m_CurrentEgg = egg;
    m_FutureSceneObject = m_ModelRenderer->SetupEgg(egg, KeepSceneObject(std::move(onComplete)));
    return m_FutureSceneObject;
}

Ptr<UIModelRendererController::TrainingObjectLoading> UIModelRendererController::FarmBuildingLoad(
    const Ptr<FarmBuildingModel>& building, OnSceneObject onComplete) {
    if (!building || !m_ModelRenderer)
        return nullptr;
    m_ModelRenderer->ReleaseEffects();
    ReplaceWithSceneObject(ModelKind::FarmBuilding, building->FarmBuildingId);
    // The handle stays after the building is shown: cancelling it releases what the building's load holds.
    m_FutureTrainingObject = m_ModelRenderer->SetupFarmBuilding(building, KeepSceneObject(std::move(onComplete)));
    return m_FutureTrainingObject;
}

// An empty optional never equals a value, so after ForgetIdentity the id comparison fails as well
// as the kind.
bool UIModelRendererController::CheckDisplayCharacter(const CharacterModel& character) const {
    return m_CurrentKind == ModelKind::Character && m_CurrentModelId == character.CharacterId;
}

bool UIModelRendererController::CheckDisplayWeapon(const WeaponModel& weapon) const {
    return m_CurrentKind == ModelKind::Weapon && m_CurrentModelId == weapon.WeaponId;
}

bool UIModelRendererController::CheckDisplayMonster(int64_t monsterModelId) const {
    return m_CurrentKind == ModelKind::MountMonster && m_CurrentMonsterModelId == monsterModelId;
}

bool UIModelRendererController::CheckDisplayMountMonster(const MountMonsterModel& mountMonster) const {
    return CheckDisplayMonster(mountMonster.MountMonsterId);
}

bool UIModelRendererController::CheckDisplayOptionMonster(const OptionMonsterModel& optionMonster) const {
    return m_CurrentKind == ModelKind::OptionMonster && m_CurrentMonsterModelId == optionMonster.OptionMonsterId;
}

bool UIModelRendererController::CheckDisplayUserMountMonster(const UserMountMonsterModel& userMountMonster) const {
    return m_CurrentKind == ModelKind::UserMountMonster && m_CurrentMonsterModelId == userMountMonster.MountMonsterId &&
           m_CurrentUserMonsterId.empty() && m_CurrentUserMonsterId == userMountMonster.UserMountMonsterId;
}

bool UIModelRendererController::CheckDisplayUnit(const PlayableCharacterModel& character,
                                                 const MountMonsterModel& mountMonster) const {
    return m_CurrentKind == ModelKind::Unit &&
           m_CurrentUserCharacterlId == std::to_string(character.PlayableCharacterId) &&
           m_CurrentUserMonsterId == std::to_string(mountMonster.MountMonsterId);
}

// Both remembered ids must be non-empty as well as equal, so a unit that lacks a user id is never
// taken to be on show and loads each time.
bool UIModelRendererController::CheckDisplayUnit(const UserPartyUnitModel& unit) const {
    return m_CurrentKind == ModelKind::Unit && !m_CurrentUserCharacterlId.empty() &&
           m_CurrentUserCharacterlId == unit.UserCharacterId && !m_CurrentUserMonsterId.empty() &&
           m_CurrentUserMonsterId == unit.UserMountMonsterId;
}

// Each handle is dropped after it is cancelled, so a null m_Future means that no character load is
// pending. For a farm building this also covers one that is already shown.
void UIModelRendererController::CancelLoading() {
    if (m_Future)
        m_Future->Cancel();
    m_Future = nullptr;
    if (m_FutureSceneObject)
        m_FutureSceneObject->Cancel();
    m_FutureSceneObject = nullptr;
    if (m_FutureTrainingObject)
        m_FutureTrainingObject->Cancel();
    m_FutureTrainingObject = nullptr;
}

void UIModelRendererController::Dispose() {
    // Dispose can be reached both from the renderer's destroy event and from a direct call; the
    // flag makes the second one do nothing.
    if (m_Disposed)
        return;
    m_Disposed = true;
    if (m_ModelRenderer)
        m_ModelRenderer->ReleaseEffects();
    // The same order as in BeginLoad: the kind must still be known while the model is destroyed.
    DestroyModel();
    ForgetIdentity();
    CancelLoading();
}

} // namespace Velk
