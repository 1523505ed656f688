#pragma once

#include "outgame/lists/selection/SettableThumbnailViewModel.h"

namespace Velk {
struct PassiveSkillDetailPopSceneParam;
}

// How a change screen's detail popups page through its list as shown, and how the list follows the page the player
// closed the popup on.

namespace Velk::UnitChangeDetailPaging {

/// The infos of the shown elements that hold a record, in the shown order.
template <class TElement>
auto ShownInfos(const std::vector<Ptr<SettableThumbnailViewModel>>& shown) {
    std::vector<Ptr<typename std::remove_cvref_t<decltype(*std::declval<TElement>().Info())>>> infos;
    for (const Ptr<SettableThumbnailViewModel>& slot : shown)
        if (const auto element = slot ? slot->GetModel().As<TElement>() : nullptr; element && element->Info())
            infos.push_back(element->Info());
    return infos;
}

/// Gives the popup the shown list and the opened record's place in it; a record that is not shown keeps the popup
/// on that record alone.
template <class TElement, class TDetail, class IdOfInfo, class IdOfRequested>
void FillPages(TDetail& detail, const std::vector<Ptr<SettableThumbnailViewModel>>& shown, IdOfInfo idOfInfo,
               IdOfRequested idOfRequested) {
    const auto requested = detail.Info();
    if (!requested)
        return;
    const std::string id = idOfRequested(requested);
    const auto infos = ShownInfos<TElement>(shown);
    for (size_t place = 0; place < infos.size(); ++place)
        if (!id.empty() && idOfInfo(*infos[place]) == id) {
            using Entry = typename decltype(detail.infoList)::value_type::value_type;
            std::vector<Entry> entries(infos.begin(), infos.end());
            detail.infoList = std::move(entries);
            detail.initialIndex = static_cast<int32_t>(place);
            return;
        }
}

/// FillPages for a popup that is asked for a detail which the infos serve as; `idOf` names an info's record.
template <class TElement, class TDetail, class TInfo>
void FillDetailPages(TDetail& detail, const std::vector<Ptr<SettableThumbnailViewModel>>& shown,
                     std::string (*idOf)(const TInfo&)) {
    FillPages<TElement>(detail, shown, idOf, [idOf](const auto& requested) {
        const auto* info = dynamic_cast<const TInfo*>(requested.Get());
        return info ? idOf(*info) : std::string();
    });
}

/// The record of a detail's entry, as the popup reports it or as the detail it serves as; empty for anything else.
template <class TInfo, class TDetail>
std::string ReportedId(const Value& value, std::string (*idOf)(const TInfo&)) {
    if (value.Is<Ptr<TInfo>>())
        return idOf(*value.As<Ptr<TInfo>>());
    if (value.Is<Ptr<TDetail>>())
        if (const auto* info = dynamic_cast<const TInfo*>(value.As<Ptr<TDetail>>().Get()))
            return idOf(*info);
    return {};
}

/// Selects the shown element of that record; nothing when none is shown.
template <class TElement, class TList, class IdOfInfo>
void SelectShown(TList& list, const std::vector<Ptr<SettableThumbnailViewModel>>& shown, std::string_view id,
                 IdOfInfo idOfInfo) {
    if (id.empty())
        return;
    for (const Ptr<SettableThumbnailViewModel>& slot : shown)
        if (const auto element = slot ? slot->GetModel().As<TElement>() : nullptr;
            element && element->Info() && idOfInfo(*element->Info()) == id) {
            list.SelectInfo(element);
            return;
        }
}

/// SelectShown for the record that a detail popup reports on closing, as ReportedId reads it.
template <class TElement, class TDetail, class TList, class TInfo>
void SelectReported(TList& list, const std::vector<Ptr<SettableThumbnailViewModel>>& shown, const Value& value,
                    std::string (*idOf)(const TInfo&)) {
    SelectShown<TElement>(list, shown, ReportedId<TInfo, TDetail>(value, idOf), idOf);
}

/// The ability detail's parameter for a set of abilities that a panel asks for; none for anything else.
Ptr<PassiveSkillDetailPopSceneParam> PassiveSkillPopParam(const Value& value);

} // namespace Velk::UnitChangeDetailPaging
