#pragma once

#include "actors/ai/DirectionType.h"
#include "engine/physics/Physics.h"
#include "framework/visualscripting/Blackboard.h"

namespace Velk {
class Character;
struct IAIParameter;
} // namespace Velk

namespace Velk::AI {

class AIController;
class AIData;

/// How an AI sees its target: distance, direction, view cones and personal space, and the ray checks that its
/// tree's nodes share.
class ViewInfo final : public Object {
public:
    static constexpr int32_t THROUGH_WALL_LAYER = 268435456;
    static constexpr int32_t WALL_LAYER = 17319936;
    static constexpr float TARGET_MAG_COLLIDER_ERROR = 0.5f;
    static constexpr int32_t MAX_HITS = 8;

    /// One shared ray check: cast on each full update of the view, into a buffer that is made once.
    class RayInfo final : public Object {
    public:
        RayInfo(const Handle<Character>& origin, const Vector3& offset, float range, int32_t layerMask,
                DirectionType type);

        void Calculation(const Handle<Transform>& target, const AIController* ctrl, bool force);
        bool IsHit() const { return m_HitCount > 0; }
        /// A hit of the latest cast within `len`, on a layer outside `ignoreLayerMask` (0 ignores none).
        bool IsHit(float len, int32_t ignoreLayerMask) const;
        std::span<const Engine::RaycastHit> Hits() const { return {m_ResultHit.data(), std::size_t(m_HitCount)}; }
        bool TryGetRayHit(std::span<const Engine::RaycastHit>& hits) const;
        /// The nearest hit; ties go to the later one. True when `distance` reaches it.
        bool TryGetShortestRayHit(float distance, Engine::RaycastHit& hit) const;
        void SetRange(float range);
        /// Forgets the last cast, as a new ray has none.
        void Clear();
        const Handle<Character>& Origin() const { return m_Origin; }
        bool IsValidDirectionType() const { return Type != DirectionType::None; }
        int32_t HitCount() const { return m_HitCount; }
        const Vector3& Direction() const { return m_Direction; }

        int32_t LayerMask = 0;
        float Range = 0;
        DirectionType Type = DirectionType::None;

    private:
        // What every cast reads, with the settings above, ahead of the hits it writes.
        int32_t m_HitCount = 0;
        bool m_DirtyFlag = true;
        Vector3 m_RayOffset;
        Vector3 m_Direction;
        Handle<Character> m_Origin;
        Ray m_Ray;
        std::array<Engine::RaycastHit, MAX_HITS> m_ResultHit{};
    };

    ViewInfo(const Ptr<AIData>& data, const Ptr<IAIParameter>& param);

    Ptr<RayInfo> RegisterRayCheck(float range, const Vector3& offset, int32_t layerMask, DirectionType type);
    /// For the owner's next life: when its AI record and size are those this view was made for, the view starts as
    /// a new one would and keeps the rays registered with it; otherwise it is left as it was and the answer is false.
    bool Renew(const Ptr<AIData>& data, const Ptr<IAIParameter>& param);
    /// The rays as they stand once the tree's nodes are made, which Renew goes back to: rays registered later go,
    /// ranges widened later narrow again.
    void MarkPrepared();
    void Update(bool isForce);
    /// An unforced update by the holder of the view's own data, with that data's actor, running: neither is looked up
    /// through its lifeline.
    void Update(const AIData& data, const Character& owner);
    bool IsTargetWallByView(int32_t ignoreLayerMask) const;
    bool IsTargetWall(int32_t ignoreLayerMask) const;
    bool IsFrontWall(int32_t ignoreLayerMask) const;
    bool IsDistanceFrontWall(float distance, int32_t ignoreLayerMask) const;
    bool IsThroughWall() const;
    bool TryGetShortestWall(float distance, Engine::RaycastHit& hit) const;

    float MyRadius() const { return m_CharacterControllerRadius; }
    float TargetMagnitude() const { return m_TargetMagnitude; }
    float TargetSqrMagnitude() const { return m_TargetSqrMagnitude; }
    const Vector3& TargetDistance() const { return m_TargetDistance; }
    bool IsTargetInPersonalSpace() const { return m_IsTargetInPersonalSpace; }
    bool IsTargetInNarrowView() const { return m_IsTargetInNarrowView; }
    bool IsTargetInView() const { return m_IsTargetInView; }
    bool IsTargetInWideView() const { return m_IsTargetInWideView; }
    float NarrowView() const { return m_NarrowView; }
    float LimitedView() const { return m_LimitedView; }
    float WideView() const { return m_WideView; }
    const std::vector<Ptr<RayInfo>>& RayList() const { return m_RayList; }

private:
    /// Counts an unforced update off, or starts the count again for a full one.
    bool CountsOff(bool isForce);
    /// The full update, of the view's data and its actor.
    void Refresh(const AIData* data, const Character* owner);

    Weak<AIData> m_Data;
    Ptr<IAIParameter> m_Param;
    int32_t m_UpdateCount = 0;
    float m_BattleRangeSqrMagnitude = 0;
    float m_PersonalSpaceSqrMagnitude = 0;
    float m_NarrowView = 0;
    float m_LimitedView = 0;
    float m_WideView = 0;
    /// Where the blackboard holds the target, found on the first full update.
    Nivora::VisualScripting::BlackboardSlot m_TargetSlot;
    Ptr<RayInfo> m_RayTargetInfo;
    Vector3 m_TargetDistance;
    float m_TargetMagnitude = std::numeric_limits<float>::max();
    float m_TargetSqrMagnitude = std::numeric_limits<float>::max();
    Ptr<RayInfo> m_RayFrontInfo;
    Vector3 m_RayDefaultOffset;
    float m_CharacterControllerRadius = 0;
    std::vector<Ptr<RayInfo>> m_RayList;
    std::vector<float> m_PreparedRanges;
    bool m_IsPrepared = false;
    bool m_IsTargetInPersonalSpace = false;
    bool m_IsTargetInNarrowView = false;
    bool m_IsTargetInView = false;
    bool m_IsTargetInWideView = false;
};

} // namespace Velk::AI
