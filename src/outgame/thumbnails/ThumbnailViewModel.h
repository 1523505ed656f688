#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

struct GeneralItemModel;
struct QuestRewardInfo;
struct UserMountMonsterModel;

class ThumbnailViewModel : public VelkViewModel {
public:
    void Setup(const Ptr<GeneralItemModel>& /*item*/, bool /*isPossessionLabel*/ = false) {
        VELK_PENDING("ThumbnailViewModel::Setup");
    }
    /// With the extra text under the picture.
    void Setup(const Ptr<UserMountMonsterModel>& /*userMountMonster*/, const std::string& /*additionalText*/) {
        VELK_PENDING("ThumbnailViewModel::Setup(UserMountMonsterModel)");
    }
    /// With the first-clear, boss-drop and bonus badges of the entry.
    void Setup(const Ptr<QuestRewardInfo>& /*reward*/) { VELK_PENDING("ThumbnailViewModel::Setup(QuestRewardInfo)"); }
};

} // namespace Velk
