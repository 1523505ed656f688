/*
 * Checks the order and number of the events that a collection with one selected entry raises when
 * entries are selected, added, cleared, removed or refreshed. A recorder subscribes to the
 * collection and to its first three entries and writes what they raise into one shared log, so a
 * test can compare both sources in the order they fired. Each step acts and then takes the log,
 * which also empties it for the next step. The last test stands apart and looks at a condition
 * with fixed answers.
 */
#include "outgame/lists/selection/SelectableCollection.h"
#include "outgame/lists/selection/SimpleCanSelectCondition.h"

#include <gtest/gtest.h>

namespace Velk {

namespace {

struct Entry final : Object {
    explicit Entry(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

/// A collection of three entries that writes down every event it and its entries raise, in order.
struct Recorded {
    // Entries go in before the collection's listeners are attached, so this first AddRange leaves
    // nothing in the log and a test starts from an empty one.
    Recorded() {
        for (const char* name : {"a", "b", "c"})
            models.push_back(Make<Entry>(name));
        items.AddRange(models);
        // Only the three entries present here get a listener. An entry added later changes its
        // selection without a "+" or "-" line in the log.
        for (const auto& item : items)
            item->OnSelectChanged.Add(
                [this, model = item->Model](bool selected) { log.push_back(model->Name + (selected ? "+" : "-")); });
        items.OnSelect.Add([this](const Ptr<Entry>& model) { log.push_back("select " + Name(model)); });
        items.OnRequestRefreshSelectedItem.Add(
            [this](const Ptr<Entry>& model) { log.push_back("refresh " + Name(model)); });
        items.OnAdd.Add([this](int32_t index) { log.push_back("add " + std::to_string(index)); });
        items.OnAddRange.Add([this](int32_t start, int32_t count) {
            log.push_back("range " + std::to_string(start) + " " + std::to_string(count));
        });
        items.OnClear.Add([this] { log.push_back("clear"); });
    }
    static std::string Name(const Ptr<Entry>& model) { return model ? model->Name : "none"; }
    // Hands over the log and leaves it empty, so the next expectation sees only what happened
    // since.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    // Same order as the entries in the collection, so models[1] is the model of items[1] until
    // something is removed.
    std::vector<Ptr<Entry>> models;
    SelectableCollection<Entry> items;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

} // namespace

TEST(SelectableCollection, MovingTheSelectionUnselectsTheOldEntryBeforeTellingOfTheNewOne) {
    Recorded r;
    r.items.Select(r.items[0]);
    EXPECT_EQ(r.Take(), (Log{"a+", "select a"}));
    r.items.Select(r.items[0]); // the same entry again: nothing at all
    EXPECT_EQ(r.Take(), Log{});
    r.items.Select(r.items[1]);
    EXPECT_EQ(r.Take(), (Log{"a-", "b+", "select b"}));
    EXPECT_FALSE(r.items[0]->Selected());
    EXPECT_TRUE(r.items[1]->Selected());
    EXPECT_EQ(r.items.Selected(), r.models[1]);

    r.items.Select(nullptr);
    EXPECT_EQ(r.Take(), (Log{"b-", "select none"}));
    r.items.Select(nullptr); // nothing selected and none passed
    EXPECT_EQ(r.Take(), Log{});

    // An entry switched directly tells its own listeners only; the collection's selection stays.
    r.items.Select(r.items[2]);
    r.Take();
    // Two calls, one "a+": setting an entry to the state it already has raises nothing.
    r.items[0]->Select();
    r.items[0]->SetSelected(true);
    EXPECT_EQ(r.Take(), Log{"a+"});
    EXPECT_EQ(r.items.Selected(), r.models[2]);
}

TEST(SelectableCollection, ReselectAndRefreshTellOfTheSelectionAsItIsAndNoneWithoutOne) {
    Recorded r;
    r.items.Reselect();
    r.items.RefreshSelected();
    EXPECT_EQ(r.Take(), (Log{"select none", "refresh none"}));
    r.items.Select(r.items[2]);
    r.Take();
    r.items.Reselect();
    r.items.RefreshSelected();
    EXPECT_EQ(r.Take(), (Log{"select c", "refresh c"}));
    EXPECT_TRUE(r.items[2]->Selected());
}

TEST(SelectableCollection, AppendingAndClearingTellOnlyOfWhatChanged) {
    Recorded r;
    r.items.Add(Make<Entry>("d"));
    // An empty range is still announced, with the position where it would have started: three
    // entries plus "d" make 4.
    r.items.AddRange(std::vector<Ptr<Entry>>{});
    r.items.AddRange(std::vector{Make<Entry>("e"), Make<Entry>("f")});
    EXPECT_EQ(r.Take(), (Log{"add 3", "range 4 0", "range 4 2"}));
    EXPECT_EQ(r.items.Count(), 6);
    EXPECT_EQ(r.items[5]->Model->Name, "f");
    EXPECT_FALSE(r.items[5]->Selected());

    r.items.Select(r.items[1]);
    r.Take();
    // The selection goes first, so listeners hear "b-" and "select none" before the entries are
    // reported gone.
    r.items.Clear();
    EXPECT_EQ(r.Take(), (Log{"b-", "select none", "clear"}));
    EXPECT_EQ(r.items.Count(), 0);
    r.items.Clear(); // empty and nothing selected
    EXPECT_EQ(r.Take(), Log{});

    // A foreign entry selected into the empty collection: clearing tells only of the selection.
    auto foreign = Make<SelectableItem<Entry>>(Make<Entry>("x"));
    // No "x+" is logged, because the recorder never subscribed to this entry.
    r.items.Select(foreign);
    EXPECT_EQ(r.Take(), Log{"select x"});
    r.items.Clear();
    EXPECT_EQ(r.Take(), Log{"select none"});
    EXPECT_FALSE(foreign->Selected());
}

TEST(SelectableCollection, RemovingTheSelectedEntryLeavesItTheSelectionUntilTheNextSelect) {
    Recorded r;
    r.items.Select(r.items[1]);
    r.Take();
    EXPECT_TRUE(r.items.Remove(r.items[1]));
    EXPECT_EQ(r.items.Count(), 2);
    EXPECT_EQ(r.Take(), Log{});
    EXPECT_EQ(r.items.Selected(), r.models[1]);
    r.items.RefreshSelected();
    EXPECT_EQ(r.Take(), Log{"refresh b"});
    // The removed entry is still the selection and still has its listener, so "b-" is logged here
    // although b is no longer in the collection.
    r.items.Select(r.items[0]);
    EXPECT_EQ(r.Take(), (Log{"b-", "a+", "select a"}));
}

TEST(SelectableCollection, TheModelsAreReadWhenWalkedNotWhenAskedFor) {
    Recorded r;
    // Taken before "d" is added, yet the walk below yields it: the result reads the collection
    // lazily.
    auto models = r.items.GetItems();
    r.items.Add(Make<Entry>("d"));
    std::vector<std::string> names;
    for (const Ptr<Entry>& model : models)
        names.push_back(model->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(SimpleCanSelectCondition, GivesItsFixedAnswers) {
    const SimpleCanSelectCondition locked(false, "In use");
    const AdditionalCanSelectCondition& condition = locked;
    EXPECT_FALSE(condition.CanSelect());
    EXPECT_EQ(condition.DisplayOverlayText(), "In use");
    EXPECT_TRUE(SimpleCanSelectCondition(true, "").CanSelect());
}

} // namespace Velk
