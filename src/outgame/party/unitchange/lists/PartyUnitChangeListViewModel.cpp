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
    if (!model.CurrentInfo())
        return static_cast<bool>(selected->Info());
    if (!selected->Info())
        return !(isCharacterList && model.IsSingleCharacterParty());
    return selected->Info() != model.CurrentInfo();
}

std::string NoText(const auto& /*element*/) {
    return ThumbnailViewModel::ADDITIONAL_INFO_EMPTY;
}

std::string Star5Count(const SelectableMountMonsterInfo& element) {
    const Ptr<MountMonsterInfo>& info = element.Info();
    if (!info || !info->UserMountMonster)
        return ThumbnailViewModel::ADDITIONAL_INFO_EMPTY;
    return std::to_string(info->UserMountMonster->CountPassiveSkillRarity(Rarity::Star5));
}

} // namespace

template <class TModel, class TText>
void PartyUnitChangeListViewModel::SetupList(const Ptr<TModel>& model, TText additionalText) {
    using Element = typename TModel::Element;
    onSubmit = Action<>(model, [model] { model->SubmitChangeCurrentInfo(); });
    m_ThumbnailList.Clear();
    m_SettableThumbnails.clear();
    for (const Ptr<Element>& element : model->GetInfoList()) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->SetupSelectable(Ptr<SelectableItem<typename TModel::Info>>(element),
                                   [&](const auto& info) { thumbnail->Setup(info, additionalText(*element)); });
        thumbnail->SetDefaultOverlay(!element->Interactable(), "", false);
        m_SettableThumbnails.push_back(thumbnail);
    }
    m_ThumbnailList.AddRange(m_SettableThumbnails);
    m_SortedThumbnails = m_SettableThumbnails;
    m_ResetSelectable = model;
    m_PossessionCount.Set(model->PossessionCount());
    m_OnTap = [model](const Ptr<ThumbnailViewModel>& thumbnail) {
        model->SelectInfo(thumbnail ? thumbnail->Model.As<Element>() : nullptr);
    };
    // The model keeps the rule, so the rule keeps only a weak link back to it.
    const Action<> rule(this, [this, weak = Weak<TModel>(model)] {
        if (const TModel* listed = weak.Get())
            m_SubmitInteractable.Set(SubmitRule(*listed, std::is_same_v<TModel, PartyUnitChangeListCharaModel>));
    });
    BindEvent(*this, model, &TModel::onChangeSelected, rule);
    model->InvokeOnChangeSelected();
}

void PartyUnitChangeListViewModel::Setup(const Ptr<PartyUnitChangeListCharaModel>& model) {
    SetupList(model, NoText<SelectableUserCharacterInfo>);
}

void PartyUnitChangeListViewModel::Setup(const Ptr<PartyUnitChangeListMoumonModel>& model) {
    SetupList(model, Star5Count);
}

void PartyUnitChangeListViewModel::Setup(const Ptr<PartyUnitChangeListWeaponModel>& model) {
    SetupList(model, NoText<SelectableWeaponInfo>);
}

void PartyUnitChangeListViewModel::Setup(const Ptr<PartyUnitChangeListAccessoryModel>& model) {
    SetupList(model, NoText<SelectableAccessoryInfo>);
}

void PartyUnitChangeListViewModel::Setup(const Ptr<PartyUnitChangeListOpmonModel>& model) {
    SetupList(model, NoText<SelectableOptionMonsterInfo>);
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
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_SettableThumbnails)
        thumbnail->UpdateFavorite();
}

void PartyUnitChangeListViewModel::UpdateCollection(std::vector<Ptr<ThumbnailViewModel>> newCollection,
                                                    const Ptr<SortFilterDirector>& director) {
    m_ThumbnailList.Clear();
    const SortStrategyBase* main = director ? director->GetMainSortStrategyDescription() : nullptr;
    bool hasSelection = false;
    for (const Ptr<ThumbnailViewModel>& thumbnail : newCollection) {
        if (const auto selectable = thumbnail->Model.As<SelectableItemBase>(); selectable && selectable->Selected())
            hasSelection = true;
        if (main)
            main->SetThumbnailText(*thumbnail);
    }
    m_ThumbnailList.AddRange(newCollection);
    m_SortedThumbnails = std::move(newCollection);
    if (m_SortedThumbnails.empty() || !hasSelection)
        ResetSelection();
}

} // namespace Velk
