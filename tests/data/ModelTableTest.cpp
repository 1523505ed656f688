/*
 * A keyed table of records is checked for three things that have to stay in step: the order of its
 * items, its index by key and the events it raises. The fixture fills a table with ids 3, 1 and 2
 * and writes a letter for each event, so that a test can compare their order as a text. The last
 * two tests do without the fixture and cover absent keys and the merging and cloning of a record.
 */
#include "data/record/ModelTable.h"
#include "data/battle/AttackRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/quests/QuestModel.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Record;

Ptr<BulletModel> Bullet(int32_t id, const char* name = "") {
    const auto bullet = Make<BulletModel>();
    bullet->BulletId = id;
    bullet->Name = name;
    return bullet;
}

class ModelTableTest : public testing::Test {
protected:
    // The listeners are added after the first fill, so that the fill leaves no letters. "T" is the
    // table's event and "r" that of the record with id 1 alone; changes to other records show no
    // "r".
    ModelTableTest() {
        table.Update({Bullet(3), Bullet(1), Bullet(2)});
        table.onUpdate.Add([this] { events += "T"; });
        table[1]->onUpdate.Add([this](const Ptr<Model>&) { events += "r"; });
    }

    std::vector<int32_t> Ids() const {
        std::vector<int32_t> ids;
        for (const auto& bullet : table) {
            ids.push_back(bullet->BulletId);
        }
        return ids;
    }
    // Reading also empties the text, so each check sees only what happened since the one before.
    std::string TakeEvents() { return std::exchange(events, ""); }

    ModelTable<BulletModel> table;
    std::string events;
};

TEST_F(ModelTableTest, AMergeKeepsTheStoredObjectInItsPlace) {
    const auto held = table.FindByKey(1);
    // The merge copies into the stored object, so pointers handed out earlier see the new name.
    // Merging a record into itself must not lose its values.
    table.Update(Bullet(1, "new"), true);
    EXPECT_EQ(held->Name, "new");
    EXPECT_EQ(table[1], held);
    table.Update(held, true);
    EXPECT_EQ(held->Name, "new");
    EXPECT_EQ(Ids(), (std::vector{3, 1, 2}));
}

TEST_F(ModelTableTest, NotifiesTheRecordFirstAndAlwaysOnAppending) {
    table.Update(Bullet(1), true);
    EXPECT_EQ(TakeEvents(), "rT");
    // The flag decides whether merging into a stored record also raises the table's event.
    // Appending raises it even with false.
    table.Update(Bullet(1), false);
    EXPECT_EQ(TakeEvents(), "r");
    table.Update(Bullet(4), false);
    EXPECT_EQ(TakeEvents(), "T");
    // The new 5 raises "T", the stored 1 raises "r", the second 5 merges into the first unseen,
    // the null is skipped, and the list closes with one "T".
    table.Update({Bullet(5), Bullet(1), Bullet(5), nullptr});
    EXPECT_EQ(TakeEvents(), "TrT");
    // An empty list still raises the closing event, but an absent one, a null record or deleting
    // an unknown key raises nothing. Clearing raises it even when the table is empty already.
    table.Update(WireArray<Ptr<BulletModel>>::Empty());
    EXPECT_EQ(TakeEvents(), "T");
    table.Update(WireArray<Ptr<BulletModel>>());
    table.Update(nullptr, true);
    table.Delete(Bullet(9));
    EXPECT_EQ(TakeEvents(), "");
    table.Clear();
    table.Clear();
    EXPECT_EQ(TakeEvents(), "TT");
}

TEST_F(ModelTableTest, TheIndexFollowsDeletionAndReplacement) {
    // Two records go but the event comes once. Record 2 moves to the front, so the index must be
    // renewed for what remains.
    table.Delete([](const Ptr<BulletModel>& bullet) { return bullet->BulletId != 2; });
    EXPECT_EQ(TakeEvents(), "T");
    EXPECT_FALSE(table.Contains(Bullet(3)));
    table.Update(Bullet(3), true);
    table.SetItem(0, Bullet(8));
    EXPECT_EQ(Ids(), (std::vector{8, 3}));
    EXPECT_FALSE(table.FindByKey(2));
    EXPECT_EQ(table.FindByKey(8), table[0]);
    EXPECT_THROW(table[2], OutOfRangeException);

    // Resetting changes the key behind the table's back. A lookup by the old key must then not
    // return the record.
    table[0]->Reset();
    EXPECT_FALSE(table.FindByKey(8));
}

TEST_F(ModelTableTest, APeekFindsWhatTheKeyFindsAndSharesNothing) {
    // Only a plain pointer is kept, since holding a Ptr would itself add a reference. After the
    // deletion below it may no longer be followed.
    const BulletModel* stored = table[1].Get();
    const std::uint32_t references = stored->ReferenceCount();
    EXPECT_EQ(table.PeekByKey(1), stored);
    EXPECT_EQ(stored->ReferenceCount(), references);
    EXPECT_EQ(table.PeekByKey(7), nullptr);
    table.Delete(Bullet(1));
    EXPECT_EQ(table.PeekByKey(1), nullptr) << "the index forgets a deleted record";
}

TEST_F(ModelTableTest, AWalkFailsWhenTheTableChangesUnderIt) {
    const auto deleteWhileWalking = [&] {
        for (const auto& bullet : table) {
            table.Delete(bullet);
        }
    };
    EXPECT_THROW(deleteWhileWalking(), InvalidOperationException);
}

TEST(ModelTable, AnAbsentKeyIsNotTheEmptyKey) {
    ModelTable<UserFarmModel> table;
    // The third record has an absent key like the first and merges into it, while the empty text
    // is a key of its own, so two records remain.
    table.Update({Record<UserFarmModel>(), Record<UserFarmModel>(R"({"UserFarmId":""})"), Record<UserFarmModel>()});
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.FindByKey(WireString()), table[0]);
    EXPECT_EQ(table.FindByKey(""), table[1]);
}

TEST(Model, AMergeSharesChildrenAndACloneDoesNot) {
    const auto source = Record<QuestModel>(R"({"Name":"The Red Cave","Episodes":[{"No":1}]})");
    const auto merged = Make<QuestModel>();
    // The source does not set this flag. It survives the merge, but the clone does not take it
    // over.
    merged->IsNextQuest = true;
    merged->Update(source);
    EXPECT_EQ(merged->Episodes.at(0), source->Episodes.at(0));
    EXPECT_TRUE(merged->IsNextQuest);

    const auto clone = merged->Clone<QuestModel>();
    EXPECT_NE(clone->Episodes.at(0), source->Episodes.at(0));
    EXPECT_FALSE(clone->IsNextQuest);
    EXPECT_THROW(merged->Update(Bullet(1)), InvalidCastException);

    // Words match in any order and letter case, and the doubled space adds no empty word. Each
    // word has to occur: "red" alone does not make up for "lake".
    EXPECT_TRUE(clone->IsHitSearchWord("cave  RED"));
    EXPECT_FALSE(clone->IsHitSearchWord("red lake"));
}

} // namespace
} // namespace Velk
