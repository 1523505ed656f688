/*
 * Loads, edits and saves the sort conditions of list screens: a single one for SortableUIScene,
 * and a map by list name for SortableMultipleUIScene. Loading runs in OnStartCreateScene and falls
 * back to CreateSortCondition where nothing stored is used. ShowSortCondition pushes the dialog
 * with the current condition, and the dialog's submit event comes back to SubmitSortCondition.
 * Changes are made in memory, then saved, and only then announced through the OnSubmit hooks, so a
 * derived screen reads the new condition when it re-sorts.
 */
#include "outgame/lists/sortcondition/SortableUIScene.h"

#include "net/store/SaveData.h"
#include "outgame/lists/sortcondition/SelectSortConditionScene.h"

namespace Velk {

VELK_REGISTER(SortableUIScene<>) {
    VELK_SCENE_EVENT(SortableUISceneEvent::ShowSortCondition, ShowSortCondition);
    VELK_SCENE_EVENT(SortableUISceneEvent::SubmitSortCondition, SubmitSortCondition);
    VELK_SCENE_EVENT(SortableUISceneEvent::SubmitAscenedOrder, SubmitAscenedOrder);
}

VELK_REGISTER(SortableMultipleUIScene<>) {
    VELK_SCENE_EVENT(SortableUISceneEvent::ShowSortCondition, ShowSortCondition);
    VELK_SCENE_EVENT(SortableUISceneEvent::SubmitSortCondition, SubmitSortCondition);
    VELK_SCENE_EVENT(SortableUISceneEvent::SubmitAscenedOrder, SubmitAscenedOrder);
}

namespace {

// Both kinds of screen store under this one key and differ only in the sub-key, so two screens
// that use the same list name share a stored condition.
constexpr auto KEY = SaveData::Key::SortConditions;

// An empty result means nothing is stored, which callers must tell apart from a stored condition
// that merely equals the default.
std::optional<SortConditionParameter> Stored(const std::string& subKey) {
    if (!SaveData::ContainsDataKey(KEY, subKey))
        return std::nullopt;
    return SaveData::GetData<SortConditionParameter>(KEY, subKey);
}

} // namespace

// The key follows the class name: after a rename the earlier condition is no longer found, and a
// default takes its place.
std::string SortableUIScene<>::GetSortConditionSaveKey() const {
    return GetTypeInfo().FullName();
}

void SortableUIScene<>::OnStartCreateScene() {
    UIScene::OnStartCreateScene();
    LoadSortCondition();
}

void SortableUIScene<>::LoadSortCondition() {
    // This switch governs reading only. When it is off, the first load takes the default, and a
    // later load keeps the condition already in memory.
    if (IsSaveAutoSortCondition()) {
        const auto stored = Stored(GetSortConditionSaveKey());
        m_HasSortCondition = stored.has_value();
        if (stored)
            m_SortConditionParam = *stored;
    }
    if (!m_HasSortCondition) {
        m_SortConditionParam = CreateSortCondition();
        m_HasSortCondition = true;
        SaveSortCondition();
    }
    // Set after either branch, so the screen's current answer wins over whatever sets were stored
    // with the condition.
    m_SortConditionParam.ignoreSortTypes = IgnoreSortTypes();
    m_SortConditionParam.ignoreFilterTypes = IgnoreFilterTypes();
}

void SortableUIScene<>::SaveSortCondition() const {
    SaveData::SetData(KEY, GetSortConditionSaveKey(), m_SortConditionParam);
    SaveData::Save();
}

bool SortableUIScene<>::ShowSortCondition() {
    Push<SelectSortConditionScene>(Value(m_SortConditionParam));
    return true;
}

bool SortableUIScene<>::SubmitSortCondition(const Value& condition) {
    // The whole condition is replaced, order direction included, which is why the dialog copies
    // over the fields it does not edit.
    m_SortConditionParam = condition.As<SortConditionParameter>();
    SaveSortCondition();
    OnSubmitSortCondition();
    return true;
}

bool SortableUIScene<>::SubmitAscenedOrder() {
    m_SortConditionParam.IsAscendOrder = !m_SortConditionParam.IsAscendOrder;
    SaveSortCondition();
    OnSubmitSortOrder();
    return true;
}

void SortableMultipleUIScene<>::OnStartCreateScene() {
    UIScene::OnStartCreateScene();
    LoadSortCondition();
}

const SortConditionParameter* SortableMultipleUIScene<>::GetSortCondition(const std::string& sortableUIName) const {
    // The pointer leads into the map. It survives the adding of other lists, but not the clear at
    // the start of LoadSortCondition, so it should not be kept.
    const auto found = SortConditionParamMap.find(sortableUIName);
    return found == SortConditionParamMap.end() ? nullptr : &found->second;
}

void SortableMultipleUIScene<>::LoadSortCondition() {
    SortConditionParamMap.clear();
    const std::vector<std::string> names = EntrySortConditionName();
    if (IsSaveAutoSortCondition())
        for (const std::string& name : names)
            if (const auto stored = Stored(name))
                SortConditionParamMap.emplace(name, *stored);
    if (SortConditionParamMap.size() == names.size())
        return;
    const auto ignoredSorts = IgnoreSortTypes();
    const auto ignoredFilters = IgnoreFilterTypes();
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string& name = names[index];
        // try_emplace leaves a stored condition alone and reports whether a default is needed.
        // With lists A and B and only A stored, the map starts with one entry; A is kept, and B is
        // created and stored.
        auto [entry, created] = SortConditionParamMap.try_emplace(name);
        if (created) {
            entry->second = CreateSortCondition(name);
            SaveData::SetData(KEY, name, entry->second);
        }
        // The sets are matched to the names by position, and there may be fewer of them: with
        // three names and two sets, the third list keeps what its condition already holds.
        if (index < ignoredSorts.size())
            entry->second.ignoreSortTypes = ignoredSorts[index];
        if (index < ignoredFilters.size())
            entry->second.ignoreFilterTypes = ignoredFilters[index];
    }
    SaveData::Save();
}

void SortableMultipleUIScene<>::SaveSortCondition(const std::string& entryName) const {
    // A name without an entry writes nothing.
    if (const SortConditionParameter* condition = GetSortCondition(entryName)) {
        SaveData::SetData(KEY, entryName, *condition);
        SaveData::Save();
    }
}

bool SortableMultipleUIScene<>::ShowSortCondition() {
    if (const SortConditionParameter* condition = CurrentSortCondition())
        Push<SelectSortConditionScene>(Value(*condition));
    return true;
}

bool SortableMultipleUIScene<>::SubmitSortCondition(const Value& condition) {
    // The submitted condition carries no list name, so it goes to the list that is current at this
    // moment; a missing entry is created.
    const std::string name = CurrentSortableUIName();
    SortConditionParamMap[name] = condition.As<SortConditionParameter>();
    SaveSortCondition(name);
    OnSubmitSortCondition();
    return true;
}

bool SortableMultipleUIScene<>::SubmitAscenedOrder() {
    const std::string name = CurrentSortableUIName();
    // A list without a condition has no order to flip and nothing to save, yet the hook below
    // still runs.
    if (const auto found = SortConditionParamMap.find(name); found != SortConditionParamMap.end()) {
        found->second.IsAscendOrder = !found->second.IsAscendOrder;
        SaveSortCondition(name);
    }
    OnSubmitSortOrder();
    return true;
}

} // namespace Velk
