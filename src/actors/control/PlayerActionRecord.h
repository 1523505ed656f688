#pragma once

namespace Velk {

/// What the party did in a quest: the largest damage dealt, and per unit the SP used and the full skill chains.
class PlayerActionRecord final : public Object {
public:
    struct UnitRecord {
        int32_t ConsumedSp = 0;
        int32_t FullSkillChainCount = 0;
    };

    int32_t MaxDamage() const {
        VELK_PENDING("PlayerActionRecord::MaxDamage");
        return 0;
    }
    /// Unit 0 to 2 of the party.
    UnitRecord GetUnitRecord(int32_t /*index*/) const {
        VELK_PENDING("PlayerActionRecord::GetUnitRecord");
        return {};
    }
    void Reset() { VELK_PENDING("PlayerActionRecord::Reset"); }
    void Clear() { VELK_PENDING("PlayerActionRecord::Clear"); }
};

} // namespace Velk
