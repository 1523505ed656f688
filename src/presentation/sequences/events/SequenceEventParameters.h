#pragma once

#include "data/GameEnums.h"
#include "engine/math/Color.h"
#include "framework/core/AnimationValues.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/animation/MotionKey.h"
#include "presentation/sequences/SequenceEvent.h"
#include "presentation/sound/MountMonsterVoice.h"
#include "presentation/sound/VoiceDef.h"

#include "combat/attack/AttackData.h"

namespace Velk {

class FollowCameraParameterSetting;

VELK_ENUM(ShaderPropertyFloatType, None = 0, BlendValue = 1);
VELK_ENUM(ShaderPropertyColorType, None = 0, AdjustColor = 1);
/// How a target shot chooses its targets.
VELK_ENUM(TargetShotTargetType, CurrentTarget = 0, RandomInRange = 1, AllInRange = 2);
/// The direction that a guard faces, of its node.
VELK_ENUM(GuardRotationType, Forward = 0, Back = 1, Right = 2, Left = 3, Up = 4, Down = 5);
/// The direction of a hit: along the attacker's forward, or away from the volume's centre.
VELK_ENUM(AttackVectorType, Straight = 0, Center = 1);

/// Effect names by element: two parallel lists.
struct ElementEffectsStruct {
    static constexpr int ELEMENT_COUNT = 7;

    /// The latest entry of the element, else the default.
    const std::string& GetEffectName(ElementalType type, const std::string& defaultEffectName) const;
    /// A slot per element holding the default hash, overwritten from the last entry to the first by each entry's
    /// hash other than 0; empty when there are no entries.
    std::vector<int> GetEffectElementHashs(int defaultHash) const;
    bool IsEmpty() const { return elementalTypes.empty(); }

    std::vector<ElementalType> elementalTypes;
    std::vector<std::string> effectNames;
};

/// Ids by element: two parallel lists.
struct ElementIdsStruct {
    /// The latest entry of the element; -1 when there is none.
    int GetId(ElementalType type) const;
    bool IsEmpty() const { return elementalTypes.empty(); }

    std::vector<ElementalType> elementalTypes;
    std::vector<int> ids;
};

} // namespace Velk

/// The parameter classes of the sequence event types, made from one table: each holds only the serialised fields of
/// its type with their defaults and a property for each. The event classes derive from them.
namespace Velk::AutoGenerate {

#define VELK_EVENT(Name)                                                                                               \
    class Name##EventAutoGenerate : public SequenceEvent {                                                             \
        VELK_REFLECT(Name##EventAutoGenerate);

#define VELK_PARAM(Name, Type, Member, Default)                                                                        \
public:                                                                                                                \
    const Type& Member() const {                                                                                       \
        return m_##Member;                                                                                             \
    }                                                                                                                  \
    void Set##Member(const Type& value) {                                                                              \
        m_##Member = value;                                                                                            \
    }                                                                                                                  \
                                                                                                                       \
protected:                                                                                                             \
    Type m_##Member = Default;

#define VELK_ALIAS(Name, Alias, Type)                                                                                  \
public:                                                                                                                \
    using Alias = Type;

#define VELK_EVENT_END(Name)                                                                                           \
    }                                                                                                                  \
    ;

#include "presentation/sequences/events/SequenceEventParameters.inc"

#undef VELK_EVENT
#undef VELK_PARAM
#undef VELK_ALIAS
#undef VELK_EVENT_END

} // namespace Velk::AutoGenerate
