/*
 * Builds the player control parts of a character from its parameter and the database.
 * InstallController finds or adds the controller, gathers its skills, initialises it, loads its
 * assets and then connects the steering and enchant modules; AttachStep adds the step on its own.
 * Where the parameter lacks a model, the skills taken from it become null or an empty list.
 */
#include "actors/control/PlayerControlAssembly.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/ControllableAttack.h"
#include "actors/control/PlayerController.h"
#include "actors/control/Step.h"
#include "actors/players/PlayerParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

namespace {

std::vector<Ptr<PlayerStepSkillModel>> StepSkillsOf(MountType mountType) {
    std::vector<Ptr<PlayerStepSkillModel>> skills;
    // The whole step skill table is scanned and its order kept; a mount type with no entries gives
    // an empty list.
    for (const Ptr<PlayerStepSkillModel> step : Database::I().PlayerStepSkills())
        if (step->MountType == mountType)
            skills.push_back(step);
    return skills;
}

} // namespace

void PlayerControlAssembly::InstallController(Character& character, const PlayerParameter& parameter, bool walk) {
    Handle<PlayerController> controller = character.GetPlayerController();
    // An existing controller is reused rather than a second component added.
    if (!controller)
        controller = character.GetSceneObject()->AddComponent<PlayerController>();
    controller->SetEnableModuleCtrl(true);
    // The tap combo and the extreme skill are the playable character's, so a unit on foot, whose parameter names no
    // mount type, has them as well.
    const Ptr<PlayableCharacterModel> playable =
        parameter.UserCharacterModel ? parameter.UserCharacterModel->PlayableCharacter() : nullptr;
    const auto& chain = Database::I().GetPlayerTapSkills(playable ? playable->MountType : parameter.MountType);
    // Copied, because the list is moved into the controller while the database keeps its own.
    std::vector<Ptr<PlayerTapSkillModel>> taps(chain.begin(), chain.end());
    std::vector<Ptr<PlayerSkillSlotModel>> slots;
    // Empty slots are dropped and the rest close up: A, none, B becomes A, B.
    if (parameter.UserPartyUnitModel)
        for (const Ptr<PlayerSkillSlotModel>& slot : parameter.UserPartyUnitModel->PlayerSkillSlots)
            if (slot)
                slots.push_back(slot);
    const Ptr<PlayerSkillModel> longTap =
        parameter.MountMonsterModel ? parameter.MountMonsterModel->LongTapSkill() : nullptr;
    const Ptr<PlayerSkillModel> extreme = playable ? playable->ExtremeSkill() : nullptr;
    controller->Initialize(&character, std::move(taps), std::move(slots), longTap, extreme,
                           playable ? playable->ExtremeSkillReloadInterval : 0);
    controller->LoadAssets();
    // The steering control is added only if the module is already attached, so that module must be
    // in place before this call.
    if (const Ptr<ControllableAttack> steering = character.GetModule<ControllableAttack>())
        controller->AddInputModule(Make<ControllableAttackControl>(&character, steering));
    if (const Ptr<EnchantStatus> enchant = character.GetEnchantStatus())
        enchant->SetPlayerCtrl(controller);
    controller->RunOrWalk = walk ? MoveType::Walk : MoveType::Run;
}

void PlayerControlAssembly::AttachStep(Character& character, const PlayerParameter& parameter) {
    const auto step = Make<Step>();
    character.Optional().Step.Attach(step);
    // Step attacks follow the parameter's own mount type, while the tap combo prefers the playable
    // character's.
    step->InitializeStepAttack(StepSkillsOf(parameter.MountType));
}

} // namespace Velk
