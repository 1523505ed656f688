#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class SortFilterDirector;

struct SortFilterDialogSceneParam final : Object {
    std::vector<std::string> ActiveSortStrategy;
    std::vector<TypeRef> ActiveFilterColumn;
    Ptr<SortFilterDirector> Director;
    std::string SaveKeyName;
    std::vector<std::string> OptionSortKeys;
    Func<bool(Ptr<SortFilterDirector>)> CheckEmpty;
    std::string EmptyWarningMessage;
    std::string DialogPrefabPath;
};

class SortFilterDialogScene : public UIScene<SortFilterDialogSceneParam> {
public:
    using Parameter = SortFilterDialogSceneParam;

private:
    void OnCompleteCreateScene() override;
};

} // namespace Velk
