/*
 * Turns companion records and a controller into the values that the limit break screen's views
 * bind to: a list of selectable thumbnails beside a status frame with the skill changes of the
 * next step. The list rebuilds its thumbnails from records, or from an already sorted and filtered
 * collection, and selection changes pass through TapItemEvent, which tells its listeners. The
 * status frame is filled from a controller and then follows that controller's parameter updates.
 * The two halves don't call each other, and each keeps its own copy of the owned and required
 * money, so their owner must feed both.
 */
#include "outgame/limitbreak/UpgradeOptionMonsterViewModels.h"

#include "actors/character/Character.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/lists/status/StatusLabelViewModel.h"
#include "outgame/upgrade/UpgradeStatusViews.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {

VELK_REGISTER(UpgradeOptionMonsterLimitBreakSelectViewModel) {}
VELK_REGISTER(UpgradeOptionMonsterStatusViewModel) {}
VELK_REGISTER(UpgradeOptionMonsterStatusFrameViewModel) {}
VELK_REGISTER(UpgradeOptionMonsterViewModel) {}

// The list

Ptr<ThumbnailViewModel> UpgradeOptionMonsterLimitBreakSelectViewModel::CreateThumbnail(
    const Ptr<OptionMonsterSelectable>& item) const {
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->SetupSelectable(item, [&](const Ptr<UserOptionMonsterModel>& record) {
        thumbnail->Setup(record, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    });
    thumbnail->HideOverlay();
    return thumbnail;
}

// Wraps the records in new selectables, so a selection made before this call no longer matches an
// entry by pointer. With replaceThumbnails false the new thumbnails are dropped, and m_Shown and
// m_SortedCollection keep their old content until UpdateCollection runs.
void UpgradeOptionMonsterLimitBreakSelectViewModel::Setup(const std::vector<Ptr<UserOptionMonsterModel>>& records,
                                                          bool replaceThumbnails) {
    // The flag and the count follow the full record list; UpdateCollection leaves both as they are
    // when a filter hides entries.
    m_HasAnyItems.Set(!records.empty());
    m_ItemsCount.Set(static_cast<int32_t>(records.size()));
    m_SelectableThumbnails.clear();
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    for (const Ptr<UserOptionMonsterModel>& record : records) {
        m_SelectableThumbnails.push_back(Make<OptionMonsterSelectable>(record));
        thumbnails.push_back(CreateThumbnail(m_SelectableThumbnails.back()));
    }
    if (replaceThumbnails) {
        m_SortedCollection = m_SelectableThumbnails;
        Show(std::move(thumbnails));
    }
    UpdateCanLimitBreak();
    // Must come after Show, since it picks from m_Shown; an empty list reports a null selection.
    SelectFirst();
}

// m_Shown and the bound list must hold the same thumbnails in the same order, because selecting
// and favourite updates search m_Shown and not the bound list.
void UpgradeOptionMonsterLimitBreakSelectViewModel::Show(std::vector<Ptr<ThumbnailViewModel>> thumbnails) {
    m_Shown = std::move(thumbnails);
    m_LimitBreakTargetList.Clear();
    m_LimitBreakTargetList.AddRange(m_Shown);
}

void UpgradeOptionMonsterLimitBreakSelectViewModel::SelectFirst() {
    TapItemEvent(m_Shown.empty() ? nullptr : m_Shown.front());
}

// Matches by pointer against the shown thumbnails. An item that a filter has hidden matches none,
// so the current selection stays and no event is raised; with nothing shown, listeners get null.
void UpgradeOptionMonsterLimitBreakSelectViewModel::SelectItem(const Ptr<OptionMonsterSelectable>& item) {
    if (m_Shown.empty()) {
        TapItemEvent(nullptr);
        return;
    }
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_Shown)
        if (thumbnail->Model == item)
            TapItemEvent(thumbnail);
}

// The others are unselected before the item is selected, which leaves one marked entry in the
// list. A null thumbnail changes neither the marks nor m_CurrentSelection, but listeners are still
// told, so a caller that wants the selection gone must clear it itself.
void UpgradeOptionMonsterLimitBreakSelectViewModel::TapItemEvent(const Ptr<ThumbnailViewModel>& thumbnail) {
    if (const Ptr<OptionMonsterSelectable> item =
            thumbnail ? thumbnail->Model.As<OptionMonsterSelectable>() : nullptr) {
        for (const Ptr<OptionMonsterSelectable>& other : m_SelectableThumbnails)
            if (other != item)
                other->UnSelect();
        item->Select();
        m_CurrentSelection = item;
    }
    OnChangeCurrentThumbnailSelection(thumbnail);
}

void UpgradeOptionMonsterLimitBreakSelectViewModel::UpdatePossessionMoney(int32_t money) {
    m_PossessionMoney = money;
    UpdateCanLimitBreak();
}

void UpgradeOptionMonsterLimitBreakSelectViewModel::UpdateRequireMoney(int32_t money) {
    m_RequireMoney = money;
    UpdateCanLimitBreak();
}

// Runs after a change of either amount or of the list, so the setters can come in any order. An
// exact amount is enough: with 500 required, 500 owned gives true and 499 gives false. The test
// looks at the whole list, not at the filtered part.
void UpgradeOptionMonsterLimitBreakSelectViewModel::UpdateCanLimitBreak() {
    m_CanLimitBreak.Set(!m_SelectableThumbnails.empty() && m_PossessionMoney >= m_RequireMoney);
}

// The director is dereferenced here and must not be null, whereas UpdateCollection accepts a null
// one.
void UpgradeOptionMonsterLimitBreakSelectViewModel::SetSortFilterCondition(const Ptr<SortFilterDirector>& director) {
    const auto button = Make<SortFilterConditionButtonViewModel>();
    button->Setup(*director);
    m_SortFilterConditionButton.Set(button);
}

// Finds the thumbnail by the record's identity and stops at the first match; a record that isn't
// shown is skipped without effect.
void UpgradeOptionMonsterLimitBreakSelectViewModel::UpdateThumbnailFavorite(const Ptr<UserOptionMonsterModel>& record) {
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_Shown)
        if (const auto item = thumbnail->Model.As<OptionMonsterSelectable>(); item && item->Model == record) {
            thumbnail->UpdateFavorite();
            return;
        }
}

void UpgradeOptionMonsterLimitBreakSelectViewModel::UpdateCollection(
    std::vector<Ptr<OptionMonsterSelectable>> newCollection, const Ptr<SortFilterDirector>& director) {
    // Without a director or a main sort strategy, the thumbnails keep the text that
    // CreateThumbnail gave them.
    const SortStrategyBase* main = director ? director->GetMainSortStrategyDescription() : nullptr;
    m_SortedCollection.clear();
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    bool selectionShown = false;
    for (const Ptr<OptionMonsterSelectable>& item : newCollection) {
        thumbnails.push_back(CreateThumbnail(item));
        if (main)
            main->SetThumbnailText(*thumbnails.back());
        m_SortedCollection.push_back(item);
        selectionShown = selectionShown || item == m_CurrentSelection;
    }
    Show(std::move(thumbnails));
    // Cleared by hand because TapItemEvent(nullptr) leaves m_CurrentSelection alone. If the
    // selection is still among the shown items, no event is raised, so listeners keep what they
    // already display.
    if (m_Shown.empty()) {
        m_CurrentSelection = nullptr;
        TapItemEvent(nullptr);
    } else if (!selectionShown) {
        SelectFirst();
    }
}

// One step's skill changes

void UpgradeOptionMonsterStatusViewModel::Setup(const OptionMonsterSkillItems* lines) {
    // Name and description come from the first line, so the lines are expected to belong to one
    // skill. The flags are never lowered here, which is why each call needs a fresh view model.
    if (lines && !lines->empty()) {
        m_SkillName.Set(lines->front()->SkillName);
        m_Description.Set(lines->front()->Description);
        // Until a line of its kind comes, each number pair takes every line's values: without one, the last line's
        // stand behind a flag that stays false.
        for (const Ptr<UpgradeOptionMonsterDetail>& line : *lines) {
            if (!m_IsUpgradeCoolTime.Get()) {
                m_IsUpgradeCoolTime.Set(line->Category == OptionMonsterSkillUpgradeCategory::CoolTime);
                m_CoolTimeBeforeValue.Set(line->CurrentValue);
                m_CoolTimeAfterValue.Set(line->NextValue());
            }
            if (!m_IsUpgradeSkillCount.Get()) {
                m_IsUpgradeSkillCount.Set(line->Category == OptionMonsterSkillUpgradeCategory::Charge);
                m_SkillCountBeforeValue.Set(line->CurrentValue);
                m_SkillCountAfterValue.Set(line->NextValue());
            }
            // A line without a value counts as a change to the skill's action.
            if (!m_IsUpgradeSkillAction.Get())
                m_IsUpgradeSkillAction.Set(!line->HasValue);
        }
    }
    // Set even for null or empty lines, so a fresh view model then reports no update.
    m_HasAnyUpdate.Set(m_IsUpgradeCoolTime.Get() || m_IsUpgradeSkillCount.Get() || m_IsUpgradeSkillAction.Get());
}

// The status frame

void UpgradeOptionMonsterStatusFrameViewModel::UpdateLimitBreakFrame(
    const Ptr<UpgradeOptionMonsterController>& controller) {
    if (!controller || !controller->OptionMonster()->Model()) {
        SetupEmpty();
        return;
    }
    m_Target = controller->OptionMonster();
    const Ptr<UserOptionMonsterModel> record = m_Target->Model();
    Ptr<UIModelRenderData> renderData;
    m_Target->GetRenderData(renderData);
    const auto model = Make<UIModelRendererViewModel>();
    model->Setup(renderData);
    m_Model.Set(model);
    m_HasModel.Set(true);
    const Ptr<UserPartyUnitModel> unit = controller->GetAssignedParty();
    const Ptr<UserCharacterModel> rider = unit ? unit->UserCharacter() : nullptr;
    // With no rider the previous face stays in m_AssignedPartyMember, so a view must check this
    // flag before showing it.
    m_IsAssinged.Set(rider != nullptr);
    if (rider) {
        const auto face = Make<ThumbnailViewModel>();
        face->Setup(rider, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY, false);
        m_AssignedPartyMember.Set(face);
    }
    m_IsFavorite.Set(record->IsFavorite);
    const auto label = Make<StatusLabelViewModel>();
    label->Setup(*record);
    m_StatusLabelViewModel.Set(label);
    const auto steps = Make<UpgradeStatusViewModel>();
    steps->Setup(controller->CurrentLimitBreakStep(), controller->NextLimitBreakStep());
    m_UpgradeLimitBreak.Set(steps);
    const Action<Ptr<UpgradeOptionMonsterController>> refresh{
        this, [this](const Ptr<UpgradeOptionMonsterController>& updated) {
            UpdateParameterProperty(updated->GetNextLimitBreakParam());
        }};
    // Adding and removing use the same stored action, so that the removal names the very handler
    // that was added.
    ModelBind(
        controller,
        [refresh](const Ptr<UpgradeOptionMonsterController>& bound) { bound->OnUpdateParameter.Add(refresh); },
        [refresh](const Ptr<UpgradeOptionMonsterController>& bound) { bound->OnUpdateParameter.Remove(refresh); });
    // The binding reacts to later updates, so the present values have to be drawn once here.
    UpdateParameterProperty(controller->GetNextLimitBreakParam());
}

Ptr<StatusLabelViewModel> UpgradeOptionMonsterStatusFrameViewModel::StatusFrame() const {
    return m_StatusLabelViewModel.Get().As<StatusLabelViewModel>();
}

Ptr<UpgradeStatusViewModel> UpgradeOptionMonsterStatusFrameViewModel::UpgradeLimitBreak() const {
    return m_UpgradeLimitBreak.Get().As<UpgradeStatusViewModel>();
}

// Gives 0 until a companion has been set up.
int32_t UpgradeOptionMonsterStatusFrameViewModel::StepBefore() const {
    const Ptr<UpgradeStatusViewModel> steps = UpgradeLimitBreak();
    return steps ? steps->BeforeValue() : 0;
}

int32_t UpgradeOptionMonsterStatusFrameViewModel::StepAfter() const {
    const Ptr<UpgradeStatusViewModel> steps = UpgradeLimitBreak();
    return steps ? steps->AfterValue() : 0;
}

Ptr<UIModelRendererViewModel> UpgradeOptionMonsterStatusFrameViewModel::ModelView() const {
    return m_Model.Get().As<UIModelRendererViewModel>();
}

// Lowers the flags but keeps the last model, label and steps, so StepBefore and StepAfter still
// return the previous companion's values. The null target is what turns ClickFavorite and
// UpdateFavorite into no-ops.
void UpgradeOptionMonsterStatusFrameViewModel::SetupEmpty() {
    m_Target = nullptr;
    m_HasModel.Set(false);
    m_IsAssinged.Set(false);
    m_UpgradeOptionMonsterInfoActive.Set(false);
}

// Null hides the panel. A list that is empty but not null still shows it, with no update flagged.
void UpgradeOptionMonsterStatusFrameViewModel::UpdateParameterProperty(const OptionMonsterSkillItems* lines) {
    m_UpgradeOptionMonsterInfoActive.Set(lines != nullptr);
    if (!lines)
        return;
    const auto panel = Make<UpgradeOptionMonsterStatusViewModel>();
    panel->Setup(lines);
    m_UpgradeOptionMonsterInfo.Set(panel);
}

void UpgradeOptionMonsterStatusFrameViewModel::OnUpdatePossessionMoney(int32_t money) {
    m_PossessionMoney.Set(money);
    UpdateHasEnoughMoney();
}

void UpgradeOptionMonsterStatusFrameViewModel::OnUpdateRequireMoney(int32_t money) {
    m_RequireMoney.Set(money);
    UpdateHasEnoughMoney();
}

// Flips the displayed mark and tells listeners, without writing to the record.
void UpgradeOptionMonsterStatusFrameViewModel::ClickFavorite() {
    if (!m_Target)
        return;
    m_IsFavorite.Set(!m_IsFavorite.Get());
    OnChangeFavorite(m_IsFavorite.Get());
}

// Reads the mark back from the record, which undoes a flip that the record never took over.
void UpgradeOptionMonsterStatusFrameViewModel::UpdateFavorite() {
    if (m_Target && m_Target->Model())
        m_IsFavorite.Set(m_Target->Model()->IsFavorite);
}

void UpgradeOptionMonsterViewModel::Setup(Ptr<UpgradeOptionMonsterLimitBreakSelectViewModel> select,
                                          Ptr<UpgradeOptionMonsterStatusFrameViewModel> detail) {
    m_Select.Set(std::move(select));
    m_Detail.Set(std::move(detail));
}

} // namespace Velk
