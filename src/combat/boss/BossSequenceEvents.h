#pragma once

#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// Ork's break: while the boss stands in the node arrangement the event names, its body sinks or rises along the
/// event's curve for the event's length.
class BossOrkBreakExclusiveEvent final : public AutoGenerate::BossOrkBreakExclusiveEventAutoGenerate {
public:
    void Begin() override;
    /// Ends a running offset animation, back to no offset when the event says so.
    void End() override;
    /// As the end, always back to no offset.
    void Abort() override;

private:
    VELK_REFLECT(BossOrkBreakExclusiveEvent);
    void EndOffset(bool reset) const;
};

/// Magna: every standing rock wall ignites after a wait of its own, drawn from the event's range.
class BossMagnaRockWallIgnitionExclusiveEvent final
    : public AutoGenerate::BossMagnaRockWallIgnitionExclusiveEventAutoGenerate {
public:
    void Begin() override;
    void End() override {}
    void Abort() override {}

private:
    VELK_REFLECT(BossMagnaRockWallIgnitionExclusiveEvent);
};

/// Magna: every standing rock wall explodes after a wait of its own, drawn from the event's range.
class BossMagnaRockWallExplosionExclusiveEvent final
    : public AutoGenerate::BossMagnaRockWallExplosionExclusiveEventAutoGenerate {
public:
    void Begin() override;
    void End() override {}
    void Abort() override {}

private:
    VELK_REFLECT(BossMagnaRockWallExplosionExclusiveEvent);
};

/// Magna: every standing rock wall starts its whole attack.
class BossMagnaWholeAttackExclusiveEvent final : public AutoGenerate::BossMagnaWholeAttackExclusiveEventAutoGenerate {
public:
    void Begin() override;
    void End() override {}
    void Abort() override {}

private:
    VELK_REFLECT(BossMagnaWholeAttackExclusiveEvent);
};

/// Lifts the encounter fog of the fight its character belongs to.
class ClearBossEncountFogEvent final : public AutoGenerate::ClearBossEncountFogEventAutoGenerate {
public:
    void Begin() override;
    void Abort() override { Begin(); }

private:
    VELK_REFLECT(ClearBossEncountFogEvent);
};

} // namespace Velk
