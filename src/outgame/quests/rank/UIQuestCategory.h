#pragma once

#include "app/binding/BindingSources.h"
#include "data/quests/QuestEnums.h"
#include "engine/scene/Component.h"

namespace Velk {

/// Shows the child object of one quest category, such as a quest's clear action: value 1 the first target, 2 the
/// second and so on; a value below 1 shows the first, and one beyond the targets shows none.
class UIQuestCategory : public Component, public IIntContextSetter {
public:
    void Set(int value) override;
    /// Changes a target only when it exists and its state differs.
    void SetActive(bool active, int index);

    /// The target index of a clear action.
    static int ConvertIndex(QuestClearAction clearAction) { return ConvertIndex(static_cast<int>(clearAction)); }
    static int ConvertIndex(int value) { return value < 1 ? 0 : value - 1; }

private:
    VELK_REFLECT(UIQuestCategory);

    std::vector<Handle<SceneObject>> m_Targets;
};

} // namespace Velk
