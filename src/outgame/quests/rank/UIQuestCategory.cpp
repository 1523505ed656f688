#include "outgame/quests/rank/UIQuestCategory.h"

#include "engine/scene/SceneObject.h"

namespace Velk {

VELK_REGISTER(UIQuestCategory) {
    VELK_FIELDS(m_Targets);
    VELK_METHODS(Set);
}

void UIQuestCategory::Set(int value) {
    for (int index = 0; index < std::ssize(m_Targets); ++index)
        SetActive(false, index);
    SetActive(true, ConvertIndex(value));
}

void UIQuestCategory::SetActive(bool active, int index) {
    // An unknown category shows none rather than reaching past the targets.
    if (index < 0 || index >= std::ssize(m_Targets) || !m_Targets[index])
        return;
    if (m_Targets[index]->IsActiveSelf() != active)
        m_Targets[index]->SetActive(active);
}

} // namespace Velk
