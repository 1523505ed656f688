#include "data/characters/PlayableCharacterModel.h"
#include "data/quests/QuestGroupRecords.h"
#include "net/endpoints/quests/CharacterQuestApis.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/quests/character/CharacterQuestGroupSelectViewModel.h"
#include "support/Figure.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

constexpr int CHARACTERS = 4;

/// The four characters that the groups need, one of each of the first four elements.
void StoreCharacters() {
    for (int i = 1; i <= CHARACTERS; ++i)
        Testing::Store<PlayableCharacterModel>("{\"PlayableCharacterId\": " + std::to_string(i) +
                                               ", \"ElementalType\": " + std::to_string(i) +
                                               ", \"MountType\": " + std::to_string(i) + "}");
}

/// A top answer of `count` groups on the rarest tab, each needing one of the characters in turn.
Ptr<CharacterQuestTopResponse> Top(int count) {
    const auto container = Make<CharacterQuestGroupContainerModel>();
    container->CharacterQuestGroupLabel = CharacterQuestGroupLabel::Rarity4;
    for (int i = 0; i < count; ++i) {
        const auto group = Make<CharacterQuestGroupModel>();
        group->QuestGroupId = 6100 + i;
        group->Name = "Group " + std::to_string(i);
        group->RequiredPlayableCharacterIds.push_back(i % CHARACTERS + 1);
        group->Badge = i % 2 ? CharacterQuestGroupBadge::Playable : CharacterQuestGroupBadge::Completed;
        container->CharacterQuestGroups.push_back(group);
    }
    const auto top = Make<CharacterQuestTopResponse>();
    top->CharacterQuestGroupContainers.push_back(container);
    return top;
}

/// What the screen does as its tab opens and the player turns a page: sort and filter the groups, then rebuild the
/// page twice.
void SortFilterAndPage(const Ptr<CharacterQuestTopResponse>& top, const Ptr<SortFilterDirector>& director) {
    const auto list = Make<CharacterQuestGroupSelectViewModel>();
    list->Setup(top, CharacterQuestGroupLabel::Rarity4, 0);
    Make<SortFilterApplyHandler<CharacterQuestGroupInfo>>(director, Ptr<ISortUI<CharacterQuestGroupInfo>>(list))
        ->Apply();
    list->ClickRightArrow();
    list->ClickRightArrow();
    list->Dispose();
}

VELK_BENCHMARK(CharacterQuestGroupPages) {
    StoreCharacters();
    const auto director = Make<SortFilterDirector>();
    director->SetStrategies({"RawCollection"}, {"Elemental_Fire"});
    const auto many = Top(400);
    const auto few = Top(40);
    const auto [manyTime, fewTime] =
        Bench::TimeAlternately([&] { SortFilterAndPage(many, director); }, [&] { SortFilterAndPage(few, director); });
    // Under callgrind, each size's instructions alone.
    Bench::Profiled("400 groups", [&] { SortFilterAndPage(many, director); });
    Bench::Profiled("40 groups", [&] { SortFilterAndPage(few, director); });
    Bench::ReportRatio("sort, filter and page 400 character quest groups against 40", manyTime, fewTime, 15);
}

} // namespace
} // namespace Velk
