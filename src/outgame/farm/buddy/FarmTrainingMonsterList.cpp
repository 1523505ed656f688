/*
 * Keeps a numbered selection over a list of mount monsters. Every entry is built once in the
 * constructor; sorting replaces just the shown list, while the selection holds the entries
 * themselves in the order chosen. An entry's number equals its position in the selection plus one,
 * and the methods that add or remove entries keep it so. A change is told twice: by the entry's
 * own event, then by the list's.
 */
#include "outgame/farm/buddy/FarmTrainingMonsterList.h"

#include "data/monsters/UserMountMonsterModel.h"

#include <algorithm>

namespace Velk {
namespace {

/// Empty for the entry for no monster.
std::string_view IdOf(const FarmSelectableMountMonsterInfo& entry) {
    return entry.Info && entry.Info->UserMountMonster
               ? std::string_view(entry.Info->UserMountMonster->UserMountMonsterId)
               : std::string_view();
}

} // namespace

FarmTrainingMonsterList::FarmTrainingMonsterList(std::vector<Ptr<FarmMountMonsterInfo>> monsters, bool withUnset)
    : m_AllMonsters(std::move(monsters)) {
    if (withUnset)
        m_AllSelectable.push_back(FarmSelectableMountMonsterInfo::CreateUnsetInfo());
    for (const Ptr<FarmMountMonsterInfo>& monster : m_AllMonsters)
        m_AllSelectable.push_back(Make<FarmSelectableMountMonsterInfo>(monster));
    // Copies pointers, so the shown and full lists share the same entries and a selection made
    // through one is seen in the other.
    m_Shown = m_AllSelectable;
}

std::vector<Ptr<FarmMountMonsterInfo>> FarmTrainingMonsterList::SelectedMountMonster() const {
    std::vector<Ptr<FarmMountMonsterInfo>> monsters;
    for (const Ptr<FarmSelectableMountMonsterInfo>& entry : m_Selected)
        if (!entry->IsUnset())
            monsters.push_back(entry->Info);
    return monsters;
}

void FarmTrainingMonsterList::TapThumbnail(const Ptr<FarmSelectableMountMonsterInfo>& entry) {
    if (!entry)
        return;
    // With a limit of one, SelectProc would refuse a second entry because the first fills the
    // limit, so the selection is moved instead.
    if (SelectMonsterLimit == 1)
        SelectIfOnlyOne(entry);
    else if (entry->IsSelect())
        UnSelectProc(entry);
    else
        SelectProc(entry);
}

void FarmTrainingMonsterList::SelectProc(const Ptr<FarmSelectableMountMonsterInfo>& entry) {
    // The search keeps an entry from being selected twice, which would give it two positions but a
    // single number.
    if (!entry || SelectedCount() >= SelectMonsterLimit || std::ranges::find(m_Selected, entry) != m_Selected.end())
        return;
    // The number is taken before the entry is added: with two selected, the new one becomes number
    // 3.
    entry->Select(SelectedCount() + 1);
    m_Selected.push_back(entry);
    onValueChanged(Self());
}

void FarmTrainingMonsterList::UnSelectProc(const Ptr<FarmSelectableMountMonsterInfo>& entry) {
    const auto found = std::ranges::find(m_Selected, entry);
    if (found == m_Selected.end())
        return;
    // UnSelect sets the number to 0, so it is saved first for the renumbering below.
    const int32_t removed = entry->Count();
    entry->UnSelect();
    m_Selected.erase(found);
    // Taking number 2 out of 1, 2, 3, 4 leaves 1 alone and turns 3 into 2 and 4 into 3. Each
    // renumbered entry raises its own event, the list just one at the end.
    for (const Ptr<FarmSelectableMountMonsterInfo>& selected : m_Selected) {
        if (selected->Count() > removed)
            selected->Select(selected->Count() - 1);
    }
    onValueChanged(Self());
}

bool FarmTrainingMonsterList::IsSelectedAlready(const FarmSelectableMountMonsterInfo& entry) const {
    return std::ranges::any_of(m_Selected, [&entry](const Ptr<FarmSelectableMountMonsterInfo>& selected) {
        // The placeholder matches only another placeholder. Comparing ids alone would also match
        // it with an entry whose owned record is absent, as both give an empty id.
        if (entry.IsUnset() || selected->IsUnset())
            return entry.IsUnset() && selected->IsUnset();
        return IdOf(*selected) == IdOf(entry);
    });
}

void FarmTrainingMonsterList::SelectIfOnlyOne(const Ptr<FarmSelectableMountMonsterInfo>& entry) {
    if (!entry || IsSelectedAlready(*entry))
        return;
    // Moving the selection from one entry to another therefore raises the list's event twice,
    // first with nothing selected, then with one.
    ResetSelect();
    entry->Select(1);
    m_Selected.push_back(entry);
    onValueChanged(Self());
}

void FarmTrainingMonsterList::SetSelectedMountMonsterList(const std::vector<Ptr<FarmMountMonsterInfo>>& monsters) {
    for (const Ptr<FarmMountMonsterInfo>& monster : monsters) {
        if (!monster || !monster->UserMountMonster)
            continue;
        const std::string_view id = monster->UserMountMonster->UserMountMonsterId;
        const auto shown = std::ranges::find_if(m_Shown, [id](const Ptr<FarmSelectableMountMonsterInfo>& entry) {
            return !entry->IsUnset() && IdOf(*entry) == id;
        });
        // The condition is asked here because SelectProc checks just the limit and duplicates.
        if (shown != m_Shown.end() && (*shown)->CanSelect())
            SelectProc(*shown);
    }
}

void FarmTrainingMonsterList::SetSelectedUnset() {
    if (!m_Shown.empty() && m_Shown.front()->IsUnset())
        SelectProc(m_Shown.front());
}

void FarmTrainingMonsterList::ResetSelect() {
    // Each entry leaves the selection before it is told of, so that every listener counts what is still selected.
    while (!m_Selected.empty()) {
        // This copy keeps the entry usable after it has left the vector. Removing from the back
        // also leaves the remaining numbers right without renumbering.
        const Ptr<FarmSelectableMountMonsterInfo> entry = m_Selected.back();
        m_Selected.pop_back();
        entry->UnSelect();
        onValueChanged(Self());
    }
}

bool FarmTrainingMonsterList::IsAssignedMonsterSelected() const {
    return std::ranges::any_of(m_Selected, [](const Ptr<FarmSelectableMountMonsterInfo>& entry) {
        return entry->Info && entry->Info->AssignedStatus->IsAssignedDeck();
    });
}

void FarmTrainingMonsterList::UpdateCollection(std::vector<Ptr<FarmSelectableMountMonsterInfo>> newCollection,
                                               const Ptr<SortFilterDirector>& director) {
    // The selection is not touched, so an entry that a filter hides stays selected and still
    // counts toward the limit.
    m_Shown = std::move(newCollection);
    m_Director = director;
    onListChanged(Self());
}

} // namespace Velk
