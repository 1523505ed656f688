#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/RecordsFwd.h"

namespace Velk {

/// The plate of one emblem: its image and text, or the empty plate.
class EmblemViewModel final : public VelkViewModel {
public:
    /// Shows the emblem, or the empty plate for none.
    void Setup(const Ptr<EmblemModel>& /*emblem*/) { VELK_PENDING("EmblemViewModel::Setup"); }
};

} // namespace Velk
