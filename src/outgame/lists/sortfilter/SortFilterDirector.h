#pragma once

namespace Velk {

/// The sort and filter settings of one list, which it runs over the list's elements, and stores per list key.
class SortFilterDirector final : public Object {
public:
    /// Sets both name lists and resolves them; every named sort starts ascending.
    void SetStrategies(std::vector<std::string> /*sortStrategies*/, std::vector<std::string> /*filterStrategies*/) {
        VELK_PENDING("SortFilterDirector::SetStrategies");
    }
    /// Loads the settings stored under the key; false, with the settings unchanged, when none are stored.
    bool TrySetStrategiesFromSaveData(std::string_view /*saveName*/) {
        VELK_PENDING("SortFilterDirector::TrySetStrategiesFromSaveData");
        return false;
    }
    /// Stores the settings under the key and flushes the store.
    void Save(std::string_view /*saveName*/) { VELK_PENDING("SortFilterDirector::Save"); }
    /// Sets the direction of every sort of the current list.
    void SetOrderByDescending(bool /*isDescending*/) { VELK_PENDING("SortFilterDirector::SetOrderByDescending"); }
};

} // namespace Velk
