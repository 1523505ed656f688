#include "devserver/MonsterIndexEndpoints.h"

#include "devserver/QuestEndpoints.h"

namespace DevServer {
namespace {

// The dictionary states, as the client numbers them.
enum IndexStatus {
    UNIDENTIFIED = 0,
    NEW_IDENTIFIED = 1,
    IDENTIFIED = 2,
    NEW_OBTAINED = 3,
    OBTAINED = 4
};

enum BadgeType {
    MENU_MONSTER_INDEX_BADGE = 17,
    MOUNT_MONSTER_BADGE = 18,
    OPTION_MONSTER_BADGE = 19
};

constexpr int RANK_QUEST = 1;

/// The kind of monster an entry of the dictionary is, with where its state and its master rows lie.
struct Kind {
    const char* master;
    const char* idKey;
    const char* owned;
    /// Where the account keeps the monsters of this kind that it has met without owning them.
    const char* met;
    /// Where the account keeps the state each entry had when the player last listed it.
    const char* listed;
    BadgeType badge;
};

constexpr Kind MOUNT = {"mountMonsters",    "mountMonsterId",      "userMountMonsters",
                        "metMountMonsters", "listedMountMonsters", MOUNT_MONSTER_BADGE};
constexpr Kind OPTION = {"optionMonsters",    "optionMonsterId",      "userOptionMonsters",
                         "metOptionMonsters", "listedOptionMonsters", OPTION_MONSTER_BADGE};

const Json& Rows(const Call& call, const char* list) {
    static const Json none = Json::array();
    const Json& lists = call.samples.masterLists;
    return lists.contains(list) ? lists.at(list) : none;
}

const Json* Row(const Call& call, const char* list, const char* key, const Json& id) {
    for (const Json& row : Rows(call, list))
        if (row.value(key, Json()) == id)
            return &row;
    return nullptr;
}

Json& IndexState(Call& call) {
    Json& state = call.Data()["monsterIndex"];
    if (!state.is_object())
        state = Json::object();
    return state;
}

bool Contains(const Json& list, const Json& id) {
    return list.is_array() && std::ranges::find(list, id) != list.end();
}

/// The member of that name, or null when there is none; reads without copying or adding anything.
const Json& Member(const Json& object, const std::string& name) {
    static const Json none;
    if (!object.is_object())
        return none;
    const auto found = object.find(name);
    return found == object.end() ? none : *found;
}

/// Owned, met (in play, or as the start state says), or neither; new while the player has not listed it so.
int StatusOf(const Call& call, const Kind& kind, const Json& id) {
    const Json& data = call.Data();
    const Json& owned = Member(Member(Member(data, "userDataSet"), "userGeneralItemDataSet"), kind.owned);
    const bool isOwned = owned.is_array() &&
                         std::ranges::any_of(owned, [&](const Json& each) { return Member(each, kind.idKey) == id; });
    const Json& state = Member(data, "monsterIndex");
    const bool isMet =
        isOwned || Contains(Member(*call.account, kind.met), id) || Contains(Member(state, kind.met), id);
    if (!isMet)
        return UNIDENTIFIED;
    const Json& listed = Member(Member(state, kind.listed), id.dump());
    const int seen = listed.is_number_integer() ? listed.get<int>() : UNIDENTIFIED;
    if (isOwned)
        return seen == OBTAINED ? OBTAINED : NEW_OBTAINED;
    return seen == IDENTIFIED || seen == OBTAINED ? IDENTIFIED : NEW_IDENTIFIED;
}

Json MonsterThumbnail(const Call& call, int monsterId, const Json& row, int status) {
    const Json* monster = Row(call, "monsters", "monsterId", monsterId);
    // An unmet monster is listed without its name.
    return {{"monsterId", monsterId},
            {"name", status == UNIDENTIFIED ? Json("") : row.value("name", Json(""))},
            {"iconId", row.value("iconId", 0)},
            {"monsterIndexStatus", status},
            {"monsterModelId", monster ? monster->value("modelId", 0) : 0}};
}

Json MountThumbnail(Call& call, const Json& row) {
    const int status = StatusOf(call, MOUNT, row.at("mountMonsterId"));
    return {{"indexNo", row.value("indexNo", 0)},
            {"mountMonsterId", row.at("mountMonsterId")},
            {"rarity", row.value("rarity", 0)},
            {"elementalType", row.value("elementalType", 0)},
            {"mountType", row.value("mountType", 0)},
            {"grade", row.value("grade", 0)},
            {"monsterThumbnail", MonsterThumbnail(call, row.value("monsterId", 0), row, status)}};
}

Json OptionThumbnail(Call& call, const Json& row) {
    const int status = StatusOf(call, OPTION, row.at("optionMonsterId"));
    return {{"indexNo", row.value("indexNo", 0)},
            {"optionMonsterId", row.at("optionMonsterId")},
            {"elementalType", row.value("elementalType", 0)},
            {"optionMonsterRole", row.value("role", 0)},
            {"monsterThumbnail", MonsterThumbnail(call, row.value("monsterId", 0), row, status)}};
}

bool IsNew(int status) {
    return status == NEW_IDENTIFIED || status == NEW_OBTAINED;
}

Json Badge(int type, int count) {
    return {{"type", type}, {"enable", count > 0}, {"count", count}};
}

/// How many entries of that kind are new to the player.
int NewCount(const Call& call, const Kind& kind) {
    int count = 0;
    for (const Json& row : Rows(call, kind.master))
        count += IsNew(StatusOf(call, kind, row.at(kind.idKey))) ? 1 : 0;
    return count;
}

/// The entries are no longer new once the player has seen them listed.
void MarkListed(Call& call, const Kind& kind, const Json& thumbnails) {
    Json& listed = IndexState(call)[kind.listed];
    if (!listed.is_object())
        listed = Json::object();
    for (const Json& thumbnail : thumbnails) {
        const int status = thumbnail.at("monsterThumbnail").at("monsterIndexStatus");
        if (status == NEW_IDENTIFIED || status == NEW_OBTAINED)
            listed[thumbnail.at(kind.idKey).dump()] = status == NEW_OBTAINED ? OBTAINED : IDENTIFIED;
    }
}

/// The dictionary's badges ride every answer, so the top's creation finds them already.
Json MonsterIndexTop(Call&) {
    return Json::object();
}

Json MonsterIndexMountMonster(Call& call) {
    Json thumbnails = Json::array();
    for (const Json& row : Rows(call, MOUNT.master))
        thumbnails.push_back(MountThumbnail(call, row));
    MarkListed(call, MOUNT, thumbnails);
    return {{"thumbnails", thumbnails}};
}

Json MonsterIndexOptionMonster(Call& call) {
    Json thumbnails = Json::array();
    for (const Json& row : Rows(call, OPTION.master))
        thumbnails.push_back(OptionThumbnail(call, row));
    MarkListed(call, OPTION, thumbnails);
    return {{"thumbnails", thumbnails}};
}

/// The quests named, as the dictionary lists them, each in its state for the player; a quest the samples lack is
/// left out.
Json DropQuests(Call& call, const Json& questIds) {
    Json quests = Json::array();
    for (const Json& id : questIds) {
        if (!call.samples.quests.contains(id.get<int>()))
            continue;
        const Json quest = QuestWithState(call, id.get<int>());
        quests.push_back({{"name", quest.value("name", Json(""))}, {"type", RANK_QUEST}, {"quest", quest}});
    }
    return quests;
}

Json RowsOf(const Call& call, const char* list, const char* key, const Json& ids) {
    Json rows = Json::array();
    for (const Json& id : ids)
        if (const Json* row = Row(call, list, key, id))
            rows.push_back(*row);
    return rows;
}

/// The entry of a met monster; the detail of one not met is refused.
const Json& RequireMet(Call& call, const Kind& kind) {
    const Json id = call.body.value(kind.idKey, Json());
    const Json* row = Row(call, kind.master, kind.idKey, id);
    call.Require(row != nullptr && StatusOf(call, kind, id) != UNIDENTIFIED, "monsterIndexNotMet");
    return *row;
}

Json Comments(const Call& call, bool isOwned) {
    Json comments = Json::array();
    const Json& texts = call.samples.monsterIndex.value("comments", Json::array());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The second comment waits until the monster is owned.
        const bool isLocked = i > 0 && !isOwned;
        comments.push_back(
            {{"text", isLocked ? Json("") : texts[i]}, {"iconType", static_cast<int>(i) + 1}, {"isLocked", isLocked}});
    }
    return comments;
}

/// The two parents of each recipe that breeds the monster, the first two recipes as pairs.
void AddParents(Call& call, const Json& id, Json& answer) {
    std::vector<Json> pairs;
    for (const Json& recipe : call.samples.breeding.value("recipes", Json::array())) {
        if (recipe.value("child", Json()) != id)
            continue;
        Json pair = Json::array();
        for (const char* parent : {"male", "female"})
            if (const Json* row = Row(call, MOUNT.master, MOUNT.idKey, recipe.value(parent, Json())))
                pair.push_back(MountThumbnail(call, *row));
        pairs.push_back(std::move(pair));
    }
    answer["parentMountMonsterThumbnails1"] = pairs.size() > 0 ? pairs[0] : Json::array();
    answer["parentMountMonsterThumbnails2"] = pairs.size() > 1 ? pairs[1] : Json::array();
    answer["hasOtherBreedingRecipe"] = pairs.size() > 2;
}

Json MonsterIndexMountMonsterDetail(Call& call) {
    const Json& row = RequireMet(call, MOUNT);
    const Json& id = row.at(MOUNT.idKey);
    const bool isOwned = StatusOf(call, MOUNT, id) >= NEW_OBTAINED;
    const Json& samples = call.samples.monsterIndex;
    const Json& byType =
        samples.value("mountTypes", Json::object()).value(std::to_string(row.value("mountType", 0)), Json::object());
    const Json* monster = Row(call, "monsters", "monsterId", row.value("monsterId", 0));
    Json answer = {
        {"mountMonster", row},
        {"monster", monster ? *monster : Json::object()},
        {"dropQuests", DropQuests(call, samples.value("dropQuests", Json::object()).value(id.dump(), Json::array()))},
        {"descriptions", Comments(call, isOwned)},
        {"strongStatusTypes", byType.value("strong", Json::array())},
        {"weakStatusTypes", byType.value("weak", Json::array())},
        {"defaultPlayerSkills", RowsOf(call, "playerSkills", "playerSkillId", byType.value("skills", Json::array()))},
        {"rareDefaultPlayerSkills",
         RowsOf(call, "playerSkills", "playerSkillId", byType.value("rareSkills", Json::array()))},
        {"defaultPassiveSkills",
         RowsOf(call, "passiveSkills", "passiveSkillId", byType.value("passiveSkills", Json::array()))}};
    AddParents(call, id, answer);
    return answer;
}

Json MonsterIndexOptionMonsterDetail(Call& call) {
    const Json& row = RequireMet(call, OPTION);
    const Json* monster = Row(call, "monsters", "monsterId", row.value("monsterId", 0));
    const Json* skill = Row(call, "optionMonsterSkills", "optionMonsterSkillId", row.value("optionMonsterSkillId", 0));
    const Json& samples = call.samples.monsterIndex;
    return {{"optionMonster", row},
            {"monster", monster ? *monster : Json::object()},
            {"dropQuests", Json::array()},
            {"description", {{"text", samples.value("optionComment", Json(""))}, {"iconType", 1}, {"isLocked", false}}},
            {"optionMonsterSkill", skill ? *skill : Json::object()}};
}

// Family trees

Json& FamilyTree(Call& call) {
    Json& tree = (*call.account)["familyTree"];
    if (!tree.is_object())
        tree = Json::object();
    return tree;
}

/// A monster of a tree: one of the player's, or one of another player's that the tree keeps with its owner.
struct TreeMonster {
    const Json* record = nullptr;
    std::string userName;
    bool isFriend = false;
    bool isStranger = false;
};

TreeMonster FindTreeMonster(Call& call, const std::string& id) {
    const Json* owned = &call.Data();
    for (const char* member : {"userDataSet", "userGeneralItemDataSet", MOUNT.owned})
        owned = owned && owned->is_object() && owned->contains(member) ? &owned->at(member) : nullptr;
    if (owned && owned->is_array())
        for (const Json& monster : *owned)
            if (monster.value("userMountMonsterId", "") == id)
                return {&monster};
    const Json& tree = FamilyTree(call);
    const auto entry = tree.find(id);
    if (entry == tree.end() || !entry->contains("monster"))
        return {};
    return {&entry->at("monster"), entry->value("userName", ""), entry->value("isFriend", false), true};
}

/// The parents that the tree records for a monster; a first-generation monster was not bred and has none, and a
/// monster bred before the server kept trees has no list at all.
std::optional<Json> ParentsOf(Call& call, const std::string& id, const Json& master) {
    const Json& tree = FamilyTree(call);
    if (const auto entry = tree.find(id); entry != tree.end() && entry->contains("parents"))
        return entry->at("parents");
    if (master.value("grade", 0) <= 1)
        return Json::array();
    return std::nullopt;
}

/// The monster's node, its parents' and its grandparents', with the records of other players' monsters among them.
Json FamilyTreeOf(Call& call, const std::string& id) {
    constexpr int GENERATIONS = 3;
    Json nodes = Json::array();
    Json strangers = Json::array();
    std::vector<std::string> generation = {id};
    for (int depth = 0; depth < GENERATIONS && !generation.empty(); ++depth) {
        std::vector<std::string> next;
        for (const std::string& each : generation) {
            const TreeMonster monster = FindTreeMonster(call, each);
            const Json* master = monster.record
                                     ? Row(call, MOUNT.master, MOUNT.idKey, monster.record->value(MOUNT.idKey, Json()))
                                     : nullptr;
            if (!master)
                continue;
            Json node = {{"userMountMonsterId", each},
                         {"userName", monster.userName},
                         {"isFriend", monster.isFriend},
                         {"thumbnail", MountThumbnail(call, *master)}};
            if (const std::optional<Json> parents = ParentsOf(call, each, *master)) {
                node["parentUserMountMonsterIds"] = *parents;
                for (const Json& parent : *parents)
                    if (parent.is_string())
                        next.push_back(parent.get<std::string>());
            }
            nodes.push_back(std::move(node));
            if (monster.isStranger)
                strangers.push_back(*monster.record);
        }
        generation = std::move(next);
    }
    return {{"nodes", std::move(nodes)}, {"userGeneralItemDataSet", {{"userMountMonsters", std::move(strangers)}}}};
}

/// The tree of one of the player's monsters; none for a monster that the player does not hold.
Json MountMonsterFamilyTree(Call& call) {
    const auto id = call.request.query.find("userMountMonsterId");
    const TreeMonster monster = id == call.request.query.end() ? TreeMonster{} : FindTreeMonster(call, id->second);
    if (!monster.record || monster.isStranger)
        return {{"nodes", Json::array()}};
    return FamilyTreeOf(call, id->second);
}

/// The breeding tutorial's tree: that of the monster the player bred last.
Json TutorialFamilyTree(Call& call) {
    const std::string last = call.account->value("lastBredMountMonsterId", "");
    return last.empty() ? Json{{"nodes", Json::array()}} : FamilyTreeOf(call, last);
}

constexpr Endpoint MONSTER_INDEX_ENDPOINTS[] = {
    {"GET", "/api/monster-index/top", Access::Bearer, MonsterIndexTop},
    {"POST", "/api/monster-index/mount-monster", Access::Bearer, MonsterIndexMountMonster},
    {"POST", "/api/monster-index/option-monster", Access::Bearer, MonsterIndexOptionMonster},
    {"POST", "/api/monster-index/mount-monster-detail", Access::Bearer, MonsterIndexMountMonsterDetail},
    {"POST", "/api/monster-index/option-monster-detail", Access::Bearer, MonsterIndexOptionMonsterDetail},
    {"GET", "/api/mount-monster/family-tree", Access::Bearer, MountMonsterFamilyTree},
    {"GET", "/api/tutorial/family-tree", Access::Bearer, TutorialFamilyTree, {}, "FarmBreed"},
};

} // namespace

void RecordParents(Call& call, const std::string& childId, Json parentIds) {
    FamilyTree(call)[childId] = {{"parents", std::move(parentIds)}};
    (*call.account)["lastBredMountMonsterId"] = childId;
}

void RecordFriendsMonster(Call& call, const Json& monster, const std::string& userName) {
    Json& entry = FamilyTree(call)[monster.value("userMountMonsterId", "")];
    entry["monster"] = monster;
    entry["userName"] = userName;
    entry["isFriend"] = true;
}

Json DictionaryBadges(const Call& call) {
    const int mount = NewCount(call, MOUNT);
    const int option = NewCount(call, OPTION);
    return Json::array({Badge(MENU_MONSTER_INDEX_BADGE, mount + option), Badge(MOUNT_MONSTER_BADGE, mount),
                        Badge(OPTION_MONSTER_BADGE, option)});
}

std::span<const Endpoint> MonsterIndexEndpoints() {
    return MONSTER_INDEX_ENDPOINTS;
}

} // namespace DevServer
