#pragma once

#include "actors/ai/AIController.h"
#include "actors/ai/AISkillInfo.h"
#include "actors/character/CharacterCommands.h"
#include "data/party/PartyEnums.h"

namespace Velk {

class OptionMonsterSkillModule;
struct OptionMonsterSkillModel;

VELK_ENUM(OptionMonsterSkillReserveResult, Reserve = 0, Immediate = 1, Failed = 2);

/// The AI controller of a companion monster, on the companion's scene object. The companion stays hidden until its
/// main skill is reserved: it then comes out beside the leader, performs the skill (steered by its tree, or at once
/// for healers and buffers) and vanishes, after which the skill's cool time runs.
class OptionMonsterController : public AI::AIController {
public:
    static constexpr float POP_DIRECTION_FROM_PLAYER_X = 2;
    static constexpr float POP_DIRECTION_FROM_PLAYER_Z = 1;
    static constexpr float POP_DISTANCE_FROM_PLAYER = 3.5f;
    static constexpr float WARP_RIGHT_DISTANCE_PLAYER = 3;
    static constexpr float WARP_FORWARD_DISTANCE_PLAYER = 6;
    static constexpr float WARP_OFFSET_Y = 2;
    static constexpr float WARP_GROUND_HEIGHT_MARGIN = 2;
    static constexpr float MOVE_BASE_SPEED = 1.5f;
    /// Walls, area walls, the geometry the camera sees through and that it overtakes, as a layer mask.
    static const int POP_BLOCK_LAYER_MASK;
    static const int GROUND_LAYER_MASK;

    /// The three values of a companion's AI kind (its AI id divided by 10000) that its tree reads.
    struct OpmonStatus {
        float FirstMoveToPlayerRange = 0;
        float PlayerRange = 0;
        float MoveToPlayerRange = 0;
    };
    /// None for an AI id whose kind is not 1 to 6.
    static const OpmonStatus* BaseStatusOf(int32_t aiId);

    Handle<Character> Leader() const override;
    void OnInitialize() override;
    void SetUpBlackboard() override;
    void Release() override;
    Vector3 GetDefaultWarpPosition(float scale) const override;
    Vector3 GetPlayerRelativePosition() const override { return GetDefaultWarpPosition(1); }
    /// Always the main skill, whatever the tree names; with its sequence index.
    void VelkBT_Attack(int32_t attackIdx, int32_t sequenceIndex) override;

    /// The unit that takes the companion owns it from now on; its passive skills set the skill's cool time.
    void SetOwnerPlayer(const Handle<Character>& owner, int32_t unitNo);
    const Handle<Character>& OwnerPlayer() const { return m_OwnerPlayer; }
    int32_t OwnerPlayerUnitNo() const { return m_OwnerPlayerUnitNo; }
    void SetStandType(OptionMonsterStandType standType) { m_StandType = standType; }
    OptionMonsterStandType StandType() const { return m_StandType; }

    /// Brings the companion out to use its main skill: `Reserve` when its tree will start it, `Immediate` when it
    /// started at once, `Failed` when the skill is locked or forbidden.
    OptionMonsterSkillReserveResult ReserveMainSkill(Action<> onInvoke, Action<> onComplete);
    OptionMonsterSkillReserveResult ReserveMainSkill() { return ReserveMainSkill(nullptr, nullptr); }
    bool CanReserveAttack(int32_t attackId) const;
    /// The main skill's use state; none before it is set up or when its skill is missing.
    Ptr<AI::AISkillInfo> GetMainSkill() const;
    bool IsReserveSkill() const;
    int32_t MainSkillAttackId() const { return m_MainSkillAttackID; }
    /// Counts the main skill as never used, as a revive does.
    void ResetMainSkillUseCount();

    /// Places the companion at the spot and shows it; called through the summon command queued on the leader.
    void Summon(const Vector3& position, const Vector3& direction);
    void Vanish(bool withEffect);
    void Vanish() { Vanish(false); }
    void VanishWithEffect() { Vanish(true); }
    /// Places the companion back beside the leader.
    void WarpToPlayer() { ReturnWarpToPlayer(); }

    // For the companion's tree nodes.
    void LookToTarget();
    bool HasTargetCharacter() const;
    /// Warps next to the target, as near the companion's side as the skill's range and the walls allow.
    bool TryWarpToPointAroundTarget();

    /// The frame of the character registry: the skill's cool time.
    void Tick();

private:
    VELK_REFLECT(OptionMonsterController);

    /// Leaves the skill to the tree: it reads the reservation, and the companion keeps its footing meanwhile.
    void ReserveAttack();
    void PlayMainSkill();
    void Pop();
    Ptr<OptionMonsterSkillModel> MainSkillModel() const;
    bool IsSupportRole() const;
    void OnOwnerPassiveSkillChanged();

    OptionMonsterStandType m_StandType = OptionMonsterStandType::None;
    Handle<Character> m_OwnerPlayer;
    int32_t m_OwnerPlayerUnitNo = 0;
    int32_t m_MainSkillAttackID = 0;
    Ptr<OptionMonsterSkillModule> m_SkillModule;
    Ptr<AI::AISkillInfo> m_MainSkill;
    Subscription m_OwnerPassive;
    Subscription m_ReturnToSafe;

    void WhenEnabled() override;
};

/// What the character registry ticks for each companion.
class OptionMonsterControllerHandler final : public Object {
public:
    explicit OptionMonsterControllerHandler(Handle<OptionMonsterController> controller);
    void Tick();
    const Handle<OptionMonsterController>& Controller() const { return m_Controller; }

    int32_t UniqueId = 0;

private:
    Handle<OptionMonsterController> m_Controller;
};

/// Queued on the leader: summons the companions of that side of every unit of that number.
class OptionMonsterSummonCommand final : public CharacterCommand {
public:
    OptionMonsterSummonCommand(const Vector3& position, const Vector3& direction, int32_t unitNo,
                               OptionMonsterStandType standType)
        : m_Position(position), m_Direction(direction), m_UnitNo(unitNo), m_StandType(standType) {}
    void Execute(Character& character) override;

    Vector3 m_Position;
    Vector3 m_Direction;
    int32_t m_UnitNo;
    OptionMonsterStandType m_StandType;
};

/// Shows a floating companion standing at its place in the model previews of the screens: after every frame it lowers
/// the model by the lowest height its height node has reached.
class OptionMonsterHeightCanceler final : public Component {
public:
    static constexpr float INITIAL_MIN_HEIGHT = 10;
    /// The node whose local height is cancelled.
    Handle<Transform> HeightNode;

private:
    VELK_REFLECT(OptionMonsterHeightCanceler);
    void WhenStarted() override;
    void AfterFrameStep() override;

    Vector3 m_BasePosition;
    float m_MinHeight = INITIAL_MIN_HEIGHT;
};

} // namespace Velk
