#pragma once

namespace Velk {

class Character;

/// A chained description of a boss battle: made for a boss, prepared, then started.
class BossBattle : public Object {
public:
    enum class EncountDirectionType : int32_t {
        None = 0,
        FieldBoss = 1,
        DungeonBoss = 2,
        SuddenPop = 3
    };

    static Ptr<BossBattle> Create(const Handle<Character>& /*boss*/) {
        VELK_PENDING("BossBattle::Create");
        return Make<BossBattle>();
    }
    /// A battle against every one of these bosses.
    static Ptr<BossBattle> Create(const std::vector<Handle<Character>>& /*bosses*/) {
        VELK_PENDING("BossBattle::Create");
        return Make<BossBattle>();
    }
    Ptr<BossBattle> SetEncountDirectionType(EncountDirectionType /*type*/) {
        VELK_PENDING("BossBattle::SetEncountDirectionType");
        return this;
    }
    /// Plays the encounter direction even where it would be skipped.
    Ptr<BossBattle> ForceEncountDirection() {
        VELK_PENDING("BossBattle::ForceEncountDirection");
        return this;
    }
    void Start() { VELK_PENDING("BossBattle::Start"); }
};

} // namespace Velk
