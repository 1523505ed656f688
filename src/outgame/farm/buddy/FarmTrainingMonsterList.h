#pragma once

#include "outgame/farm/buddy/FarmSelectableInfos.h"

namespace Velk {

/// The farm's list of mount monsters to train, with numbered multiple selection: each selected entry carries its
/// number from 1 in the order chosen, and the numbers stay without gaps when one is taken away.
class FarmTrainingMonsterList : public Object {
public:
    /// The most entries that may be selected at once.
    int32_t SelectMonsterLimit = 1;

    int32_t SelectedCount() const { return static_cast<int32_t>(m_Selected.size()); }
    int32_t SelectLimitCount() const { return SelectMonsterLimit; }
    /// Selects the entry with the next number; at the limit nothing happens.
    void SelectProc(const Ptr<FarmSelectableMountMonsterInfo>& entry);
    /// Unselects the entry and moves every later number down by one.
    void UnSelectProc(const Ptr<FarmSelectableMountMonsterInfo>& entry);

    /// After every change of the selection.
    Action<Ptr<FarmTrainingMonsterList>> onValueChanged;

private:
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> m_Selected;
};

} // namespace Velk
