#pragma once

#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

#define VELK_WINDOW_EVENT(Name)                                                                                        \
    class Name##Event final : public AutoGenerate::Name##EventAutoGenerate {                                           \
    public:                                                                                                            \
        void Begin() override;                                                                                         \
        void End() override;                                                                                           \
        void Abort() override {                                                                                        \
            End();                                                                                                     \
        }                                                                                                              \
                                                                                                                       \
    private:                                                                                                           \
        VELK_REFLECT(Name##Event);                                                                                     \
    };

#define VELK_INSTANT_EVENT(Name)                                                                                       \
    class Name##Event final : public AutoGenerate::Name##EventAutoGenerate {                                           \
    public:                                                                                                            \
        void Initalize() override;                                                                                     \
        void Begin() override;                                                                                         \
                                                                                                                       \
    private:                                                                                                           \
        VELK_REFLECT(Name##Event);                                                                                     \
    };

/// Which attacks blow or stagger the character: only a boss's, or none.
VELK_WINDOW_EVENT(DisableBlow)
VELK_WINDOW_EVENT(DisableStagger)
VELK_WINDOW_EVENT(DisableKnockBack)
/// Switches off the region guard of a node.
VELK_WINDOW_EVENT(DisableRegionGuardSetting)
/// Holds the look direction, and ends facing forward.
VELK_WINDOW_EVENT(DisableLook)
VELK_WINDOW_EVENT(GravityOff)
VELK_WINDOW_EVENT(DisableReceivePushBack)
VELK_WINDOW_EVENT(PushbackFlag)
/// The sequence's one bit of invincibility: overlapping windows share it.
VELK_WINDOW_EVENT(Invincible)
/// A count: overlapping windows nest.
VELK_WINDOW_EVENT(SuperArmor)
/// Hides the character, and with IsIgnoreCharacterHit lets others pass through it.
VELK_WINDOW_EVENT(Invisible)

/// Whether others may look at the character; lasts until another such event.
VELK_INSTANT_EVENT(DisableAttackedLookAt)
/// Whether break damage is taken.
VELK_INSTANT_EVENT(SetActiveBreakModule)
VELK_INSTANT_EVENT(SetActiveWeakPointModule)
/// The enemy leaves the field.
VELK_INSTANT_EVENT(Erase)
/// Hides the characters held restrained.
VELK_INSTANT_EVENT(InvisibleRestraintCharacter)
/// Blows the held characters away and releases them.
VELK_INSTANT_EVENT(EndToRestraint)

#undef VELK_WINDOW_EVENT
#undef VELK_INSTANT_EVENT

} // namespace Velk
