/*
 * Builds a player and a companion from stored master records up. The skill and companion models
 * are stored first, as the companion's parameter comes from a user record that names them by id;
 * then come the floor, the two characters, the companion's skill module and controller, and the
 * party unit that ties the pair together. Unit makes either character, with a body, two clips and
 * the sequences that play them. The companion starts out inactive, and Reserve asks the controller
 * to bring it out.
 */
#include "support/game/CompanionRig.h"

#include "actors/ai/AIData.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/DummyDead.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/companions/OptionMonsterSkillModule.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/skills/UnitOptionMonsterModule.h"
#include "actors/targeting/Targeting.h"
#include "combat/status/CharacterStatus.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "framework/visualscripting/Blackboard.h"
#include "ingame/LayerDefine.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/sequences/SequenceData.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

namespace Testing {

using namespace Velk;

CompanionRig::CompanionRig(CompanionKind kind)
    : registry(SceneObject::Create("Characters")->AddComponent<CharacterManager>()) {
    // Set before any frame runs, so that time in the rig advances by FRAME from the start.
    Clock::UseVirtualTime(FRAME);
    std::string statuses;
    // Writes one status for each step from 0 to MAX_STEP, with a comma before all but the first.
    // The cool time is 10 - step: 10 at step 0 and 6 at step 4. Doubled braces are how Format
    // writes a literal one.
    for (int32_t step = 0; step <= MAX_STEP; ++step)
        statuses += Format(R"({0}{{"SkillId": 501, "LimitBreakStep": {1}, "MaxCharge": {2}, "CoolTime": {3},
                               "VanishWaitTime": {4}}})",
                           step == 0 ? "" : ",", step, kind.maxCharge, 10 - step, kind.vanishWaitTime);
    // The skill name goes into the JSON as it stands, so it must not hold a quote or a backslash.
    Store<OptionMonsterSkillModel>(R"({"OptionMonsterSkillId": 501, "Name": ")" + kind.skillName +
                                   R"(", "AttackId": 10000000, "Range": 4,
        "NoVanishmentAttackIds": [10000001], "Statuses": [)" +
                                   statuses + "]}");
    // The skill above is stored as 501 whatever the kind says, so a kind with another skillId
    // needs a test to store that skill before it makes the rig.
    Store<OptionMonsterModel>(R"({"OptionMonsterId": 41, "Name": "SAMPLE companion", "Role": )" +
                              std::to_string(kind.role) + R"(, "OptionMonsterSkillId": )" +
                              std::to_string(kind.skillId) + R"(, "OptionMonsterAi": {"AiId": )" +
                              std::to_string(kind.aiId) + R"(, "SearchRange": 20, "BattleRange": 8}})");
    const Handle<SceneObject> floor = SceneObject::Create("Floor");
    floor->SetLayer(LayerDefine::Ground);
    // The box is 1 high and centred half a unit down, which puts its top at y = 0, the height of
    // the origin.
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    player = Unit("Player", Make<PlayerParameter>());
    companion = Unit("Companion", OptionMonsterParameter::CreateFrom(
                                      Record<UserOptionMonsterModel>(Format(
                                          R"({{"OptionMonsterId": 41, "LimitBreakStep": {0}}})", kind.limitBreakStep)),
                                      2, OptionMonsterStandType::Left, UnitColorType::Single, OpmonType::Own));
    skill = Make<OptionMonsterSkillModule>();
    companion->AttachModule(skill);
    controller = companion->GetSceneObject()->AddComponent<OptionMonsterController>();
    controller->SetStandType(OptionMonsterStandType::Left);
    const auto data = Make<AI::AIData>();
    // A role of 3 or more gets 0 here in place of the kind's own AI id, although the stored model
    // above still carries that id.
    data->Set(companion, 41, kind.role >= 3 ? 0 : kind.aiId, nullptr, Make<Nivora::VisualScripting::Blackboard>(),
              false);
    controller->Initialize(data);
    registry->Add(player);
    registry->Add(companion);
    unit = Make<PlayerUnit>(1, nullptr, player, companion, nullptr);
    registry->PlayerUnitSet()->AddUnit(unit);
    controller->SetOwnerPlayer(player, 1);
    unitModule = Make<UnitOptionMonsterModule>();
    player->AttachModule(unitModule);
    unitModule->Initialize(companion, nullptr);
    // Hidden only once all modules are attached and initialised, so that a test starts with
    // Shown() false.
    companion->GetSceneObject()->SetActive(false);
    RunFrames();
}

// The sequence player gets its body, sequences and clips before the character is initialised; keep
// that order when adding parts. Both units are built alike, so the player has the companion's
// skill sequences as well.
Handle<Character> CompanionRig::Unit(const char* name, const Ptr<CharacterParameter>& parameter) {
    const Handle<Character> character = SceneObject::Create(name)->AddComponent<Character>();
    character->InitFields();
    character->SetParameter(Make<CharacterStatus>(1000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                            parameter, nullptr);
    // The qualified call picks the transform of the Component base over a member of the same name
    // in Character.
    const Handle<AnimationPlayer> body =
        SceneObject::Create("Body", character->Component::GetTransform())->AddComponent<AnimationPlayer>();
    const auto clips = Make<AnimationSetList>();
    // The order counts, as the sequences below refer to the clips by number: idle is 0 and skill
    // is 1. Both have a length of 1, and only idle loops.
    for (const auto& [clip, loop] : {std::pair("idle", true), {"skill", false}}) {
        const auto set = Make<AnimationSet>(clip, Make<AnimationClip>(ClipData{.loop = loop, .length = 1}));
        set->SetId();
        clips->Add(set);
    }
    const auto sets = Make<SequenceSetList>();
    // The two skill actions end in the attack ids of the skill stored by the constructor, its
    // AttackId and its one entry in NoVanishmentAttackIds. A change to an id there has to be made
    // here too.
    for (const auto& [action, clip] : {std::pair("idle_001", 0), {"op_skill_10000000", 1}, {"op_skill_10000001", 1}}) {
        const auto set = Make<SequenceSet>();
        set->SetActionName(action);
        set->AddSequence(MotionSequence::CreateRuntime(clip, clip));
        sets->AddSequence(set);
    }
    character->GetSequencePlayer()->Initialize(character);
    character->GetSequencePlayer()->SetAnimationPlayer(body, nullptr);
    character->GetSequencePlayer()->SetSequence(sets, clips, nullptr);
    character->GetSequencePlayer()->Reset();
    character->Initialize();
    character->AttachDead(Make<DummyDead>());
    return character;
}

bool CompanionRig::Shown() const {
    return companion->GetSceneObject()->IsActiveSelf();
}

OptionMonsterSkillReserveResult CompanionRig::Reserve() {
    // The result is taken before the frame runs, so it tells how the reservation went and not
    // whether the companion has come out.
    const OptionMonsterSkillReserveResult result = controller->ReserveMainSkill();
    RunFrames();
    return result;
}

} // namespace Testing
