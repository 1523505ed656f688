/*
 * Turns the search's results into what the layouts bind to: the found children with label and
 * model, and the pairs as rows of two parents. Selection lives outside the rows, in the shared
 * collection for children and in one selectable item per pair. Taps change those items, and their
 * actions bring the change back to the bound properties. For pairs, the list of items runs
 * parallel to the list of pairs, which is how a selected row leads back to its monsters.
 */
#include "outgame/breeding/search/BreedingSearchViewModels.h"

#include "actors/character/Character.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/lists/status/StatusLabelViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {

VELK_REGISTER(BreedingSearchChildSelectViewModel) {}
VELK_REGISTER(BreedingSearchPairMonsterViewModel) {}
VELK_REGISTER(BreedingSearchPairViewModel) {}
VELK_REGISTER(BreedingSearchPairSelectViewModel) {}

BreedingSearchChildSelectViewModel::BreedingSearchChildSelectViewModel() {
    // Made once here and reused for each child, since ShowSelected sets it up without a check for
    // null.
    m_Model.Set(Make<UIModelRendererViewModel>());
}

Ptr<UIModelRendererViewModel> BreedingSearchChildSelectViewModel::Model() const {
    return m_Model.Get().As<UIModelRendererViewModel>();
}

void BreedingSearchChildSelectViewModel::Setup(const Ptr<Children>& children) {
    m_Children = children;
    // Emptied first, so that a second Setup replaces the thumbnails instead of adding to them.
    m_MountMonsterList.Clear();
    for (int32_t i = 0; i < children->Count(); ++i) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->SetupSelectable((*children)[i], [&](const Ptr<MountMonsterModel>& child) {
            thumbnail->Setup(child, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
        });
        m_MountMonsterList.Add(thumbnail);
    }
    // The first child was selected before this listener was added, so that selection is shown by
    // the direct call that follows.
    children->OnSelect.Add(this, &BreedingSearchChildSelectViewModel::ShowSelected);
    ShowSelected(children->Selected());
}

void BreedingSearchChildSelectViewModel::TapItemEvent(const Ptr<ThumbnailViewModel>& thumbnail) {
    // An empty tap, or a thumbnail whose model is not an item of this collection, changes nothing.
    // The label and the model follow through the collection's OnSelect, not from here.
    if (const auto item = thumbnail ? thumbnail->Model.As<Children::Item>() : nullptr)
        m_Children->Select(item);
}

void BreedingSearchChildSelectViewModel::ShowSelected(const Ptr<MountMonsterModel>& child) {
    // A new label for each selection; with no child it is set without being filled.
    const auto label = Make<StatusLabelViewModel>();
    // The kind alone, as one that has never bred.
    if (child)
        label->Setup(*child, 0);
    m_StatusLabel.Set(label);
    const auto renderData = Make<UIModelRenderData>();
    renderData->SetRenderData(child);
    Model()->Setup(renderData);
}

void BreedingSearchPairMonsterViewModel::Setup(const Ptr<UserMountMonsterModel>& monster) {
    // The kind may be missing while the monster itself is there, so the values below check the two
    // separately.
    const Ptr<MountMonsterModel> master = monster ? monster->MountMonster() : nullptr;
    // A name needs the kind or a nickname: a monster of unknown kind still shows its nickname, and
    // without one the name is empty.
    m_Name.Set(monster && (master || monster->HasNickname()) ? monster->GetName() : std::string());
    m_WeaponType.Set(master ? master->MountType : MountType::None);
    m_ElementalType.Set(master ? master->ElementalType : ElementalType::None);
    m_StatusBonusRatio.Set(monster ? monster->StatusBonusRatioEvaluation : StatusBonusRatioEvaluation::None);
    int32_t fiveStars = 0;
    // Empty slots count as nothing: slots of Star5, none, Star4 and Star5 give 2.
    if (monster)
        for (const Ptr<PassiveSkillStatusModel>& slot : monster->PassiveSkills)
            fiveStars += slot && slot->Rarity == Rarity::Star5 ? 1 : 0;
    m_SAbilityCount.Set(fiveStars);
    const auto thumbnail = Make<ThumbnailViewModel>();
    // A monster whose kind the master data lacks has no picture.
    if (master)
        thumbnail->Setup(monster, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    m_Thumbnail.Set(thumbnail);
}

void BreedingSearchPairViewModel::Setup(const BreedingSearchPair& pair, const Ptr<SelectableItemBase>& item) {
    m_Item = item;
    const auto left = Make<BreedingSearchPairMonsterViewModel>();
    left->Setup(pair.first);
    m_Left.Set(left);
    const auto right = Make<BreedingSearchPairMonsterViewModel>();
    right->Setup(pair.second);
    m_Right.Set(right);
    // The item's present state is copied once and then followed by the listener; item must not be
    // null.
    m_IsSelected.Set(item->Selected());
    item->OnSelectChanged.Add(this, [this](bool selected) { m_IsSelected.Set(selected); });
}

void BreedingSearchPairSelectViewModel::Setup(const Ptr<MountMonsterModel>& target,
                                              const std::vector<BreedingSearchPair>& pairs) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    if (target)
        thumbnail->Setup(target, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    m_Target.Set(thumbnail);
    // m_Pairs and m_Items must keep the same length and order, because Selected() uses an index of
    // one in the other.
    m_Pairs = pairs;
    m_Items.clear();
    m_PairList.Clear();
    for (const BreedingSearchPair& pair : pairs) {
        const auto item = Make<SelectableItemBase>();
        const auto row = Make<BreedingSearchPairViewModel>();
        row->Setup(pair, item);
        // A tap on a row's thumbnail selects the row just as a tap on the row does.
        row->OnClickThumbnail = {this, &BreedingSearchPairSelectViewModel::SelectItem};
        m_Items.push_back(item);
        m_PairList.Add(row);
    }
    // The items are new, so a choice made before this Setup no longer counts.
    m_CanForward.Set(false);
}

void BreedingSearchPairSelectViewModel::SelectItem(const Ptr<SelectableItemBase>& item) {
    // Setting every item keeps the choice single: tapping the second of three rows gives false,
    // true, false. A null item matches none, so it clears the choice and turns forward off.
    for (const Ptr<SelectableItemBase>& each : m_Items)
        each->SetSelected(each == item);
    m_CanForward.Set(Selected().has_value());
}

void BreedingSearchPairSelectViewModel::Select(int32_t row) {
    // at() throws for a row outside the list, a negative one included, as the cast makes it a huge
    // index.
    SelectItem(m_Items.at(static_cast<size_t>(row)));
}

std::optional<BreedingSearchPair> BreedingSearchPairSelectViewModel::Selected() const {
    // The items are the one record of the choice, so no separate index has to be kept in step with
    // them.
    for (size_t i = 0; i < m_Items.size(); ++i)
        if (m_Items[i]->Selected())
            return m_Pairs[i];
    return std::nullopt;
}

} // namespace Velk
