/*
 * Checks the data binding of view models: members publish themselves under a name when
 * constructed, and outside code finds them by that name to read, observe or invoke them. Shelf,
 * Shop and Item are the sample view models, while Recorder and the logs turn callbacks into text,
 * so that one comparison covers both which calls came and in what order. A typical test makes a
 * fresh Shop, changes it through its members or through IContextExtensions, and compares what was
 * heard. The dependent property test also moves the wall clock and runs frames, because its values
 * arrive with those.
 */
#include "framework/binding/model/ViewModel.h"

#include "engine/core/time/WallClock.h"
#include "engine/math/Color.h"
#include "framework/binding/mock/MockContext.h"
#include "framework/binding/model/DependentProperty.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

namespace Nivora::DataBinding {
namespace {

using Log = std::vector<std::string>;

struct Item : ViewModel, ISelectableContext {
    bool Selected() const override { return isSelected; }
    void SetSelected(bool selected) override { isSelected = selected; }

    bool isSelected = false;
};

struct Shelf : ViewModel {
    VELK_EVENT(Tap, int index) { log.push_back("base " + std::to_string(index)); }

    Property<int> m_Price{this, "Price"};
    Log log;
};

// Construction order is publishing order: Shelf's members come first, then these from top to
// bottom. Tests compare name lists and handler order, so moving a member can change what they see.
// Two handlers may share the event name Tap, and a property and a collection may share Count,
// while a second property of the same name is refused.
struct Shop : Shelf {
    void TapAgain(int) { log.push_back("derived"); }
    void Stock() { m_Name.Set("Stocked"); }

    EventMethod m_TapAgain{this, "Tap", &Shop::TapAgain};
    EventContainer<int, std::string> m_Buy{this, "Buy"};
    Property<int> m_Count{this, "Count", 2};
    Property<float> m_Rate{this, "Rate"};
    Property<Color> m_Tint{this, "Tint"};
    Property<std::string> m_Name{this, "Name"};
    Property<std::optional<int>> m_Limit{this, "Limit"};
    Property<Ptr<Item>> m_Chosen{this, "Chosen", PropertyBase::CreateSelection()};
    DependentProperty<int> m_Total{this, "Total"};
    Collection<Item> m_Items{this, "Count"};
    // The 3 is the number of items a mock context puts in; m_Items, which asks for no number, gets
    // 10.
    Collection<Item> m_Few{this, "Few", {3}};
};

VELK_REGISTER(Shop) {
    // Makes Stock known by name and marks it as a setup method, which is how the mock context
    // comes to run it and m_Name comes to read "Stocked".
    type.Method("Stock", &Shop::Stock).With(MockHint::SetupMethodAttribute{});
}

struct Recorder : Object, ICollectionHandler {
    void OnBind(const Ptr<CollectionBase>&) override { log.push_back("bind"); }
    // Clear() is reported through OnClearItem, so this text must not turn up in the log.
    void OnClear(CollectionBase&) override { log.push_back("unused"); }
    void OnAddItem(CollectionBase& all, const CollectionItem&) override { Note("add, now", all.Count()); }
    void OnAddItems(CollectionBase&, std::span<const CollectionItem> items) override { Note("range", items.size()); }
    void OnInsert(CollectionBase&, int index, const CollectionItem&) override { Note("insert", index); }
    void OnSetItem(CollectionBase&, int index, const CollectionItem&) override { Note("set", index); }
    void OnRemoveItemAt(CollectionBase&, int index, const CollectionItem&) override { Note("remove at", index); }
    void OnRemoveItem(CollectionBase& all, const CollectionItem&) override { Note("remove, now", all.Count()); }
    void OnClearItem(CollectionBase&) override { log.push_back("clear"); }
    void Note(const std::string& what, std::size_t number) { log.push_back(what + " " + std::to_string(number)); }

    Log log;
};

TEST(ViewModel, PublishesItsMembersBaseFirstAndByExactName) {
    auto shop = Make<Shop>();
    EXPECT_EQ(shop->ViewModelName(), "Shop");
    EXPECT_EQ(shop->GetProperties().front(), "Price");
    EXPECT_FALSE(shop->GetProperty("price"));
    EXPECT_TRUE(shop->GetCollection("Count"));
    EventProviderExtensions::SafeInvoke(shop->GetEventProvider("Tap"), 4);
    EventProviderExtensions::SafeInvoke(shop->GetEventProvider("Missing"));
    EXPECT_EQ(shop->log, (Log{"base 4", "derived"}));

    // Announced before the lookup that causes it. Rate holds a float, so asking for it as an int
    // gives no property and a warning.
    Testing::ExpectWarning("Type does not match for this property. : Rate");
    EXPECT_FALSE(IContextExtensions::GetProperty<int>(*shop, "Rate"));
    const Ptr<Property<int>> count = IContextExtensions::GetProperty<int>(*shop, "Count");
    // The property is a member of the shop, so the pointer to it has to keep that storage valid
    // after the last pointer to the shop itself is dropped.
    shop = nullptr;
    EXPECT_EQ(count->Get(), 2);
}

TEST(ViewModel, RefusesANameTwice) {
    struct Twice : Shelf {
        Property<bool> m_Other{this, "Price"};
    };
    EXPECT_THROW(Make<Twice>(), ArgumentException);
}

// More members than a view model tells apart at a glance: each is found by its name, and a name taken is refused
// however many came between.
TEST(ViewModel, FindsEachOfManyMembersAndRefusesAnyNameAgain) {
    struct Many : ViewModel {
        // A refused name throws while the property is being made, before push_back runs, so the
        // list keeps just the members that were accepted.
        void Publish(const std::string& path) { members.push_back(std::make_unique<PropertyBase>(this, path)); }
        std::vector<std::unique_ptr<PropertyBase>> members;
    };
    constexpr int COUNT = 150;
    const auto many = Make<Many>();
    for (int index = 0; index < COUNT; ++index)
        many->Publish("Member" + std::to_string(index));
    ASSERT_EQ(many->GetProperties().size(), std::size_t{COUNT});
    for (int index = 0; index < COUNT; ++index) {
        EXPECT_EQ(many->GetProperty("Member" + std::to_string(index)).Get(), many->members[index].get()) << index;
        EXPECT_THROW(many->Publish("Member" + std::to_string(index)), ArgumentException) << index;
    }
    EXPECT_EQ(many->GetProperties().size(), std::size_t{COUNT});
    EXPECT_EQ(many->GetProperties()[COUNT - 1], "Member" + std::to_string(COUNT - 1)) << "in the order published";
}

TEST(Property, IsSilentForAnEqualValueUnlessAskedToNotify) {
    const auto shop = Make<Shop>();
    int calls = 0;
    for (const std::string& path : shop->GetProperties())
        shop->GetProperty(path)->OnValueChangedEvent().Add([&](const Value&) { ++calls; });

    // These writes equal what the properties hold already: 2 is the initial count, -0.0f compares
    // equal to 0.0f, and the name, the limit and the choice start out empty.
    shop->m_Count.Set(2);
    shop->m_Rate.Set(-0.0f);
    shop->m_Name.Set(nullptr);
    shop->m_Limit.Set(std::nullopt);
    shop->m_Chosen.Set(nullptr);
    EXPECT_EQ(calls, 0);

    // The first round changes four properties and the second none, which gives 4. NaN has to count
    // as equal to NaN: with a plain == the rate and the tint would notify again and give 6.
    for (int round = 0; round < 2; ++round) {
        shop->m_Rate.Set(NAN);
        shop->m_Tint.Set({NAN, 0, 0, 1});
        shop->m_Name.Set("");
        shop->m_Limit.Set(0);
    }
    EXPECT_EQ(calls, 4);
    shop->m_Count.Notify();
    EXPECT_EQ(calls, 5);

    // The untyped write accepts a value of the wrong type, and the mismatch comes out at the next
    // typed read.
    shop->m_Count.SetValue("three");
    EXPECT_THROW(shop->m_Count.Get(), InvalidCastException);
}

TEST(Property, TellsTheEmptyTextFromNoText) {
    const auto shop = Make<Shop>();
    std::vector<bool> heardNone;
    shop->m_Name.OnValueChangedEvent().Add([&](const Value& value) { heardNone.push_back(value.IsNone()); });
    shop->m_Name.Set({});
    EXPECT_NE(shop->m_Name.GetValue().TryGet<std::string>(), nullptr) << "empty braces write the empty text";
    shop->m_Name.Set(nullptr);
    EXPECT_TRUE(shop->m_Name.GetValue().IsNone());
    shop->m_Name.Set(std::string());
    EXPECT_EQ(heardNone, (std::vector{false, true, false}));
}

TEST(Property, FinishesANestedWriteBeforeTheOuterOne) {
    const auto shop = Make<Shop>();
    std::vector<int> heard;
    // Answers 5 with 9. The nested write calls this observer again, but the value is 9 by then, so
    // that Set is silent and the recursion ends. The second observer hears 9 from the nested write
    // and 5 once the outer one goes on, although the property holds 9 at that point.
    shop->m_Count.Observe(shop, [&](int) { shop->m_Count.Set(9); });
    shop->m_Count.Observe(shop, [&](int value) { heard.push_back(value); });
    shop->m_Count.Set(5);
    EXPECT_EQ(heard, (std::vector{9, 5}));
}

TEST(Property, MovesTheSelectionWithItsValue) {
    const auto shop = Make<Shop>();
    const auto first = Make<Item>();
    const auto second = Make<Item>();
    shop->m_Chosen.Set(first);
    shop->m_Chosen.Set(second);
    EXPECT_FALSE(first->Selected());
    EXPECT_TRUE(second->Selected());
}

TEST(DependentProperty, FollowsItsSourcesAndTheClockUntilItIsGone) {
    const DateTime start = DateTime::FromUnixSeconds(1'700'000'000);
    WallClock::Set(start);
    const auto source = Make<Shelf>();
    auto shop = Make<Shop>();
    std::vector<int> heard;
    shop->m_Total.Map([](int price, int count) { return price * count; }, source->m_Price, shop->m_Count);
    // The observing object is source, which lives to the end of the test, so the silence after
    // shop is dropped comes from the end of the property and not of its observer.
    shop->m_Total.AsPeriodic(TimeSpan::FromSeconds(10)).Observe(source, [&](int total) { heard.push_back(total); });

    shop->m_Count.Set(3);
    source->m_Price.Set(5);
    Testing::RunFrames(2);
    // The 0 is the product while the price is still 0, and 3 × 5 gives 15. The new count alone
    // makes 0 × 3, again 0, and adds no entry.
    EXPECT_EQ(heard, (std::vector{0, 15}));
    // One full period passes with no source changed, and the total is heard once more all the
    // same.
    WallClock::Set(start.AddSeconds(10));
    Testing::RunFrames(2);
    EXPECT_EQ(heard.size(), 3u);

    shop = nullptr;
    source->m_Price.Set(6);
    // The clock is now two periods past the last one heard, so a timer left behind by the property
    // would show as well as a listener left on the price.
    WallClock::Set(start.AddSeconds(30));
    Testing::RunFrames();
    EXPECT_EQ(heard.size(), 3u);
}

TEST(Collection, TellsItsHandlersOfEachChangeAndOfNoFailure) {
    const auto shop = Make<Shop>();
    const auto recorder = Make<Recorder>();
    Collection<Item>& items = shop->m_Items;
    CollectionSubscription subscription = IContextExtensions::SubscribeCollection(*shop, "Count", recorder);
    subscription.Fire();

    items.Add(Make<Item>());
    // Adds the collection to itself. The items to add must be settled before it grows, so one item
    // is added and reported as a range of 1.
    items.AddRange(items);
    // Index 2 equals the count and puts the item at the end. With 3 items from here on, index 4
    // below lies past the last place allowed.
    items.Insert(2, Make<Item>());
    items.SetItem(1, items[1]);
    EXPECT_THROW(items.Insert(4, nullptr), OutOfRangeException);
    EXPECT_THROW(items.RemoveAt(-1), OutOfRangeException);
    EXPECT_THROW(items.CollectionBase::Add(recorder), InvalidCastException);
    EXPECT_FALSE(items.Remove(Make<Item>()));
    // The same item has stood at 0 and 1 since the AddRange. One of the two goes, which leaves 2
    // items.
    EXPECT_TRUE(items.Remove(items[0]));
    items.RemoveAt(1);
    items.Clear();
    subscription.Dispose();
    items.Clear();
    EXPECT_EQ(recorder->log,
              (Log{"bind", "add, now 1", "range 1", "insert 2", "set 1", "remove, now 2", "remove at 1", "clear"}));
}

TEST(Collection, RefusesToBeWalkedAcrossAChange) {
    const auto shop = Make<Shop>();
    shop->m_Items.AddRange(std::vector{Make<Item>(), Make<Item>()});
    const auto removeEach = [&] {
        for (const Ptr<Item>& item : shop->m_Items)
            shop->m_Items.Remove(item);
    };
    EXPECT_THROW(removeEach(), InvalidOperationException);
}

TEST(EventProvider, GivesEachInvocationItsOwnSnapshot) {
    const auto shop = Make<Shop>();
    Log log;
    // Declared ahead of the registration because the handler captures it by reference and disposes
    // it while running. Without that, the nested Invoke would call the handler again without end.
    EventRegistration first;
    first = IContextExtensions::RegisterEvent(*shop, "Go", Action<>([&] {
        log.push_back("first");
        first.Dispose();
        shop->GetEventProvider("Go")->Invoke();
    }));
    IContextExtensions::RegisterEvent(*shop, "Go", Action<>([&] { log.push_back("barred"); }), [] { return false; });
    IContextExtensions::RegisterEvent(*shop, "Go", Action<>([&] { log.push_back("last"); }));
    shop->GetEventProvider("Go")->Invoke();
    // The nested Invoke no longer finds the first handler and logs "last"; the outer one carries
    // on with its own list and logs "last" again.
    EXPECT_EQ(log, (Log{"first", "last", "last"}));
}

// The view model makes an event's provider only once someone asks for the event; what it published is called first,
// whenever that is, and the events keep the order in which they came.
TEST(EventProvider, IsMadeOnceWhenAskedForWithWhatTheViewModelPublished) {
    const auto shop = Make<Shop>();
    EXPECT_EQ(shop->GetEvents(), (std::vector<std::string>{"Tap", "Buy"}));
    IContextExtensions::RegisterEvent(*shop, "Go", Action<>([&] { shop->log.push_back("go"); }));
    IContextExtensions::RegisterEvent(*shop, "Tap", Action<int>([&](int) { shop->log.push_back("outside"); }));
    const Ptr<EventProvider> tap = shop->GetEventProvider("Tap");
    EXPECT_EQ(shop->GetEventProvider("Tap"), tap);
    EXPECT_EQ(tap->ProvideEventCount(), 3);
    EventProviderExtensions::SafeInvoke(tap, 2);
    EventProviderExtensions::SafeInvoke(shop->GetEventProvider("Go"));
    EXPECT_EQ(shop->log, (Log{"base 2", "derived", "outside", "go"}));
    EXPECT_EQ(shop->GetEvents(), (std::vector<std::string>{"Tap", "Buy", "Go"}));
    EXPECT_TRUE(IContextExtensions::HasEvent(*shop, "Buy"));
    EXPECT_FALSE(IContextExtensions::HasEvent(*shop, "buy"));
}

TEST(OnDemandProperty, MakesItsViewModelOnceWhenItsPathOrItsOwnerFirstAsks) {
    struct Row : ViewModel {
        OnDemandProperty<Item> m_Effect{this, "Effect"};
        Property<int> m_Level{this, "Level"};
    };
    const auto row = Make<Row>();
    EXPECT_EQ(row->GetProperties(), (std::vector<std::string>{"Effect", "Level"}));
    EXPECT_FALSE(row->m_Effect.Get()) << "nothing has asked for it yet";
    const Ptr<PropertyBase> effect = row->GetProperty("Effect");
    const Ptr<Item> made = effect->GetValue().As<Ptr<Item>>();
    ASSERT_TRUE(made);
    EXPECT_EQ(row->GetProperty("Effect")->GetValue().As<Ptr<Item>>(), made);
    EXPECT_EQ(row->m_Effect.Made(), made);

    const auto other = Make<Row>();
    // Here the owner asks first, and the lookup by path has to find that same item instead of
    // making another.
    const Ptr<Item> first = other->m_Effect.Made();
    ASSERT_TRUE(first);
    EXPECT_EQ(other->GetProperty("Effect")->GetValue().As<Ptr<Item>>(), first);
    EXPECT_NE(first, made);
}

TEST(EventContainer, ChecksItsArgumentsAndItsFilter) {
    const auto shop = Make<Shop>();
    const Ptr<EventProvider> buy = shop->GetEventProvider("Buy");
    shop->m_Buy.AddHandler(shop, [&](int, const std::string& what) { shop->log.push_back(what); });
    EventProviderExtensions::SafeInvoke(buy, 1, "egg");
    EXPECT_THROW(EventProviderExtensions::SafeInvoke(buy, 1), ArgumentException);
    EXPECT_THROW(EventProviderExtensions::SafeInvoke(buy, "egg", 1), InvalidCastException);
    shop->m_Buy.SetFilter([] { return false; });
    EventProviderExtensions::SafeInvoke(buy, 1, "gem");
    EXPECT_EQ(shop->log, Log{"egg"});
}

TEST(MockContext, RunsSetupMethodsAndFillsCollections) {
    const Ptr<Shop> shop = MockContext::Create<Shop>();
    EXPECT_EQ(shop->m_Name.Get(), "Stocked");
    EXPECT_EQ(shop->m_Items.Count(), 10);
    EXPECT_EQ(shop->m_Few.Count(), 3);
}

} // namespace
} // namespace Nivora::DataBinding
