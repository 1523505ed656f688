#pragma once

namespace Velk {

/// How a hit throws or shakes the character it hits.
enum class DamageReactionType : int32_t {
    None = 0,
    ShrinkSmall = 1,
    ShrinkBig = 2,
    Blow = 3,
    BlowUp = 4
};

/// What an attack volume deals: its rates, its reaction and its effects.
class AttackData : public Object {
public:
    DamageReactionType damageReactionType = DamageReactionType::None;
};

} // namespace Velk
