#pragma once

#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// Sets an enemy's special stagger gauge for the length of the event.
class SpecialStaggerEvent final : public AutoGenerate::SpecialStaggerEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(SpecialStaggerEvent);
};

/// Marks a span in which a received attack stuns; it acts on nothing of its own.
class StunDamageOnAttackReceiveEvent final : public AutoGenerate::StunDamageOnAttackReceiveEventAutoGenerate {
private:
    VELK_REFLECT(StunDamageOnAttackReceiveEvent);
};

/// Guards a cone around a node of the character for the length of the event.
class GuardElementEvent final : public AutoGenerate::GuardElementEventAutoGenerate {
public:
    void Initalize() override;
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(GuardElementEvent);
};

/// Arms a reserved guard for the next hit, and answers a guarded hit with a counter-attack.
class EnemyPowerReservedGuardExclusiveEvent final
    : public AutoGenerate::EnemyPowerReservedGuardExclusiveEventAutoGenerate {
public:
    struct ObjectName {
        static constexpr const char* Callback = "ChangeSequenceOnReceiveAttackEvent.Callback";
    };

    void Initalize() override;
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(EnemyPowerReservedGuardExclusiveEvent);
    void RemoveCounter();
};

/// Shows a weak-point marker on a node for the length of the event.
class WeakPointEvent final : public AutoGenerate::WeakPointEventAutoGenerate {
public:
    static constexpr const char* WeakPointObj = "WeakPointEvent.WeakPointObj";

    void Initalize() override;
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(WeakPointEvent);
    std::string m_ValueName;
};

} // namespace Velk
