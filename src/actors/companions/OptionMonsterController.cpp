/*
 * Runs a companion that shows from a summon until it vanishes and has one main skill to play.
 * ReserveMainSkill stores the caller's callbacks, then Pop picks a free spot near the leader and
 * queues a command there that ends in Summon. With an AI, a reserve flag on the blackboard asks
 * for the skill; without one, PlayMainSkill starts it at once. Vanish hides the companion, reports
 * completion and starts the cool time. These steps share the flag and callbacks in the skill
 * module, so their order matters.
 */
#include "actors/companions/OptionMonsterController.h"

#include "actors/ai/AIData.h"
#include "actors/ai/AITarget.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/CharacterTransform.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/companions/OptionMonsterSkillModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/Speed.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/skills/SkillEffects.h"
#include "actors/targeting/Targeting.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/passive/IPassiveSkillStatus.h"
#include "combat/passive/PassiveSkillModule.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/visualscripting/Blackboard.h"
#include "ingame/LayerDefine.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/InGameEffectDefine.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(OptionMonsterController) {}
VELK_REGISTER(OptionMonsterHeightCanceler) {
    VELK_FIELDS(HeightNode);
}

// What stops a companion from being placed: Pop and TryWarpToPointAroundTarget cast sideways rays
// against these layers. Ground is left out and has its own mask, which GroundBelow uses to find
// the height.
const int OptionMonsterController::POP_BLOCK_LAYER_MASK = 1 << LayerDefine::Obstacles | 1 << LayerDefine::AreaWall |
                                                          1 << LayerDefine::ObstacleThroughCamera |
                                                          1 << LayerDefine::OvertakeThroughCamera;
const int OptionMonsterController::GROUND_LAYER_MASK = 1 << LayerDefine::Ground;

namespace {

constexpr int32_t AI_KIND_DIVISOR = 10000;
constexpr int SOUND_VANISH = 3020023;

// One row for each AI kind, in the order of the kinds: BaseStatusOf turns an AI id into an index
// here, so a row added or moved changes which ids are accepted and what they get.
const OptionMonsterController::OpmonStatus OPMON_BASE_STATUS[] = {
    {35, 6, 9}, {30, 5, 7}, {40, 8, 12}, {40, 8, 12}, {30, 5, 7}, {30, 7, 10},
};

// The keys of the companion's blackboard.
constexpr const char* OP_ATTACK_NO = "OP_AttackNo";
// Values are looked up by the string itself, so the spelling is part of the key: a reader must use
// exactly the same letters, here and in the keys below.
constexpr const char* OP_SKILL_RANGE = "OP_SkillRenge";
constexpr const char* OP_RESERVE_ATTACK = "OP_ReserveAttack";
constexpr const char* OP_AI_OWNER = "OP_AI_Owner";
constexpr const char* OP_AI_AI_CTRL = "OP_AI_AICtrl";
constexpr const char* OP_AI_OPMON_CTRL = "OP_AI_OpmonCtrl";
constexpr const char* OP_AI_TARGET_LIST = "OP_AI_TargetList";
constexpr const char* OP_AI_LEADER_CHARACTER = "OP_AI_LeaderCharacter";
constexpr const char* OP_AI_SEARCH_RANGE = "OP_AI_SearchRange";
constexpr const char* OP_AI_BATTLE_RANGE = "OP_AI_BattleRange";
constexpr const char* OP_FIRST_MOVE_TO_PLAYER_RANGE = "OP_FirstMoveToPlayerreRange";
constexpr const char* OP_PLAYER_RANGE = "OP_PlayerRange";
constexpr const char* OP_MOVE_TO_PLAYER_RANGE = "OP_MoveToPlayerRange";
constexpr const char* OP_IS_FINISHED_SKILL = "OP_IsFinishedSkill";

// Goes from the character through its parameter to the user's record. The companion parameter is
// held weakly and has to be pinned, so the result is null when any link is absent or already gone.
Ptr<UserOptionMonsterModel> UserRecordOf(const Character& character) {
    const Ptr<CharacterParameter> parameter = character.Parameter();
    const Ptr<OptionMonsterParameter> companion = parameter ? parameter->OptionMonsterParameter.Pin() : nullptr;
    return companion ? companion->UserOptionMonsterModel() : nullptr;
}

Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v;
}

/// The camera's forward and right on the ground plane; the world's without a camera.
std::pair<Vector3, Vector3> CameraAxes() {
    if (CameraManager::IsValid())
        if (const Handle<Camera> camera = CameraManager::I()->MainCamera()) {
            const Handle<Transform> transform = camera->GetTransform();
            return {transform->Forward(), transform->Right()};
        }
    return {Vector3::Forward(), Vector3::Right()};
}

// Starts the ray WARP_GROUND_HEIGHT_MARGIN above the point, so that ground lying a little higher
// than the point is still found. Without ground below it returns nothing, and the callers keep the
// height they had.
std::optional<Vector3> GroundBelow(const Vector3& point) {
    const auto hit = Physics::Raycast(
        Ray(point + Vector3{0, OptionMonsterController::WARP_GROUND_HEIGHT_MARGIN, 0}, Vector3::Down()), Math::INFINITE,
        {.layerMask = OptionMonsterController::GROUND_LAYER_MASK, .hitTriggers = false});
    if (!hit)
        return std::nullopt;
    return hit->point;
}

} // namespace

// The kind is the id divided by 10000, less one. Id 20001 gives 2 - 1 = 1, the second row; 9999
// gives -1 and 70000 gives 6, both outside the six rows, so the result is null. OnInitialize uses
// that null to reject an id.
const OptionMonsterController::OpmonStatus* OptionMonsterController::BaseStatusOf(int32_t aiId) {
    const int32_t kind = aiId / AI_KIND_DIVISOR - 1;
    if (kind < 0 || kind >= static_cast<int32_t>(std::size(OPMON_BASE_STATUS)))
        return nullptr;
    return &OPMON_BASE_STATUS[kind];
}

// Prefers the character being played now, so the companion follows a switch of character. The
// owner is the fallback, and the result is null when there is neither. The leader may therefore be
// a different character from m_OwnerPlayer.
Handle<Character> OptionMonsterController::Leader() const {
    if (CharacterManager::IsValid())
        if (const Handle<Character> current = CharacterManager::I()->CurrentPlayerCharacter())
            return current;
    return m_OwnerPlayer;
}

Ptr<OptionMonsterSkillModel> OptionMonsterController::MainSkillModel() const {
    const Handle<Character>& companion = Owner();
    const Ptr<UserOptionMonsterModel> user = companion ? UserRecordOf(*companion) : nullptr;
    const Ptr<OptionMonsterModel> monster = user ? user->OptionMonster() : nullptr;
    return monster ? monster->OptionMonsterSkill() : nullptr;
}

// Summon uses this to turn healers and buffers towards the leader and target it. A companion
// without a record counts as not supporting.
bool OptionMonsterController::IsSupportRole() const {
    const Handle<Character>& companion = Owner();
    const Ptr<UserOptionMonsterModel> user = companion ? UserRecordOf(*companion) : nullptr;
    const Ptr<OptionMonsterModel> monster = user ? user->OptionMonster() : nullptr;
    return monster && (monster->Role == OptionMonsterRole::Healer || monster->Role == OptionMonsterRole::Buffer);
}

// Builds the skill info first, then the AI, and fetches the skill module last. A companion without
// a skill still gets through, but m_MainSkill stays null and ReserveMainSkill then returns Failed.
void OptionMonsterController::OnInitialize() {
    const Handle<Character>& companion = Owner();
    if (!companion)
        return;
    const Ptr<UserOptionMonsterModel> user = UserRecordOf(*companion);
    const Ptr<OptionMonsterModel> monster = user ? user->OptionMonster() : nullptr;
    const Ptr<OptionMonsterSkillModel> skill = MainSkillModel();
    if (!skill)
        EngineLog::Error(Format("Companion {0} has no skill {1}: every reserve fails",
                                monster ? monster->OptionMonsterId : 0, monster ? monster->OptionMonsterSkillId : 0));
    m_MainSkillAttackID = skill ? skill->AttackId : 0;
    m_ActionInfo.clear();
    m_MainSkill = nullptr;
    // Reading user here needs no check of its own: MainSkillModel reaches the skill through the
    // same record, so a skill that exists implies a user that exists.
    if (const Ptr<OptionMonsterSkillStatusModel> status = skill ? skill->SkillStatus(user->LimitBreakStep) : nullptr) {
        m_MainSkill = Make<AI::AISkillInfo>(Ptr<ISkillModel>(status), status->MaxCharge);
        m_MainSkill->CoolTime = static_cast<float>(status->CoolTime);
        m_ActionInfo.push_back(m_MainSkill);
    }
    m_ReturnToSafe = companion->Physics()->onReturnToSafe.Subscribe(this, [this] { ReturnWarpToPlayer(); });
    const Ptr<AI::AIData>& data = Data();
    if (data && data->AiId > 0) {
        if (!BaseStatusOf(data->AiId)) {
            EngineLog::Error(Format("Companion {0} has the AI id {1} of no AI kind: it plays its skill at once",
                                    monster ? monster->OptionMonsterId : 0, data->AiId));
            // An id above 0 with no matching kind is cleared rather than kept, and SetupAI is
            // skipped for it.
            data->AiId = 0;
        } else {
            // Set before SetupAI because the search and battle range providers read it. They test
            // it at each read and answer 0 while it is null.
            m_AIParameter = monster ? Ptr<IAIParameter>(monster->OptionMonsterAi) : nullptr;
            SetupAI();
            data->TickWeight = 2;
            SetThinkingAcceleration(2);
            if (data->Blackboard)
                data->Blackboard->SetProvider<Handle<OptionMonsterController>>(
                    AI::AI_OPMON_CTRL_KEY, {this, [this] { return Handle<OptionMonsterController>(this); }});
        }
    }
    m_SkillModule = companion->GetModule<OptionMonsterSkillModule>();
}

// Writes two sorts of entry. The attack number, skill range, owner and kind ranges are values
// taken now, so later changes don't reach them; the others are providers that work out their
// answer when read, such as the reserve flag or a leader who may change.
void OptionMonsterController::SetUpBlackboard() {
    const Ptr<AI::AIData>& data = Data();
    if (!data || !data->Blackboard)
        return;
    AI::Blackboard& blackboard = *data->Blackboard;
    blackboard.Set<int32_t>(OP_ATTACK_NO, m_MainSkill ? m_MainSkill->AttackIdx : 0);
    const Ptr<OptionMonsterSkillModel> skill = MainSkillModel();
    blackboard.Set<float>(OP_SKILL_RANGE, skill ? static_cast<float>(skill->Range) : 0);
    blackboard.SetProvider<bool>(OP_RESERVE_ATTACK, {this, [this] { return IsReserveSkill(); }});
    blackboard.Set<Handle<Character>>(OP_AI_OWNER, Owner());
    blackboard.SetProvider<Handle<AI::AIController>>(OP_AI_AI_CTRL,
                                                     {this, [this] { return Handle<AI::AIController>(this); }});
    blackboard.SetProvider<Handle<OptionMonsterController>>(
        OP_AI_OPMON_CTRL, {this, [this] { return Handle<OptionMonsterController>(this); }});
    blackboard.SetProvider<Ptr<AI::AITargetList>>(OP_AI_TARGET_LIST, {this, [this] { return AITargetList; }});
    blackboard.SetProvider<Handle<Character>>(OP_AI_LEADER_CHARACTER, {this, [this] { return Leader(); }});
    blackboard.SetProvider<float>(OP_AI_SEARCH_RANGE,
                                  {this, [this] { return m_AIParameter ? m_AIParameter->GetSearchRange() : 0; }});
    blackboard.SetProvider<float>(OP_AI_BATTLE_RANGE,
                                  {this, [this] { return m_AIParameter ? m_AIParameter->GetBattleRange() : 0; }});
    // An id without a kind has no row, so the three player ranges are then not written at all.
    if (const OpmonStatus* status = BaseStatusOf(data->AiId)) {
        blackboard.Set<float>(OP_FIRST_MOVE_TO_PLAYER_RANGE, status->FirstMoveToPlayerRange);
        blackboard.Set<float>(OP_PLAYER_RANGE, status->PlayerRange);
        blackboard.Set<float>(OP_MOVE_TO_PLAYER_RANGE, status->MoveToPlayerRange);
    }
}

// Drops the subscription to the former owner before taking the new one, so that only the present
// owner's passives matter. The closing call applies the passives the owner already has, since the
// event tells only of later changes. It reaches just the skills already in m_ActionInfo, so
// OnInitialize must have filled that list. A null owner is allowed and leaves the cool times as
// they were.
void OptionMonsterController::SetOwnerPlayer(const Handle<Character>& owner, int32_t unitNo) {
    m_OwnerPlayer = owner;
    m_OwnerPlayerUnitNo = unitNo;
    m_OwnerPassive = {};
    if (owner)
        if (const Ptr<PassiveSkillModule> passive = owner->GetModule<PassiveSkillModule>())
            if (const Ptr<PassiveSkillStatus>& status = passive->Status())
                m_OwnerPassive =
                    status->OnChangedValue().Subscribe(this, &OptionMonsterController::OnOwnerPassiveSkillChanged);
    OnOwnerPassiveSkillChanged();
}

void OptionMonsterController::OnOwnerPassiveSkillChanged() {
    if (!m_OwnerPlayer)
        return;
    for (const Ptr<AI::AISkillInfo>& info : m_ActionInfo)
        info->UpdateCoolTime(*m_OwnerPlayer);
}

// Lets go of the owner and its passive event before the base class releases the rest, so a later
// change of passives no longer reaches this controller.
void OptionMonsterController::Release() {
    m_OwnerPlayer = nullptr;
    m_OwnerPassive = {};
    AIController::Release();
}

Ptr<AI::AISkillInfo> OptionMonsterController::GetMainSkill() const {
    return m_MainSkill;
}

bool OptionMonsterController::IsReserveSkill() const {
    return m_SkillModule && m_SkillModule->IsReserveSkill;
}

void OptionMonsterController::ResetMainSkillUseCount() {
    if (m_MainSkill)
        m_MainSkill->ResetUseCount();
}

// Refuses while an abnormal state locks the companion, for an attack id that no listed skill has,
// and while the skill itself is locked.
bool OptionMonsterController::CanReserveAttack(int32_t attackId) const {
    if (IsAbnormalLock())
        return false;
    const auto found = std::ranges::find_if(
        m_ActionInfo, [attackId](const Ptr<AI::AISkillInfo>& info) { return info && info->AttackIdx == attackId; });
    return found != m_ActionInfo.end() && !(*found)->IsLock();
}

// Returns Failed before anything is changed, and then neither callback is kept or called.
// Otherwise the result is Reserve when an AI is to play the skill, and Immediate when it has been
// started here.
OptionMonsterSkillReserveResult OptionMonsterController::ReserveMainSkill(Action<> onInvoke, Action<> onComplete) {
    if (!m_MainSkill || !CanReserveAttack(m_MainSkillAttackID) || !m_SkillModule || !Owner())
        return OptionMonsterSkillReserveResult::Failed;
    const Ptr<AI::AIData>& data = Data();
    const bool hasAI = data && data->HasAI();
    if (hasAI && data->Blackboard) {
        // Clears the target and the finished flag left by the previous use, so that the AI doesn't
        // begin this one with old answers.
        data->Blackboard->Set(AI::AI_TARGET_KEY, AI::TargetRef());
        data->Blackboard->Set<bool>(OP_IS_FINISHED_SKILL, false);
    }
    // Stored before the skill can start, because PlayMainSkill calls onInvokeSkill during this
    // very call.
    m_SkillModule->onInvokeSkill = std::move(onInvoke);
    m_SkillModule->onComp = std::move(onComplete);
    Pop();
    OptionMonsterSkillReserveResult result = OptionMonsterSkillReserveResult::Immediate;
    if (hasAI) {
        ReserveAttack();
        result = OptionMonsterSkillReserveResult::Reserve;
    } else {
        PlayMainSkill();
    }
    // From here CanReserveAttack refuses the skill for as long as the lock holds, which keeps a
    // second reserve from overwriting the callbacks.
    m_MainSkill->Lock();
    return result;
}

// Uses the skill module and the owner unchecked, relying on the checks in ReserveMainSkill. The
// flag is raised before Restart so that the restarted AI finds OP_RESERVE_ATTACK already true.
void OptionMonsterController::ReserveAttack() {
    m_SkillModule->IsReserveSkill = true;
    if (const Ptr<SuperArmor> armor = Owner()->GetSuperArmor())
        armor->AddSuperArmor();
    Restart();
}

// Aims at the leader and tells the caller before the attack begins. Without a leader the former
// target stays.
void OptionMonsterController::PlayMainSkill() {
    const Handle<Character>& companion = Owner();
    if (!companion)
        return;
    if (const Handle<Character> leader = Leader())
        companion->GetTargeting()->SetTarget(Handle<ITargetable>(leader));
    if (m_SkillModule)
        m_SkillModule->onInvokeSkill();
    VelkBT_Attack(m_MainSkillAttackID, 0);
}

// Ignores the attack number it is given and plays the main skill, the only attack this controller
// lists. Only the sequence index is passed on.
void OptionMonsterController::VelkBT_Attack(int32_t /*attackIdx*/, int32_t sequenceIndex) {
    AIController::VelkBT_Attack(m_MainSkillAttackID, sequenceIndex);
}

// Chooses where the companion appears but doesn't move it. Without a leader nothing is queued, and
// the companion is not summoned.
void OptionMonsterController::Pop() {
    const Handle<Character> leader = Leader();
    if (!leader)
        return;
    // A stand type of None gives 0, so the first two candidates below become the same direction.
    const float side = m_StandType == OptionMonsterStandType::Left    ? -POP_DIRECTION_FROM_PLAYER_X
                       : m_StandType == OptionMonsterStandType::Right ? POP_DIRECTION_FROM_PLAYER_X
                                                                      : 0;
    // The camera's tilt is taken out so that the candidates stay level. A camera looking straight
    // up or down leaves a zero vector, which has no direction to turn to, so the world's axes are
    // used instead.
    const Vector3 cameraForward = Flat(CameraAxes().first);
    const Quaternion toCamera = cameraForward.SqrMagnitude() > 0 ? Quaternion::LookRotation(cameraForward.Normalized())
                                                                 : Quaternion::Identity();
    const Vector3 origin = leader->Component::GetTransform()->Position();
    std::optional<Vector3> point;
    // Tries ahead on the companion's side, then straight ahead, then behind on its side, as the
    // camera sees them, and takes the first with a clear ray. Each direction is normalized, so the
    // X and Z constants set only the angle: were they equal, the first would lie 45 degrees off,
    // still POP_DISTANCE_FROM_PLAYER away.
    for (const Vector3 candidate :
         {Vector3{side, 0, POP_DIRECTION_FROM_PLAYER_Z}, Vector3{0, 0, POP_DIRECTION_FROM_PLAYER_Z},
          Vector3{side, 0, -POP_DIRECTION_FROM_PLAYER_Z}}) {
        const Vector3 direction = (toCamera * candidate).Normalized();
        const Ray ray(origin + Vector3{0, WARP_OFFSET_Y, 0}, direction);
        if (!Physics::Raycast(ray, POP_DISTANCE_FROM_PLAYER,
                              {.layerMask = POP_BLOCK_LAYER_MASK, .hitTriggers = false})) {
            point = origin + direction * POP_DISTANCE_FROM_PLAYER;
            break;
        }
    }
    // With all three ways blocked, falls back on a position behind the leader, by the leader's own
    // facing and not the camera's.
    if (!point)
        point = GetLeaderPassedPosition(leader->Component::GetTransform()->Forward() * -WARP_FORWARD_DISTANCE_PLAYER);
    if (const std::optional<Vector3> ground = GroundBelow(*point))
        point = ground;
    // Carries the unit number and stand type instead of the companion, which is looked up when the
    // command runs. The unit is the owner's, even when the leader is another character.
    leader->EnqueueCommand(Make<OptionMonsterSummonCommand>(*point, leader->Component::GetTransform()->Forward(),
                                                            m_OwnerPlayerUnitNo, m_StandType));
}

void OptionMonsterController::Summon(const Vector3& position, const Vector3& direction) {
    const Handle<Character>& companion = Owner();
    if (!companion)
        return;
    // Must be set before the scene object is activated below: WhenEnabled takes a missing onVanish
    // handler to mean that no summon is under way, and hides the companion again.
    if (m_SkillModule)
        m_SkillModule->onVanish = Action<>(this, [this] { VanishWithEffect(); });
    companion->Physics()->SetPosition(position);
    const Handle<Character> leader = Leader();
    if (IsSupportRole() && leader) {
        companion->LookDirectionImmediately(leader->GetPosition() - position, false);
        companion->GetTargeting()->SetTarget(Handle<ITargetable>(leader));
    } else {
        companion->LookDirectionImmediately(direction, false);
    }
    if (const Ptr<Velk::Speed> speed = companion->GetSpeed())
        speed->SetBaseMoveSpeed(MOVE_BASE_SPEED);
    // Told before it shows, so that the change of sequence that showing it may bring finds its skill.
    if (m_SkillModule)
        m_SkillModule->OnSummon();
    companion->GetSceneObject()->SetActive(true);
    SkillEffects::PlayAt(InGameEffectDefine::OPMON_POP_HASH, companion->Component::GetTransform()->Position());
}

// The handler on onVanish marks a summon: Summon sets it before activating the object and Vanish
// clears it. A companion without a skill module has no such mark and is hidden each time.
void OptionMonsterController::WhenEnabled() {
    // A companion shows only between a summon and a vanish.
    if (!m_SkillModule || !m_SkillModule->onVanish.Count())
        if (const Handle<Character>& companion = Owner())
            companion->GetSceneObject()->SetActive(false);
}

// The effects and resets are for a companion that is showing, but the rest also runs for a hidden
// one, so a skill reserved and never shown still reports completion and gets its cool time. The
// effect and sound come before the object is deactivated, while the companion is still in place.
void OptionMonsterController::Vanish(bool withEffect) {
    const Handle<Character>& companion = Owner();
    if (companion && companion->GetSceneObject()->IsActiveSelf()) {
        if (withEffect) {
            PlayVanishEffect();
            SoundManager::PlaySE(SOUND_VANISH, 1, 1, false, companion->Component::GetTransform());
        }
        companion->ResetEnchant();
        companion->GetSequencePlayer()->Reset();
        companion->GetSceneObject()->SetActive(false);
    }
    if (m_SkillModule) {
        m_SkillModule->IsReserveSkill = false;
        // The callback is copied and the module cleared before the call. A handler that stores new
        // callbacks doesn't have them wiped afterwards, and a nested Vanish can't run the same one
        // twice.
        const Action<> onComplete = m_SkillModule->onComp;
        m_SkillModule->onComp = nullptr;
        m_SkillModule->onInvokeSkill = nullptr;
        m_SkillModule->onVanish = nullptr;
        m_SkillModule->ResetStatus();
        onComplete();
    }
    if (m_MainSkill)
        m_MainSkill->StartRemainingTimeCountDown();
}

// Places the companion beside and ahead of the leader as the camera sees it, whichever way the
// leader faces. The scale stretches both distances, so 2 doubles them. Without a leader the result
// is the origin, and a stand type of None leaves the choice to the base class.
Vector3 OptionMonsterController::GetDefaultWarpPosition(float scale) const {
    const Handle<Character> leader = Leader();
    if (!leader)
        return Vector3::Zero();
    if (m_StandType == OptionMonsterStandType::None)
        return AIController::GetDefaultWarpPosition(scale);
    const auto [forward, right] = CameraAxes();
    const float side =
        m_StandType == OptionMonsterStandType::Left ? -WARP_RIGHT_DISTANCE_PLAYER : WARP_RIGHT_DISTANCE_PLAYER;
    return leader->Component::GetTransform()->Position() + right * (side * scale) +
           Flat(forward) * (WARP_FORWARD_DISTANCE_PLAYER * scale);
}

void OptionMonsterController::LookToTarget() {
    const Handle<Character>& companion = Owner();
    if (!companion)
        return;
    if (const Handle<Transform> target = companion->GetTargeting()->TargetTransform())
        companion->LookDirectionImmediately(target->Position() - companion->GetPosition(), false);
}

bool OptionMonsterController::HasTargetCharacter() const {
    const Handle<Character>& companion = Owner();
    return companion && companion->GetTargeting()->TargetCharacter();
}

// Moves the companion to its own side of the target, no farther off than the skill's range. With a
// range of 5, a companion 12 away lands 5 from the target, and one 3 away with a clear way keeps
// its 3. Without a target it returns false, having played no effect and moved nothing.
bool OptionMonsterController::TryWarpToPointAroundTarget() {
    const Handle<Character>& companion = Owner();
    const Ptr<Targeting> targeting = companion ? companion->GetTargeting() : nullptr;
    if (!targeting || !targeting->HasTarget())
        return false;
    PlayWarpEffect();
    const Ptr<OptionMonsterSkillModel> skill = MainSkillModel();
    const float range = skill ? static_cast<float>(skill->Range) : 0;
    const Vector3 target = targeting->TargetPoint();
    const Vector3 origin = target + Vector3{0, WARP_OFFSET_Y, 0};
    Vector3 offset = Flat(companion->Component::GetTransform()->Position() - origin);
    if (offset.Magnitude() > range)
        offset = offset.Normalized() * range;
    // A companion right above or below the target, or a range of 0, leaves no direction to cast
    // in: the ray is skipped and the target's own point is used. Otherwise an obstacle sets the
    // distance, so one 2 from the target turns an offset of 5 into 2.
    if (offset.SqrMagnitude() > 0)
        if (const auto hit =
                Physics::Raycast(Ray(origin, offset), range, {.layerMask = POP_BLOCK_LAYER_MASK, .hitTriggers = false}))
            offset = offset.Normalized() * hit->distance;
    Vector3 position = target + offset;
    if (const std::optional<Vector3> ground = GroundBelow(position))
        position = *ground;
    companion->Physics()->SetPosition(position);
    companion->LookDirectionImmediately(target - position, false);
    // Played a second time, so that the effect shows at the arrival as well as at the departure.
    PlayWarpEffect();
    return true;
}

// A disabled companion's skill info stands still. Without any companion the info is still
// advanced.
void OptionMonsterController::Tick() {
    const Handle<Character>& companion = Owner();
    if (companion && !companion->IsEnabled())
        return;
    TickSkillInfo(static_cast<float>(Clock::DeltaTime()));
}

// The handler, the summon and the preview's height.

OptionMonsterControllerHandler::OptionMonsterControllerHandler(Handle<OptionMonsterController> controller)
    : m_Controller(std::move(controller)) {
    const Handle<Character>& companion = m_Controller ? m_Controller->Owner() : Handle<Character>();
    // Read once, at construction, so the id stays the same even after the controller is gone; it
    // is 0 if there was no companion then.
    UniqueId = companion ? companion->UniqueId() : 0;
}

void OptionMonsterControllerHandler::Tick() {
    if (m_Controller)
        m_Controller->Tick();
}

// Ignores the character it runs on and searches the units for the number, so a companion replaced
// or removed since Pop is handled as things stand now. A stand type of None summons nobody.
void OptionMonsterSummonCommand::Execute(Character& /*character*/) {
    if (m_StandType == OptionMonsterStandType::None || !CharacterManager::IsValid())
        return;
    for (const Ptr<PlayerUnit>& unit : CharacterManager::I()->PlayerUnitSet()->Units()) {
        if (!unit || unit->PartyUnitNo != m_UnitNo)
            continue;
        const Handle<Character> companion = unit->GetOptionMonster(m_StandType);
        if (!companion)
            continue;
        if (const Handle<OptionMonsterController> controller = companion->GetComponent<OptionMonsterController>())
            controller->Summon(m_Position, m_Direction);
    }
}

void OptionMonsterHeightCanceler::WhenStarted() {
    m_BasePosition = GetTransform()->LocalPosition();
    m_MinHeight = INITIAL_MIN_HEIGHT;
}

// Lowers the model by the lowest height its node has reached so far. If that is 0.5 and the
// vertical scale is 2, the model sits 1 below its base position. The minimum only ever falls, so
// the up and down movement above it stays visible, and counting from m_BasePosition each time
// keeps the shift from adding up.
void OptionMonsterHeightCanceler::AfterFrameStep() {
    // A model without a height node has no hovering to cancel: it stays where it was put.
    if (!HeightNode)
        return;
    m_MinHeight = std::min(m_MinHeight, HeightNode->LocalPosition().y);
    const Vector3 scale = GetTransform()->LocalScale();
    GetTransform()->SetLocalPosition(m_BasePosition - Vector3{0, m_MinHeight * scale.y, 0});
}

} // namespace Velk
