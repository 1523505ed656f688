#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

struct DropItemModel;
struct GeneralItemModel;
struct ItemGetInfo;

/// Turns what a defeated or broken enemy drops into what the quest remembers and the player sees: coins at the
/// enemy for money, an item-get notice with the owned count for anything else.
class EnemyDropController final : public Object {
public:
    static constexpr int32_t GET_MONEY_SOUND_ID = 3010001;
    /// The two monsters whose money falls as the other coin effect.
    static constexpr std::array<int32_t, 2> SPECIAL_GOLD_MONSTER_IDS = {201000110, 201000120};

    /// With the presentation at the enemy's position.
    void RunDrop(const Ptr<DropItemModel>& dropItemModel, const Vector3& startPosition, bool isBreakDrop,
                 int32_t monsterId);
    /// When the enemy's character is gone: no effect at a position.
    void AddDrop(const Ptr<DropItemModel>& dropItemModel, bool isBreakDrop);
    /// How many such items the player will own.
    static int32_t GetTotalItemCount(const GeneralItemModel& itemModel);
    void PlayEffect(const std::vector<ItemGetInfo>& infos, const Vector3& startPosition, bool isNormalDrop);
    void ShowItemGetView(const ItemGetInfo& info);
    void PlayGetMoneyEffect(const Vector3& startPosition, bool isNormalDrop);
    void PlayGetItemWithMessage(const ItemGetInfo& info);

private:
    static void EnterIntoQuest(const DropItemModel& dropItemModel, bool isBreakDrop);
};

} // namespace Velk
