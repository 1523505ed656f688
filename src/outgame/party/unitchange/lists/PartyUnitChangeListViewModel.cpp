/*
 * Turns a unit change list model into thumbnail slots and drives the submit button from the
 * model's selection. The Setup overloads differ only in how a slot is filled; SetupList does the
 * rest and keeps the typed model inside the tap and submit callbacks, so the class itself needs no
 * template parameter. Taps go to the model, whose change event runs SubmitRule. Sorting and
 * filtering arrive through UpdateCollection, which replaces the shown slots but leaves the full
 * set for BaseCollection.
 */
#include "outgame/party/unitchange/lists/PartyUnitChangeListViewModel.h"

#include "app/binding/BindEvent.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListModels.h"

namespace Velk {

VELK_REGISTER(PartyUnitChangeListViewModel) {}

namespace {

/// Enabled exactly when submitting would change the slot.
template <class TModel>
bool SubmitRule(const TModel& model, bool isCharacterList) {
    const auto& selected = model.SelectedInfo();
    if (!selected)
        return false;
    // The slot is empty, so the removal entry would change nothing and only an entry with an info
    // enables the button.
    if (!model.CurrentInfo())
        return static_cast<bool>(selected->Info());
    // The removal entry empties a filled slot, except that the only character of a party cannot be
    // taken out.
    if (!selected->Info())
        return !(isCharacterList && model.IsSingleCharacterParty());
    return selected->Info() != model.CurrentInfo();
}

/// The removal entry keeps its thumbnail, which sorting and taps still reach, behind the empty slot's plus mark.
template <class TElement, class... TText>
void SetupSlot(SettableThumbnailViewModel& slot, const Ptr<TElement>& element, const TText&... additionalText) {
    slot.Setup(element, additionalText...);
    if (!element->Info())
        slot.Setup(true, false);
}

std::string Star5Count(const SelectableMountMonsterInfo& element) {
    const Ptr<MountMonsterInfo>& info = element.Info();
    if (!info || !info->UserMountMonster)
        return ThumbnailViewModel::ADDITIONAL_INFO_EMPTY;
    return std::to_string(info->UserMountMonster->CountPassiveSkillRarity(Rarity::Star5));
}

} // namespace

template <class TModel, class TSetup>
void PartyUnitChangeListViewModel::SetupList(const Ptr<TModel>& model, TSetup setupSlot) {
    using Element = typename TModel::Element;
    onSubmit = Action<>(model, [model] { model->SubmitChangeCurrentInfo(); });
    m_ThumbnailList.Clear();
    m_SettableThumbnails.clear();
    for (const Ptr<Element>& element : model->GetInfoList()) {
        const auto slot = Make<SettableThumbnailViewModel>();
        setupSlot(*slot, element);
        m_SettableThumbnails.push_back(slot);
    }
    m_ThumbnailList.AddRange(m_SettableThumbnails);
    // Until the first UpdateCollection call, the shown order is the model's own order.
    m_SortedThumbnails = m_SettableThumbnails;
    m_ResetSelectable = model;
    m_PossessionCount.Set(model->PossessionCount());
    // The slot's model is cast back to this list's element type; a null slot passes null to
    // SelectInfo.
    m_OnTap = [model](const Ptr<SettableThumbnailViewModel>& slot) {
        model->SelectInfo(slot ? slot->GetModel().As<Element>() : nullptr);
    };
    // The model keeps the rule, so the rule keeps only a weak link back to it.
    const Action<> rule(this, [this, weak = Weak<TModel>(model)] {
        if (const TModel* listed = weak.Get())
            m_SubmitInteractable.Set(SubmitRule(*listed, std::is_same_v<TModel, PartyUnitChangeListCharaModel>));
    });
    BindEvent(*this, model, &TModel::onChangeSelected, rule);
    // Raising the event once gives the button its first state without waiting for a tap.
    model->InvokeOnChangeSelected();
}

void PartyUnitChangeListViewModel::Setup(const Ptr<PartyUnitChangeListCharaModel>& model) {
    SetupList(model, SetupSlot<SelectableUserCharacterInfo>);
}

void PartyUnitChangeListViewModel::Setup(const Ptr<PartyUnitChangeListMoumonModel>& model) {
    SetupList(model, [](SettableThumbnailViewModel& slot, const Ptr<SelectableMountMonsterInfo>& element) {
        SetupSlot(slot, element, Star5Count(*element));
    });
}

void PartyUnitChangeListViewModel::Setup(const Ptr<PartyUnitChangeListWeaponModel>& model) {
    SetupList(model, SetupSlot<SelectableWeaponInfo>);
}

void PartyUnitChangeListViewModel::Setup(const Ptr<PartyUnitChangeListAccessoryModel>& model) {
    SetupList(model, SetupSlot<SelectableAccessoryInfo>);
}

void PartyUnitChangeListViewModel::Setup(const Ptr<PartyUnitChangeListOpmonModel>& model) {
    SetupList(model, SetupSlot<SelectableOptionMonsterInfo>);
}

void PartyUnitChangeListViewModel::SetSortFilterCondition(const Ptr<SortFilterDirector>& director) {
    const auto condition = Make<SortFilterConditionButtonViewModel>();
    if (director)
        condition->Setup(*director);
    m_SortFilterConditionButton.Set(condition);
}

void PartyUnitChangeListViewModel::ResetSelection() {
    if (m_ResetSelectable)
        m_ResetSelectable->Reset();
}

void PartyUnitChangeListViewModel::UpdateAllFavorite() {
    // Goes over the full set, so slots hidden by a filter are up to date when they return.
    for (const Ptr<SettableThumbnailViewModel>& slot : m_SettableThumbnails)
        slot->UpdateFavorite();
}

void PartyUnitChangeListViewModel::UpdateCollection(std::vector<Ptr<SettableThumbnailViewModel>> newCollection,
                                                    const Ptr<SortFilterDirector>& director) {
    m_ThumbnailList.Clear();
    // Without a director or a main sort the thumbnails keep the text they have.
    const SortStrategyBase* main = director ? director->GetMainSortStrategyDescription() : nullptr;
    bool hasSelection = false;
    for (const Ptr<SettableThumbnailViewModel>& slot : newCollection) {
        if (const auto selectable = slot->GetModel().As<SelectableItemBase>(); selectable && selectable->Selected())
            hasSelection = true;
        if (const Ptr<ThumbnailViewModel> thumbnail = slot->Thumbnail(); main && thumbnail)
            main->SetThumbnailText(*thumbnail);
    }
    m_ThumbnailList.AddRange(newCollection);
    // Moved only after AddRange has read the list; newCollection must not be read from here on.
    m_SortedThumbnails = std::move(newCollection);
    // If slots A, B and C are listed, A is selected and a filter leaves B and C, the model returns
    // to its default selection instead of keeping A.
    if (m_SortedThumbnails.empty() || !hasSelection)
        ResetSelection();
}

} // namespace Velk
