/*
 * Fills a page of sample list cells from the signed-in user's records and the master tables. The
 * Setup callback of the opened page hands its root to Fill, which leaves the units and rewards to
 * two helpers and then fills the weapon, accessory and consumable rows itself. Cells are found by
 * their path in the layout, and one that the layout lacks is passed over.
 */
#include "support/game/ListCells.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "outgame/lists/cells/UIMaterialListItem.h"
#include "outgame/lists/cells/UnitListItems.h"
#include "outgame/lists/infos/ModelInfoGenerator.h"
#include "outgame/thumbnails/ThumbnailIcons.h"

namespace Testing {

using namespace Velk;

VELK_REGISTER(ListCellsViewModel) {}
VELK_REGISTER(ListCellsScene) {}

void ListCellsViewModel::ClickBack() {
    AppGameSceneManager::I()->Dispatch(UIScene<>::UI_WINDOW_CLOSE);
}

namespace {

/// The user's own records of a table, in its order.
template <class Table>
auto Mine(const Table& table) {
    const std::string me = UserManager::GetMyUserId();
    std::vector<std::remove_cvref_t<decltype(*table.begin())>> mine;
    // Records of other users in the same table are skipped; with none of the user's own the result
    // is empty, which the callers accept.
    for (const auto& record : table)
        if (std::string_view(record->UserId) == me)
            mine.push_back(record);
    return mine;
}

/// The cell of the row at a place, counted from 0.
template <class Cell>
Handle<Cell> CellAt(const Handle<SceneObject>& page, std::string_view row, int place) {
    // Layout names count from 1: row "Units" with place 2 looks up "Rows/Units/Cell3".
    const Handle<SceneObject> cell =
        page->Find(std::string("Rows/") + std::string(row) + "/Cell" + std::to_string(place + 1));
    return cell ? cell->GetComponent<Cell>() : nullptr;
}

/// Rows with fewer entries than cells hide the rest.
template <class Cell, class Entries, class SetUp>
void FillRow(const Handle<SceneObject>& page, std::string_view row, const Entries& entries, SetUp setUp) {
    // The loop runs over cells, not entries: with 4 entries, places 0 to 3 are shown and 4 and 5
    // hidden, while entries past the sixth are never read.
    for (int place = 0; place < ListCellsScene::CELLS_PER_ROW; ++place) {
        const Handle<Cell> cell = CellAt<Cell>(page, row, place);
        if (!cell)
            continue;
        const bool used = place < static_cast<int>(entries.size());
        cell->GetSceneObject()->SetActive(used);
        if (used)
            setUp(*cell, entries[static_cast<std::size_t>(place)], place);
    }
}

} // namespace

Engine::Routine ListCellsScene::OnCreateSceneImpl() {
    // The page is filled from this callback, not by the routine, which waits for nothing; the root
    // may be empty, so it is checked first.
    OpenUI("ListCellsPage", false)
        ->Setup<RectTransform>({this,
                                [this](const Handle<RectTransform>& root) {
                                    if (root)
                                        Fill(root->GetSceneObject());
                                }})
        ->SetViewModel(Make<ListCellsViewModel>());
    co_return;
}

void ListCellsScene::FillUnits(const Handle<SceneObject>& page) const {
    // Two of each kind, each cell of its own kind: characters, mount monsters, companions.
    Database& database = Database::I();
    // The minimum keeps resize from growing a short list, which would pad it with null records; a
    // single record stays single.
    const auto firstTwo = [](auto records) {
        records.resize(std::min<std::size_t>(records.size(), 2));
        return records;
    };
    const auto characters = firstTwo(Mine(database.UserCharacters()));
    const auto monsters = firstTwo(Mine(database.UserMountMonsters()));
    const auto companions = firstTwo(Mine(database.UserOptionMonsters()));
    for (std::size_t place = 0; place < 2; ++place) {
        // The row's six cells go in pairs: characters at places 0 and 1, mount monsters at 2 and
        // 3, companions at 4 and 5. Setup gets the index within the kind, so the second companion
        // sits in Cell6 but is given 1.
        const int index = static_cast<int>(place);
        if (const auto cell = CellAt<UICharacterListItem>(page, "Units", index)) {
            cell->GetSceneObject()->SetActive(place < characters.size());
            if (place < characters.size())
                cell->Setup(characters[place], index, {}, {}, true);
        }
        if (const auto cell = CellAt<UIMountMonsterListItem>(page, "Units", index + 2)) {
            cell->GetSceneObject()->SetActive(place < monsters.size());
            if (place < monsters.size())
                cell->Setup(monsters[place], index, {}, {}, true);
        }
        if (const auto cell = CellAt<UIOptionMonsterListItem>(page, "Units", index + 4)) {
            cell->GetSceneObject()->SetActive(place < companions.size());
            if (place < companions.size())
                cell->Setup(companions[place], index, {}, {}, true);
        }
    }
}

void ListCellsScene::FillRewards(const Handle<SceneObject>& page) const {
    // One reward of each kind that has a cell of its own, from the first master record of each.
    Database& database = Database::I();
    std::vector<Ptr<GeneralItemModel>> rewards;
    // An empty table gives null and its reward is left out, so later rewards move up rather than
    // leave a gap.
    const auto first = [](const auto& table) { return table.begin() != table.end() ? *table.begin() : nullptr; };
    if (const auto weapon = first(database.Weapons()))
        rewards.push_back(GeneralItemModel::CreateWithModel(weapon, 1));
    if (const auto accessory = first(database.Accessories()))
        rewards.push_back(GeneralItemModel::CreateWithModel(accessory, 1));
    if (const auto monster = first(database.MountMonsters()))
        rewards.push_back(GeneralItemModel::CreateWithModel(monster, 1));
    if (const auto companion = first(database.OptionMonsters()))
        rewards.push_back(GeneralItemModel::CreateWithModel(companion, 1));
    if (const auto material = database.Materials().FindByKey(SAMPLE_MONSTER_MATERIAL))
        rewards.push_back(GeneralItemModel::CreateWithModel(material, 3));
    // Money needs no master record, so the list holds one to six rewards and fits the six icons.
    rewards.push_back(GeneralItemModel::Create(GeneralItemType::Money, 0, 500));
    for (int place = 0; place < CELLS_PER_ROW; ++place) {
        const Handle<SceneObject> node = page->Find("Rewards/Icons/Icon" + std::to_string(place + 1));
        const Handle<UIThumbnailIcon> icon = node ? node->GetComponent<UIThumbnailIcon>() : nullptr;
        if (!icon)
            continue;
        // Leftover icons get SetupEmpty instead of being switched off here as FillRow does with
        // its cells: with 4 rewards, that is the fifth and sixth.
        if (place < static_cast<int>(rewards.size()))
            icon->SetupIcon(*rewards[static_cast<std::size_t>(place)]);
        else
            icon->SetupEmpty();
    }
}

void ListCellsScene::Fill(const Handle<SceneObject>& page) const {
    Database& database = Database::I();
    std::vector<Ptr<UserPartyUnitModel>> units;
    for (const Ptr<UserPartyUnitModel>& unit : database.UserPartyUnits())
        units.push_back(unit);
    FillUnits(page);
    FillRewards(page);
    const ModelInfoGenerator generator;
    // Two weapons in a party and the favourites first, so that the row shows their marks beside weapons without.
    auto weapons = ActiveModelArrayGenerator::GenerateWeaponInfo(
        generator.CreateWeaponInfoArray(Mine(database.UserWeapons()), units, nullptr));
    std::vector<std::pair<int, Ptr<WeaponInfo>>> ranked;
    int assigned = 0;
    for (const Ptr<WeaponInfo>& info : weapons) {
        // A favourite in a party also uses up one of the two early places, though it ranks 2
        // anyway. With a party favourite A, then party weapons B and C, A gets 2, B gets 1 and C
        // gets 0.
        const bool early = info->IsAssigned() && assigned < 2;
        assigned += early ? 1 : 0;
        ranked.emplace_back(info->UserWeapon->IsFavorite ? 2 : early ? 1 : 0, info);
    }
    // The sort is stable, so weapons of equal rank keep the generator's order; greater puts rank 2
    // ahead of 1 and 0.
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<int, Ptr<WeaponInfo>>::first);
    // There is exactly one ranked entry for each weapon, so writing back by place loses none.
    for (std::size_t place = 0; place < ranked.size(); ++place)
        weapons[place] = ranked[place].second;
    FillRow<UIWeaponListItem>(
        page, "Weapons", weapons,
        [](UIWeaponListItem& cell, const Ptr<WeaponInfo>& info, int place) { cell.Setup(info, place, {}, {}, true); });
    const auto accessories = ActiveModelArrayGenerator::GenerateAccessoryInfo(
        generator.CreateAccessoryInfoArray(Mine(database.UserAccessories()), units, nullptr));
    FillRow<UIAccessoryListItem>(page, "Accessories", accessories,
                                 [](UIAccessoryListItem& cell, const Ptr<AccessoryInfo>& info, int place) {
                                     cell.Setup(info, place, {}, {}, true);
                                 });

    // The sample materials, with the count of those the user holds, the user's limit-break materials, then the
    // symbols.
    std::vector<std::function<void(UIMaterialListItem&, int)>> consumables;
    const auto stacks = Mine(database.UserMaterials());
    for (const Ptr<MaterialModel>& material : database.Materials()) {
        // The first stack with the material's id is used; a material without a stack is set up
        // from its master record, so no master material is dropped at this step.
        const auto stack = std::ranges::find(stacks, material->MaterialId, &UserMaterialModel::MaterialId);
        if (stack != stacks.end())
            consumables.push_back(
                [held = *stack](UIMaterialListItem& cell, int place) { cell.Setup(*held, place, {}, {}, true); });
        else
            consumables.push_back(
                [material](UIMaterialListItem& cell, int place) { cell.Setup(*material, place, {}, {}, true); });
    }
    for (const Ptr<UserLimitBreakMaterialModel>& material : Mine(database.UserLimitBreakMaterials()))
        consumables.push_back(
            [material](UIMaterialListItem& cell, int place) { cell.Setup(*material, place, {}, {}, true); });
    // The symbols must be added last, as the trimming below keeps the final three entries.
    for (const GeneralItemType symbol : {GeneralItemType::CharacterExp, GeneralItemType::Money, GeneralItemType::Gold})
        consumables.push_back(
            [symbol](UIMaterialListItem& cell, int place) { cell.SetupSymbol(symbol, place, {}, {}, true); });
    // Too long a list loses its middle and keeps its first three entries and the three symbols.
    // With 10 entries, indices 3 to 6 are erased and 6 remain; with 7, only index 3 goes. The
    // symbols are always present, so end() - 3 stays in range.
    if (consumables.size() > static_cast<std::size_t>(CELLS_PER_ROW))
        consumables.erase(consumables.begin() + CELLS_PER_ROW - 3, consumables.end() - 3);
    // Each entry is already a set-up call bound to its own source, so the row only has to run it
    // on the cell.
    FillRow<UIMaterialListItem>(page, "Materials", consumables,
                                [](UIMaterialListItem& cell, const auto& setUp, int place) { setUp(cell, place); });
}

} // namespace Testing
