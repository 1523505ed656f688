/*
 * Turns a trigger's drop entries and the owned parents into the state the popup's layout binds to.
 * The popup's Setup works out which genders are owned for each parent entry, fills a frame from
 * that and enables the breeding button if two neighbouring entries complete a pair. The target
 * monster gets a frame with its quests but without gender marks. Clicks leave through the Action
 * members, which the scene fills.
 */
#include "outgame/breeding/obtaininfo/GetMountMonsterInfoViewModels.h"

#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/quests/TriggerRecords.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {
namespace {

/// The text under a frame's thumbnail.
constexpr const char* THUMBNAIL_TEXT = "-";

struct Possession {
    bool hasMale = false;
    bool hasFemale = false;
};

Possession PossessionOf(const MountMonsterQuestDropModel& entry, std::span<const Ptr<UserMountMonsterModel>> owned) {
    const int64_t id = entry.MountMonster ? entry.MountMonster->MountMonsterId : 0;
    const auto has = [&](Gender gender) {
        return std::ranges::any_of(owned, [&](const Ptr<UserMountMonsterModel>& monster) {
            return monster && monster->MountMonsterId == id && monster->Gender == gender;
        });
    };
    return {has(Gender::Male), has(Gender::Female)};
}

/// Some entry after the first and the one before it hold a male and a female between them, either way round.
bool CanBreed(std::span<const Possession> parents) {
    // Male only, none, female only gives false, because the outer two are never compared; male
    // only, male only, female only succeeds at i = 2. If this test were looser than the scene's
    // ChooseBreedingPair, an enabled button would do nothing.
    for (std::size_t i = 1; i < parents.size(); ++i) {
        const Possession& before = parents[i - 1];
        const Possession& each = parents[i];
        if ((before.hasFemale && each.hasMale) || (before.hasMale && each.hasFemale))
            return true;
    }
    return false;
}

} // namespace

void GetMountMonsterInfoQuestAppearanceViewModel::Setup(std::string probabilityText,
                                                        const Ptr<ModifiedQuestModel>& quest, bool isEnableLine) {
    m_ProbabilityText.Set(std::move(probabilityText));
    m_IsEnableLine.Set(isEnableLine);
    // Qualified because this class's own Setup hides the one of the base.
    MonsterDictionaryAppearanceQuestViewModel::Setup(quest);
}

void GetMountMonsterFrameViewModel::Setup(const MountMonsterQuestDropModel& entry) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(entry.MountMonster, THUMBNAIL_TEXT);
    m_Thumbnail.Set(thumbnail);
    m_Name.Set(entry.MountMonster ? std::string(entry.MountMonster->Name) : std::string());
    m_IsShowGengerPossession.Set(false);
    // Texts and quests are matched by index, so the shorter list sets the number of rows: 3 texts
    // with 2 quests give 2 rows. Rows are added without clearing, so set up a frame once; the
    // popup makes a new one per entry.
    const std::size_t count = std::min(entry.ProbabilityTexts.size(), entry.DropQuests.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto quest = Make<GetMountMonsterInfoQuestAppearanceViewModel>();
        quest->Setup(entry.ProbabilityTexts[i], entry.DropQuests[i], i + 1 != entry.ProbabilityTexts.size());
        m_Quests.Add(quest);
    }
}

void GetMountMonsterFrameViewModel::Setup(const MountMonsterQuestDropModel& entry, bool hasMale, bool hasFemale) {
    // Has to come first: the shorter overload switches the gender marks off, and the next line
    // switches them on again.
    Setup(entry);
    m_IsShowGengerPossession.Set(true);
    m_HasMale.Set(hasMale);
    m_HasFemale.Set(hasFemale);
}

void GetMountMonsterInfoPopupViewModel::Setup(const TriggerParamMountMonsterObtainModel& trigger,
                                              std::span<const Ptr<UserMountMonsterModel>> ownedParents) {
    m_ParentMountMonsters.Clear();
    if (!trigger.BreedTargetMountMonsterQuestDrops.empty()) {
        m_IsBreedingInfo.Set(true);
        std::vector<Possession> possessions;
        for (const Ptr<MountMonsterQuestDropModel>& entry : trigger.BreedTargetMountMonsterQuestDrops) {
            // A null entry still adds an empty possession and an empty frame. Dropping it would
            // make its two neighbours adjacent, and CanBreed could then accept a pair that the
            // trigger's list does not put side by side.
            const Possession possession = entry ? PossessionOf(*entry, ownedParents) : Possession{};
            possessions.push_back(possession);
            const auto frame = Make<GetMountMonsterFrameViewModel>();
            if (entry)
                frame->Setup(*entry, possession.hasMale, possession.hasFemale);
            m_ParentMountMonsters.Add(frame);
        }
        m_IsEnableBreedingButton.Set(CanBreed(possessions));
    } else {
        m_IsBreedingInfo.Set(false);
    }
    const Ptr<MountMonsterQuestDropModel>& target = trigger.ObtainTargetMountMonsterQuestDrop;
    // A trigger without its target has no quests to offer.
    if (target && !target->DropQuests.empty()) {
        m_IsQuestInfo.Set(true);
        const auto frame = Make<GetMountMonsterFrameViewModel>();
        // The overload without genders keeps the possession marks hidden for the target.
        frame->Setup(*target);
        m_QuestInfo.Set(frame);
    } else {
        m_IsQuestInfo.Set(false);
    }
}

void GetMountMonsterInfoPopupViewModel::ClickQuest(const Ptr<MonsterDictionaryAppearanceQuestViewModel>& quest) {
    if (quest)
        OnClickQuest(quest->Model);
}

} // namespace Velk
