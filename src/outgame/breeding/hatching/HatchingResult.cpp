/*
 * Turns born monsters into entries that the result list and the sell screen share, and builds the
 * rows that show them. GetMountMonsters makes new rows on each call, yet the rows point at the
 * same entries, so a tick or a removal in one screen is known to the other. A row raises its own
 * click actions, which HatchingResult passes on or handles. Changes travel back through the
 * model's events: removed entries drop their rows, and a name change makes the rows read their
 * names again.
 */
#include "outgame/breeding/hatching/HatchingResult.h"

#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

VELK_REGISTER(HatchingResult) {}
VELK_REGISTER(HatchingResultFrameViewModel) {}
VELK_REGISTER(HatchingResultViewModel) {}

namespace {

constexpr const char* THUMBNAIL_TEXT = "-";

} // namespace

HatchingResult::HatchingResult(const std::vector<Ptr<MountMonsterBornResultModel>>& bornResults) {
    for (const Ptr<MountMonsterBornResultModel>& born : bornResults)
        if (const Ptr<UserMountMonsterModel> monster = born ? born->UserMountMonster() : nullptr)
            MountMonsterSelectList.push_back(
                Make<ProvidableMountMonsterInfo>(Make<MountMonsterInfo>(monster, nullptr, std::nullopt, true, false)));
}

std::vector<Ptr<HatchingResultFrameViewModel>> HatchingResult::GetMountMonsters(bool isSellMode) {
    std::vector<Ptr<HatchingResultFrameViewModel>> frames;
    for (const Entry& entry : MountMonsterSelectList) {
        // Favourites get no row in the sell mode, so a click or a select-all there cannot tick
        // them.
        if (isSellMode && entry->IsFavorite())
            continue;
        const auto frame = Make<HatchingResultFrameViewModel>();
        frame->Setup(Ptr<HatchingResult>(this), entry, isSellMode);
        frame->OnClickChangeNickName.Add(
            this, [this](const Ptr<UserMountMonsterModel>& monster) { OnClickChangeNickName(monster); });
        frame->OnClickDetail.Add(this, [this](const Ptr<MountMonsterInfo>& info) { OnClickDetail(info); });
        frame->OnClickSell.Add(this, &HatchingResult::OnClickSellMountMonster);
        frames.push_back(frame);
    }
    return frames;
}

// Flips the tick on the shared entry, not on the row. The event follows the flip because its
// listener, CheckEnableSell, reads IsSelect from the entries.
void HatchingResult::OnClickSellMountMonster(const Entry& entry) {
    if (!entry)
        return;
    if (entry->IsSelect)
        entry->UnSelect();
    else
        entry->Select(0);
    OnChangeSelectMountMonster();
}

void HatchingResult::RemoveSelectedMountMonster() {
    // Walking backwards keeps the indices still to visit valid after an erase: with entries 0 to 3
    // and 1 and 3 ticked, 3 goes first and 1 still stands at its place. The decrement inside the
    // test also ends the loop cleanly on an empty list.
    for (std::size_t index = MountMonsterSelectList.size(); index-- > 0;) {
        // A copy and not a reference, since the erase below would leave a reference into the
        // vector pointing at another entry or past the end.
        const Entry entry = MountMonsterSelectList[index];
        if (!entry->IsSelect)
            continue;
        OnRemoveMountMonster(entry);
        MountMonsterSelectList.erase(MountMonsterSelectList.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Raised once after the loop, even when nothing was ticked; the sell screen resets its
    // select-all and sell button on it.
    OnRemoveAllSelectMountMonster();
}

void HatchingResult::RemoveFavoriteMountMonster() {
    for (std::size_t index = MountMonsterSelectList.size(); index-- > 0;)
        if (MountMonsterSelectList[index]->IsFavorite())
            OnRemoveSelectMountMonster(MountMonsterSelectList[index]);
    OnChangeMountMonsterName();
}

// False for an empty list too, so a caller that must tell "nothing left" from "favourites left"
// has to test the list first.
bool HatchingResult::IsEnableSell() const {
    return std::ranges::any_of(MountMonsterSelectList, [](const Entry& entry) { return !entry->IsFavorite(); });
}

void HatchingResultFrameViewModel::Setup(const Ptr<HatchingResult>& model, const HatchingResult::Entry& entry,
                                         bool isSellMode) {
    // Stored before the check below, so that RemoveFrameOf can still match a row that has no
    // monster to show.
    m_Entry = entry;
    const Ptr<UserMountMonsterModel> monster = entry ? entry->Info()->UserMountMonster : nullptr;
    if (!monster)
        return;
    const Ptr<MountMonsterModel> master = monster->MountMonster();
    ReadName();
    m_StatusBonusRatio.Set(monster->StatusBonusRatioEvaluation);
    // Set before the badges, whose row is chosen by this value; a monster without a master counts
    // as grade 0 and so uses the row for grade 3 and below.
    m_Grade.Set(master ? master->Grade : 0);
    m_ThumbnailViewModel = Make<ThumbnailViewModel>();
    m_ThumbnailViewModel->Setup(Make<MountMonsterInfo>(monster, nullptr, std::nullopt, true, false), THUMBNAIL_TEXT);
    m_Thumbnail.Set(m_ThumbnailViewModel);
    const std::size_t count = monster->PassiveSkills.size();
    for (std::size_t index = 0; index < count; ++index) {
        const auto badge = Make<AbilityIconViewModel>();
        badge->Setup(monster->PassiveSkills[index]);
        badge->StopEffect();
        // The number of skills decides before the grade does. Twelve skills split 6 and 6,
        // thirteen split 6 and 7, as the halving rounds down; eleven stay in one row, which a
        // grade below 4 puts in the first collection and any other grade in the second.
        if (count > ONE_ROW_SKILLS)
            (index < count / 2 ? m_BadgesGrade5top : m_BadgesGrade5bottom).Add(badge);
        else
            (m_Grade.Get() < GRADE4 ? m_BadgesGrade3Lequal : m_BadgesGrade4).Add(badge);
    }
    // Read from the entry because its tick outlives the row: a sell screen opened again starts
    // with the ticks that were left.
    m_IsSell.Set(entry->IsSelect);
    if (model)
        model->OnChangeMountMonsterName.Add(this, &HatchingResultFrameViewModel::ReadName);
    entry->onValueChanged.Add(this, [this](const Ptr<ProvidableItemInfo>& changed) {
        if (changed)
            m_IsSell.Set(changed->IsSelect);
    });
    m_IsSellMode.Set(isSellMode);
}

void HatchingResultFrameViewModel::ReadName() {
    const Ptr<UserMountMonsterModel> monster = m_Entry ? m_Entry->Info()->UserMountMonster : nullptr;
    m_Name.Set(monster ? monster->GetName() : std::string());
}

std::array<int, 4> HatchingResultFrameViewModel::BadgeCounts() const {
    return {m_BadgesGrade3Lequal.Count(), m_BadgesGrade4.Count(), m_BadgesGrade5top.Count(),
            m_BadgesGrade5bottom.Count()};
}

void HatchingResultFrameViewModel::UpdateFavorite() {
    if (m_ThumbnailViewModel)
        m_ThumbnailViewModel->UpdateFavorite();
}

void HatchingResultFrameViewModel::ClickChangeNickName() {
    if (m_Entry)
        OnClickChangeNickName(m_Entry->Info()->UserMountMonster);
}

void HatchingResultFrameViewModel::ClickDetail() {
    if (m_Entry)
        OnClickDetail(m_Entry->Info());
}

void HatchingResultFrameViewModel::ClickSell() {
    OnClickSell(m_Entry);
}

// Compares entry pointers, so the rows must come from the same HatchingResult. An entry without a
// row, such as a favourite in the sell screen, changes nothing.
void RemoveFrameOf(Collection<HatchingResultFrameViewModel>& frames, const HatchingResult::Entry& entry) {
    for (int index = 0; index < frames.Count(); ++index)
        if (frames[index]->MountMonsterSelect() == entry) {
            frames.RemoveAt(index);
            return;
        }
}

void HatchingResultViewModel::Setup(const Ptr<HatchingResult>& model) {
    m_Model = model;
    for (const Ptr<HatchingResultFrameViewModel>& frame : model->GetMountMonsters(false))
        m_MountMonsterList.Add(frame);
    model->OnRemoveMountMonster.Add(
        this, [this](const HatchingResult::Entry& entry) { RemoveFrameOf(m_MountMonsterList, entry); });
}

// The sell button starts enabled and gets its real state here, so this must run after Setup and
// whenever favourites may have changed.
void HatchingResultViewModel::UpdateFavorite() {
    for (const Ptr<HatchingResultFrameViewModel>& frame : m_MountMonsterList)
        frame->UpdateFavorite();
    if (m_Model)
        m_IsEnableSell.Set(m_Model->IsEnableSell());
}

} // namespace Velk
