#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

struct GeneralItemModel;

class ThumbnailViewModel : public VelkViewModel {
public:
    void Setup(const Ptr<GeneralItemModel>& /*item*/, bool /*isPossessionLabel*/ = false) {
        VELK_PENDING("ThumbnailViewModel::Setup");
    }
};

} // namespace Velk
