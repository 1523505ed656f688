#pragma once

namespace Velk {

class DungeonGenerateInfoData;

/// Decides when a floor's layout counts as cleared.
class DungeonControlModelBase : public Object {
public:
    explicit DungeonControlModelBase(Ptr<DungeonGenerateInfoData> info) : Info(std::move(info)) {}

    virtual void SetupFloorEvent() = 0;
    virtual void RemoveFloorEvent() = 0;
    void NotifyClearCurrentLayout() { onClearCurrentLayout(); }
    /// The user mount monster ids of the party's own mount monsters.
    static std::vector<std::string> GetCurrentMyMountMonsterId();

    Ptr<DungeonGenerateInfoData> Info;
    Action<> onClearCurrentLayout;
};

/// In dungeons: on the final floor of an auto-generated one the floor's bosses form one battle, whose victory clears
/// the layout; other floors have no such event.
class DungeonControlModel final : public DungeonControlModelBase {
public:
    using DungeonControlModelBase::DungeonControlModelBase;
    void SetupFloorEvent() override;
    void RemoveFloorEvent() override {}
    void OnFinishBossDefeatPerformance() { onClearCurrentLayout(); }
};

/// In shrines: all the shrine's enemies form one battle.
class ShrineControlModel final : public DungeonControlModelBase {
public:
    using DungeonControlModelBase::DungeonControlModelBase;
    void SetupFloorEvent() override;
    void RemoveFloorEvent() override {}
    void OnAnnihilatedEnemies() { NotifyClearCurrentLayout(); }
};

} // namespace Velk
