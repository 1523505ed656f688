#include "outgame/farm/buddy/FarmTrainingMonsterList.h"

#include <algorithm>

namespace Velk {

void FarmTrainingMonsterList::SelectProc(const Ptr<FarmSelectableMountMonsterInfo>& entry) {
    if (SelectedCount() >= SelectMonsterLimit)
        return;
    entry->Select(SelectedCount() + 1);
    m_Selected.push_back(entry);
    onValueChanged(Ptr<FarmTrainingMonsterList>(this));
}

void FarmTrainingMonsterList::UnSelectProc(const Ptr<FarmSelectableMountMonsterInfo>& entry) {
    const auto found = std::ranges::find(m_Selected, entry);
    if (found == m_Selected.end())
        return;
    const int32_t removed = entry->Count();
    entry->UnSelect();
    m_Selected.erase(found);
    for (const Ptr<FarmSelectableMountMonsterInfo>& selected : m_Selected) {
        if (selected->Count() > removed)
            selected->Select(selected->Count() - 1);
    }
    onValueChanged(Ptr<FarmTrainingMonsterList>(this));
}

} // namespace Velk
