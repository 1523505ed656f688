/*
 * Turns a monster's detail response into the bindable properties and collections that a dictionary
 * entry shows. The mount and option view models are the entry points: each fills the shared header
 * first, then hands pieces of the response to its tab view models, and finally settles which tab
 * is open. The tabs build a child view model per comment, quest, skill or parent and replace what
 * an earlier run left in their collections, which lets one view model be set up again for another
 * monster. Clicks travel the other way, through actions that carry the underlying model.
 */
#include "outgame/breeding/dictionary/MonsterDictionaryEntryViewModels.h"

#include "actors/character/Character.h"
#include "data/items/RecipeRecords.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/quests/QuestModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "net/endpoints/progress/MonsterIndexApis.h"
#include "outgame/farm/buddy/TrainedStatusTypeLabelViewModel.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/status/StatusLabelViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/skills/SkillFrameViewModel.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {

VELK_REGISTER(MonsterDictionaryVuveCommentViewModel) {}
VELK_REGISTER(MonsterDictionaryAppearanceQuestViewModel) {}
VELK_REGISTER(MonsterDictionaryMonsterProfileViewModel) {}
VELK_REGISTER(MonsterDictionaryMountMonsterParameterViewModel) {}
VELK_REGISTER(MonsterDictionaryBreedingParentViewModel) {}
VELK_REGISTER(MonsterDictionaryBreedingPairViewModel) {}
VELK_REGISTER(MonsterDictionaryMountMonsterBreedingViewModel) {}
VELK_REGISTER(MonsterDictionaryOptionMonsterSkillViewModel) {}
VELK_REGISTER(MonsterDictionaryEntryViewModelBase) {}
VELK_REGISTER(MonsterDictionaryMountMonsterViewModel) {}
VELK_REGISTER(MonsterDictionaryOptionMonsterViewModel) {}

namespace {

/// A monster that is not bred has no parents to show.
constexpr int32_t UNBRED_GRADE = 1;
/// The text under a parent's thumbnail.
constexpr const char* PARENT_THUMBNAIL_TEXT = "0";

// Views the array without copying it, so the result is good only while the response that owns the
// array lives. The set-ups below use it just for the length of a call.
template <class T>
std::span<const Ptr<T>> Span(const WireArray<Ptr<T>>& array) {
    return {array.begin(), array.end()};
}

std::string RemoveAll(std::string text, std::string_view part) {
    // An empty part is found at every position and erases nothing, so without this return the loop
    // below would never end.
    if (part.empty())
        return text;
    // The search resumes at the cut, since the text after it has moved there. A match formed
    // across the cut stays: taking "ab" out of "aabb" leaves "ab".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

} // namespace

void MonsterDictionaryVuveCommentViewModel::Setup(const MonsterDescriptionModel& description) {
    m_IsLocked.Set(description.IsLocked);
    m_IconType.Set(description.IconType);
    m_Comment.Set(description.Text);
}

// The number selects a look in the layout, so it must stay in step with the layout rather than
// with the enum's own values. Rank quests have no case and get 0 through the default.
int32_t MonsterDictionaryAppearanceQuestViewModel::TypeToInt(QuestType type) {
    switch (type) {
    case QuestType::FreeWalkQuest:
        return 3;
    case QuestType::RegularEventQuest:
        return 1;
    case QuestType::CharacterQuest:
        return 2;
    default:
        return 0;
    }
}

void MonsterDictionaryAppearanceQuestViewModel::Setup(const Ptr<ModifiedQuestModel>& quest) {
    // Set before the null check, so a click on an entry without a quest passes on null and not an
    // earlier quest. The displayed properties are left as they were in that case.
    Model = quest;
    if (!quest)
        return;
    m_Type.Set(TypeToInt(quest->Type));
    if (quest->Quest)
        m_IsQuestHard.Set(quest->Quest->Difficulty == QuestDifficulty::Hard);
    // A rank quest's name carries its event's title before the quest's own name.
    if (quest->Type == QuestType::RankQuest && quest->Quest) {
        // With the full name "Cup Round 1" and the own name "Round 1" this gives "Cup ": the space
        // between them stays. The own name must be a literal part of the full one, or the event
        // name repeats the full name.
        m_EventName.Set(RemoveAll(quest->Name, std::string(quest->Quest->Name)));
        m_Name.Set(quest->Quest->Name);
    } else {
        m_Name.Set(quest->Name);
    }
}

void MonsterDictionaryAppearanceQuestViewModel::Setup(const ItemRecipeSourceItemQuestModel& sourceItemQuest) {
    Setup(sourceItemQuest.Quest);
    // Only this overload touches the two recipe flags; entries made for a monster's profile keep
    // their defaults.
    m_IsRecipe.Set(sourceItemQuest.IsItemRecipe);
    m_HasRecipeItem.Set(sourceItemQuest.HasItemRecipe);
}

void MonsterDictionaryMonsterProfileViewModel::Setup(std::span<const Ptr<MonsterDescriptionModel>> descriptions,
                                                     std::span<const Ptr<ModifiedQuestModel>> quests) {
    m_VuveComments.Clear();
    std::vector<Ptr<MonsterDictionaryVuveCommentViewModel>> comments;
    for (const Ptr<MonsterDescriptionModel>& description : descriptions) {
        // Null descriptions are dropped here, while a null quest below still yields an entry, one
        // with no model and no name.
        if (!description)
            continue;
        const auto comment = Make<MonsterDictionaryVuveCommentViewModel>();
        comment->Setup(*description);
        comments.push_back(comment);
    }
    m_VuveComments.AddRange(comments);
    m_Quests.Clear();
    std::vector<Ptr<MonsterDictionaryAppearanceQuestViewModel>> entries;
    for (const Ptr<ModifiedQuestModel>& quest : quests) {
        const auto entry = Make<MonsterDictionaryAppearanceQuestViewModel>();
        entry->Setup(quest);
        entries.push_back(entry);
    }
    m_Quests.AddRange(entries);
}

void MonsterDictionaryMountMonsterParameterViewModel::Setup(std::span<const MonsterTrainedStatusType> strongs,
                                                            std::span<const MonsterTrainedStatusType> weaks,
                                                            std::span<const Ptr<PlayerSkillModel>> playerSkills,
                                                            std::span<const Ptr<PlayerSkillModel>> rarePlayerSkills,
                                                            std::span<const Ptr<PassiveSkillModel>> passiveSkills) {
    // Shared by both status lists; the labels come out in the order of the types, duplicates
    // included.
    const auto labels = [](std::span<const MonsterTrainedStatusType> types) {
        std::vector<Ptr<TrainedStatusTypeLabelViewModel>> made;
        for (const MonsterTrainedStatusType type : types)
            made.push_back(TrainedStatusTypeLabelViewModel::Create(type));
        return made;
    };
    m_Strong.Clear();
    m_Strong.AddRange(labels(strongs));
    m_Weak.Clear();
    m_Weak.AddRange(labels(weaks));
    m_FlickSkills.Clear();
    // The rare skills go in first because the collection keeps the order of adding, and this is
    // what puts them at the front of the list.
    for (const Ptr<PlayerSkillModel>& skill : rarePlayerSkills)
        AddFlickSkill(skill, true);
    for (const Ptr<PlayerSkillModel>& skill : playerSkills)
        AddFlickSkill(skill, false);
    m_UniqueAbilities.Clear();
    std::vector<Ptr<AbilitySummaryViewModel>> abilities;
    for (const Ptr<PassiveSkillModel>& skill : passiveSkills) {
        const auto ability = Make<AbilitySummaryViewModel>();
        ability->Setup(skill);
        abilities.push_back(ability);
    }
    m_UniqueAbilities.AddRange(abilities);
}

void MonsterDictionaryMountMonsterParameterViewModel::AddFlickSkill(const Ptr<PlayerSkillModel>& skill, bool isRare) {
    if (!skill)
        return;
    const auto frame = Make<SkillFrameViewModel>();
    frame->SetupForMonsterDictionary(skill);
    if (isRare)
        frame->SetRare(true);
    // The action is looked up when the click happens, so a handler attached after the set-up is
    // still reached. The skill is captured by value, which keeps its model alive as long as the
    // frame's handler.
    frame->OnClick.Add(this, [this, skill] { OnClickFlickSkill(skill); });
    m_FlickSkills.Add(frame);
}

void MonsterDictionaryBreedingParentViewModel::Setup(const Ptr<MountMonsterThumbnailModel>& thumbnail) {
    // The thumbnail view model is made even for a missing parent, so the layout has an object to
    // bind to and the name becomes empty.
    const auto view = Make<ThumbnailViewModel>();
    if (thumbnail)
        view->Setup(thumbnail, PARENT_THUMBNAIL_TEXT);
    m_Thumbnail.Set(view);
    m_Name.Set(thumbnail && thumbnail->MonsterThumbnail ? std::string(thumbnail->MonsterThumbnail->Name) : "");
}

void MonsterDictionaryBreedingPairViewModel::Setup(int32_t number, const Ptr<MountMonsterThumbnailModel>& parent1,
                                                   const Ptr<MountMonsterThumbnailModel>& parent2) {
    m_Number.Set(number);
    const auto first = Make<MonsterDictionaryBreedingParentViewModel>();
    first->Setup(parent1);
    m_Parent1.Set(first);
    const auto second = Make<MonsterDictionaryBreedingParentViewModel>();
    second->Setup(parent2);
    m_Parent2.Set(second);
}

void MonsterDictionaryMountMonsterBreedingViewModel::Setup(
    const MountMonsterModel& mountMonster, std::span<const Ptr<MountMonsterThumbnailModel>> combination1,
    std::span<const Ptr<MountMonsterThumbnailModel>> combination2, bool hasOtherCombination) {
    // Cleared before the grade is checked, so a first-grade monster doesn't keep the pairs of the
    // one shown before it.
    m_Combinations.Clear();
    if (mountMonster.Grade <= UNBRED_GRADE) {
        m_IsDiscovered.Set(false);
        m_HasOtherCombination.Set(false);
        return;
    }
    // Depends on the grade alone: a monster of grade 2 counts as discovered even when both
    // combinations are empty and no pair is added.
    m_IsDiscovered.Set(true);
    m_HasOtherCombination.Set(hasOtherCombination);
    AddPair(1, combination1);
    // The number belongs to the combination and not to its place in the list: if the first is
    // empty, the only pair shown is still number 2.
    AddPair(2, combination2);
}

void MonsterDictionaryMountMonsterBreedingViewModel::AddPair(int32_t number,
                                                             std::span<const Ptr<MountMonsterThumbnailModel>> parents) {
    if (parents.empty())
        return;
    const auto pair = Make<MonsterDictionaryBreedingPairViewModel>();
    // Parents past the second are ignored, and a lone parent leaves the second side blank. The
    // empty check above is what makes reading the first one valid.
    pair->Setup(number, parents[0], parents.size() > 1 ? parents[1] : nullptr);
    m_Combinations.Add(pair);
}

void MonsterDictionaryOptionMonsterSkillViewModel::Setup(const OptionMonsterSkillModel& skill) {
    m_SkillName.Set(skill.Name);
    m_Description.Set(skill.Description);
}

MonsterDictionaryEntryViewModelBase::MonsterDictionaryEntryViewModelBase() {
    // The renderer is held as a plain view model because the header only forward-declares its
    // type, so it is created here. SetupHeader casts and uses it without a null check and relies
    // on this.
    m_Model.Set(Make<UIModelRendererViewModel>());
    m_StatusLabel.Set(Make<StatusLabelViewModel>());
}

MonsterDictionaryEntryViewModelBase::~MonsterDictionaryEntryViewModelBase() = default;

// Gives the existing renderer fresh render data on each run instead of replacing the renderer. It
// also sets the silhouette flag that KeepFirstTabForSilhouette reads, so it has to run before
// that.
void MonsterDictionaryEntryViewModelBase::SetupHeader(const Ptr<Object>& monster, int32_t number, bool isSilhouette,
                                                      bool isActivePaging) {
    const auto renderData = Make<UIModelRenderData>();
    renderData->SetRenderData(monster);
    m_Model.Get().Cast<UIModelRendererViewModel>()->Setup(renderData);
    m_IsSilhouette.Set(isSilhouette);
    m_Number.Set(number);
    m_IsActivePaging.Set(isActivePaging);
}

void MonsterDictionaryEntryViewModelBase::KeepFirstTabForSilhouette() {
    // A monster that is not a silhouette keeps the open tab, so paging from one to the next stays
    // on tab 2, say, while reaching a silhouette goes back to tab 0.
    if (m_IsSilhouette.Get() && m_CurrentTabIndex.Get() > 0)
        m_CurrentTabIndex.Set(0);
}

void MonsterDictionaryMountMonsterViewModel::Setup(const MonsterIndexMountMonsterDetailResponse& response,
                                                   bool isSilhouette, bool isActivePaging) {
    const Ptr<MountMonsterModel>& monster = response.MountMonster;
    // Without a monster the number is 0, and the label and breeding set-ups are skipped because
    // they take the model by reference. The profile and parameters come from the response itself
    // and are filled regardless.
    SetupHeader(monster, monster ? monster->IndexNo : 0, isSilhouette, isActivePaging);
    if (monster)
        StatusLabel()->Setup(*monster);
    Profile()->Setup(Span(response.Descriptions), Span(response.DropQuests));
    Parameter()->Setup({response.StrongStatusTypes.begin(), response.StrongStatusTypes.end()},
                       {response.WeakStatusTypes.begin(), response.WeakStatusTypes.end()},
                       Span(response.DefaultPlayerSkills), Span(response.RareDefaultPlayerSkills),
                       Span(response.DefaultPassiveSkills));
    if (monster)
        Breeding()->Setup(*monster, Span(response.ParentMountMonsterThumbnails1),
                          Span(response.ParentMountMonsterThumbnails2), response.HasOtherBreedingRecipe);
    KeepFirstTabForSilhouette();
}

void MonsterDictionaryMountMonsterViewModel::ClickAbility(const Ptr<AbilitySummaryViewModel>& ability) {
    // The action fires even when there is no ability or its model is of another kind, so handlers
    // must accept null.
    OnClickAbility(ability ? ability->GetModel().As<PassiveSkillModel>() : nullptr);
}

void MonsterDictionaryOptionMonsterViewModel::Setup(const MonsterIndexOptionMonsterDetailResponse& response,
                                                    bool isSilhouette, bool isActivePaging) {
    const Ptr<OptionMonsterModel>& monster = response.OptionMonster;
    SetupHeader(monster, monster ? monster->IndexNo : 0, isSilhouette, isActivePaging);
    if (monster)
        StatusLabel()->Setup(*monster);
    // An option monster has at most one description, wrapped in a list so that both kinds of
    // monster share the same profile set-up. With none, the list is empty and the earlier comments
    // are cleared.
    std::vector<Ptr<MonsterDescriptionModel>> descriptions;
    if (response.Description)
        descriptions.push_back(response.Description);
    Profile()->Setup(descriptions, Span(response.DropQuests));
    // The skill is reached through the monster, unlike a mount monster's skills, which the
    // response lists directly.
    const Ptr<OptionMonsterSkillModel> skill = monster ? monster->OptionMonsterSkill() : nullptr;
    if (skill)
        Skill()->Setup(*skill);
    KeepFirstTabForSilhouette();
}

} // namespace Velk
