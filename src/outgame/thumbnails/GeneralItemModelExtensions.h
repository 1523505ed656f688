#pragma once

namespace Velk {

struct GeneralItemModel;

namespace GeneralItemModelExtensions {

inline std::string GetName(const GeneralItemModel& /*item*/) {
    VELK_PENDING("GeneralItemModelExtensions::GetName");
    return {};
}

} // namespace GeneralItemModelExtensions
} // namespace Velk
