#include "engine/math/Color.h"
#include "framework/visualscripting/BlackboardAccessor.h"
#include "framework/visualscripting/DerivingContext.h"
#include "support/engine/Memory.h"

namespace Nivora::VisualScripting {
namespace {

TEST(Blackboard, AReadGoesUpTheChainUntilItFindsItsOwnType) {
    const Ptr<Blackboard> parent = Make<Blackboard>();
    const Ptr<Blackboard> child = Make<Blackboard>(parent);
    const Ptr<Asset> asset = Make<Asset>();
    parent->Set("speed", 2.5f);
    parent->Set("target", asset);
    child->Set("speed", 7);
    child->Set("target", Ptr<Asset>());

    EXPECT_EQ(child->Get<float>("speed"), 2.5f);
    EXPECT_EQ(child->Get<int>("speed"), 7);
    EXPECT_EQ(child->Get<Ptr<Object>>("target"), asset);
    EXPECT_EQ(child->Get<Color>("speed"), Color(0, 0, 0, 0));

    EXPECT_TRUE(child->Remove("speed"));
    EXPECT_TRUE(child->Contains("speed"));
    EXPECT_FALSE(child->ContainsKey("speed"));
    EXPECT_TRUE(child->GetRaw("speed").IsNone());
    EXPECT_THAT(child->GetKeys(), testing::ElementsAre("target"));
}

TEST(Blackboard, AProviderIsAskedOnEveryReadUntilItIsOverwritten) {
    const Ptr<Blackboard> blackboard = Make<Blackboard>();
    int reads = 0;
    blackboard->SetProvider<int>("count", [&] { return ++reads; });
    EXPECT_EQ(blackboard->Get<int>("count"), 1);
    EXPECT_EQ(blackboard->GetRaw("count"), Value(2));
    EXPECT_EQ(blackboard->Get<float>("count"), 0);
    blackboard->Set("count", 9);
    EXPECT_EQ(blackboard->Get<int>("count"), 9);
}

TEST(Blackboard, ASlotReadsAsTheKeyDoesWhileKeysComeAndGoAlongTheChain) {
    const Ptr<Blackboard> root = Make<Blackboard>();
    const Ptr<Blackboard> parent = Make<Blackboard>(root);
    const Ptr<Blackboard> child = Make<Blackboard>(parent);
    BlackboardSlot speed;
    BlackboardSlot target;
    const auto same = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(child->Get<float>("speed", speed), child->Get<float>("speed"));
        EXPECT_EQ(child->Get<Ptr<Object>>("target", target), child->Get<Ptr<Object>>("target"));
    };
    const Ptr<Asset> asset = Make<Asset>();
    root->Set("speed", 1.5f);
    same("only the root holds it");
    EXPECT_EQ(child->Get<float>("speed", speed), 1.5f);
    parent->Set("speed", 2.5f);
    same("a nearer one is added");
    EXPECT_EQ(child->Get<float>("speed", speed), 2.5f);
    parent->Set("speed", 3.5f);
    same("written again in place");
    EXPECT_EQ(child->Get<float>("speed", speed), 3.5f);
    child->Set("speed", 7);
    same("one of another type comes nearest");
    EXPECT_EQ(child->Get<float>("speed", speed), 3.5f);
    child->Set("speed", 9.5f);
    same("and becomes the type read");
    EXPECT_EQ(child->Get<float>("speed", speed), 9.5f);
    child->Remove("speed");
    parent->Clear();
    same("removed and cleared");
    EXPECT_EQ(child->Get<float>("speed", speed), 1.5f);
    root->SetProvider<Ptr<Object>>("target", [&] { return Ptr<Object>(asset); });
    same("provided");
    EXPECT_EQ(child->Get<Ptr<Object>>("target", target), asset);
    root->Remove("speed");
    same("gone");
    EXPECT_EQ(child->Get<float>("speed", speed), 0);

    // A chain deeper than a slot holds is looked up by name.
    Ptr<Blackboard> deep = child;
    for (int i = 0; i < 3; ++i)
        deep = Make<Blackboard>(deep);
    BlackboardSlot far;
    EXPECT_EQ(deep->Get<Ptr<Object>>("target", far), asset);
    root->Set("target", Ptr<Object>());
    EXPECT_FALSE(deep->Get<Ptr<Object>>("target", far));
}

// A slot trusts what it found while its own chain keeps its keys, whatever other boards do; a board made where a gone
// one was, as the allocator often places it, is new to it.
TEST(Blackboard, ASlotLooksAgainOnlyForItsOwnChain) {
    const Ptr<Blackboard> parent = Make<Blackboard>();
    BlackboardSlot slot;
    auto board = Make<Blackboard>(parent);
    board->Set("speed", 1.5f);
    EXPECT_EQ(board->Get<float>("speed", slot), 1.5f);
    const Ptr<Blackboard> other = Make<Blackboard>();
    other->Set("speed", 4.0f);
    other->Remove("speed");
    EXPECT_EQ(board->Get<float>("speed", slot), 1.5f);
    parent->Set("speed", 2.5f);
    board->Remove("speed");
    EXPECT_EQ(board->Get<float>("speed", slot), 2.5f) << "the parent's, once the board's own is gone";

    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        board = nullptr;
        board = Make<Blackboard>(i % 2 ? parent : nullptr);
        board->Set("speed", static_cast<float>(i));
        EXPECT_EQ(board->Get<float>("speed", slot), static_cast<float>(i));
        board->Remove("speed");
        EXPECT_EQ(board->Get<float>("speed", slot), i % 2 ? 2.5f : 0.0f);
    }
}

// A group's board outlives hundreds of members' boards that come and go beside the few that stay: a change of the
// parent's keys still reaches each board that stays, so that its slot looks again rather than read a gone entry.
TEST(Blackboard, AChangeOfTheParentReachesTheChildrenThatStayWhileOthersComeAndGo) {
    const Ptr<Blackboard> parent = Make<Blackboard>();
    parent->Set("speed", 1.5f);
    struct Kept {
        Ptr<Blackboard> board;
        BlackboardSlot slot;
    };
    std::vector<Kept> kept;
    for (int i = 0; i < 300; ++i) {
        const Ptr<Blackboard> board = Make<Blackboard>(parent);
        if (i % 7 == 0) {
            kept.push_back({board, {}});
            EXPECT_EQ(kept.back().board->Get<float>("speed", kept.back().slot), 1.5f);
        }
    }
    parent->Remove("speed");
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i].board->Get<float>("speed", kept[i].slot), 0.0f) << "board " << i;
    parent->Set("speed", 2.5f);
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i].board->Get<float>("speed", kept[i].slot), 2.5f) << "board " << i;
}

// One slot read on boards that live side by side, as one node reads the boards of several trees: each read is the
// board's own, also after a change of the parent they share has reached them both, and a write lands on its board.
TEST(Blackboard, ASlotReadOnSiblingBoardsReadsEachBoardsOwnKey) {
    const Ptr<Blackboard> parent = Make<Blackboard>();
    const Ptr<Blackboard> first = Make<Blackboard>(parent);
    const Ptr<Blackboard> second = Make<Blackboard>(parent);
    first->Set("speed", 1.5f);
    second->Set("speed", 2.5f);
    BlackboardSlot slot;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(first->Get<float>("speed", slot), 1.5f);
        EXPECT_EQ(second->Get<float>("speed", slot), 2.5f);
        EXPECT_EQ(first->Get<float>("speed", slot), 1.5f);
        // Reaches both children in one spread.
        parent->Set(round % 2 ? "other" : "more", round);
    }
    second->Set("speed", 4.0f, slot);
    EXPECT_EQ(second->Get<float>("speed"), 4.0f);
    EXPECT_EQ(first->Get<float>("speed", slot), 1.5f);
    first->Set("speed", 3.0f, slot);
    EXPECT_EQ(first->Get<float>("speed"), 3.0f);
    EXPECT_EQ(second->Get<float>("speed"), 4.0f) << "the write went to the board it was made on";
}

// A slot read casts objects itself, remembering the answer per class: the same key holding objects of one class and
// then of another reads as the checked cast does, each time.
TEST(Blackboard, ASlotReadsAnObjectOfEachClassAsTheCheckedCastDoes) {
    const Ptr<Blackboard> parent = Make<Blackboard>();
    const Ptr<Blackboard> blackboard = Make<Blackboard>(parent);
    BlackboardSlot asAsset;
    BlackboardSlot asWeakAsset;
    BlackboardSlot asObject;
    const Ptr<Asset> asset = Make<Asset>();
    const Ptr<Object> objects[] = {asset, parent, Make<Asset>(), nullptr, asset};
    for (std::size_t i = 0; i < std::size(objects); ++i) {
        SCOPED_TRACE(i);
        const Ptr<Object>& object = objects[i];
        blackboard->Set("held", object);
        EXPECT_EQ(blackboard->Get<Ptr<Asset>>("held", asAsset), blackboard->Get<Ptr<Asset>>("held"));
        EXPECT_EQ(blackboard->Get<Weak<Asset>>("held", asWeakAsset), blackboard->Get<Weak<Asset>>("held"));
        EXPECT_EQ(blackboard->Get<Ptr<Object>>("held", asObject), object);
    }
    EXPECT_EQ(blackboard->Get<Ptr<Asset>>("held", asAsset), asset);
}

// Reads and writes through a slot reach entries in place: they must still answer as the named ones do.
TEST(Blackboard, ASlotReadsProvidersAndGoneObjectsAndWritesAsTheKeyDoes) {
    const Ptr<Blackboard> parent = Make<Blackboard>();
    const Ptr<Blackboard> child = Make<Blackboard>(parent);
    BlackboardSlot read;
    BlackboardSlot written;
    const Ptr<Asset> fallback = Make<Asset>();
    parent->Set("target", fallback);

    int reads = 0;
    child->SetProvider<int>("count", [&] { return ++reads; });
    EXPECT_EQ(child->Get<int>("count", read), 1);
    EXPECT_EQ(child->Get<int>("count", read), 2) << "asked on every read";
    EXPECT_EQ(child->Get<float>("count", written), 0) << "a provider answers only its own type";

    Ptr<Asset> held = Make<Asset>();
    child->Set("target", Handle<Asset>(held));
    BlackboardSlot target;
    EXPECT_EQ(child->Get<Ptr<Asset>>("target", target), held);
    held = nullptr;
    EXPECT_EQ(child->Get<Ptr<Asset>>("target", target), fallback) << "a gone object reads as none, so the parent's";
    child->Set("target", Ptr<Object>(parent));
    EXPECT_EQ(child->Get<Ptr<Asset>>("target", target), fallback) << "an object of another class too";

    child->Set("count", 5, written);
    EXPECT_EQ(child->Get<int>("count", read), 5) << "a write replaces the provider";
    EXPECT_EQ(reads, 2);
    child->Set("count", 6, written);
    EXPECT_EQ(child->Get<int>("count"), 6);

    BlackboardSlot parentCount;
    EXPECT_EQ(parent->Get<int>("count", read), 0);
    parent->Set("count", 8, parentCount);
    EXPECT_EQ(parent->Get<int>("count", read), 8) << "a key added through a slot is seen by the others";
    EXPECT_EQ(child->Get<int>("count", read), 6);
    parent->Set("count", 9, parentCount);
    EXPECT_EQ(parent->Get<int>("count"), 9);
}

// A blanked board, which a new life takes over, holds nothing of its own: it reads, lists and removes as a new child of
// the same parent would, and the slots that found its keys before read and write it without looking them up again.
TEST(Blackboard, ABlankedBoardReadsAsANewOneWhileItsSlotsStayGood) {
    const Ptr<Blackboard> parent = Make<Blackboard>();
    const Ptr<Blackboard> board = Make<Blackboard>(parent);
    Ptr<Asset> asset = Make<Asset>();
    parent->Set("speed", 2.5f);
    board->Set("speed", 7.5f);
    board->Set("target", asset);
    board->SetProvider<int>("count", [] { return 3; });
    BlackboardSlot speed;
    BlackboardSlot target;
    BlackboardSlot count;
    ASSERT_EQ(board->Get<float>("speed", speed), 7.5f);
    ASSERT_EQ(board->Get<Ptr<Asset>>("target", target), asset);
    ASSERT_EQ(board->Get<int>("count", count), 3);

    board->Blank();
    const Ptr<Blackboard> fresh = Make<Blackboard>(parent);
    for (const Ptr<Blackboard>& each : {board, fresh}) {
        SCOPED_TRACE(each == board ? "blanked" : "new");
        EXPECT_EQ(each->Get<float>("speed"), 2.5f) << "the parent's value shows through";
        EXPECT_FALSE(each->Get<Ptr<Asset>>("target"));
        EXPECT_EQ(each->Get<int>("count"), 0) << "the provider is gone";
        EXPECT_FALSE(each->ContainsKey("speed"));
        EXPECT_TRUE(each->Contains("speed"));
        EXPECT_TRUE(each->GetRaw("target").IsNone());
        EXPECT_THAT(each->GetKeys(), testing::IsEmpty());
        EXPECT_FALSE(each->Remove("target"));
    }
    const Weak<Asset> held(asset);
    asset = nullptr;
    EXPECT_FALSE(held) << "the board lets go of what it held";

    EXPECT_EQ(board->Get<float>("speed", speed), 2.5f) << "a slot found before reads the parent's value";
    EXPECT_FALSE(board->Get<Ptr<Asset>>("target", target));
    EXPECT_EQ(board->Get<int>("count", count), 0);
    board->Set("speed", 4.5f, speed);
    EXPECT_EQ(board->Get<float>("speed"), 4.5f) << "a write through the slot lands on the board";
    EXPECT_EQ(parent->Get<float>("speed"), 2.5f);
    EXPECT_TRUE(board->ContainsKey("speed"));
    EXPECT_THAT(board->GetKeys(), testing::ElementsAre("speed"));
    parent->Set("count", 8);
    EXPECT_EQ(board->Get<int>("count", count), 8) << "the slot follows a key added up the chain";
}

// An entry remembers how it holds its object and the object's last cast for the reads through slots: each must still
// answer as one by name does when the object goes without a write, when it is read as another type, when a slot
// moves to another blackboard, and after any write.
TEST(Blackboard, AnEntryThatRemembersItsObjectAnswersAsAReadByName) {
    const Ptr<Blackboard> parent = Make<Blackboard>();
    const Ptr<Blackboard> child = Make<Blackboard>(parent);
    const Ptr<Blackboard> other = Make<Blackboard>();
    const Ptr<Asset> fallback = Make<Asset>();
    Ptr<Asset> held = Make<Asset>();
    const Ptr<Asset> elsewhere = Make<Asset>();
    parent->Set("target", fallback);
    child->Set("target", Handle<Asset>(held));
    other->Set("target", elsewhere);
    BlackboardSlot slot;
    BlackboardSlot peeked;
    const auto same = [&](const Ptr<Blackboard>& board, const char* when) {
        SCOPED_TRACE(when);
        for (int read = 0; read < 2; ++read)
            EXPECT_EQ(board->Get<Ptr<Asset>>("target", slot), board->Get<Ptr<Asset>>("target"));
        for (int read = 0; read < 2; ++read) {
            Handle<Asset> keep;
            EXPECT_EQ(board->Peek<Handle<Asset>>("target", peeked, keep), board->Get<Handle<Asset>>("target").Get());
        }
    };
    same(child, "held weakly");
    EXPECT_EQ(child->Get<Ptr<Object>>("target", slot), held) << "as another type";
    same(other, "on another blackboard");
    same(child, "back");
    held = nullptr;
    same(child, "gone without a write");
    EXPECT_EQ(child->Get<Ptr<Asset>>("target", slot), fallback);
    child->Set("target", elsewhere);
    same(child, "written over");
    EXPECT_EQ(child->Get<Ptr<Asset>>("target", slot), elsewhere);
    child->Set("target", Ptr<Object>(parent));
    same(child, "written with another class");
    parent->Set("target", elsewhere);
    same(child, "the parent's written");
    EXPECT_EQ(child->Get<Ptr<Asset>>("target", slot), elsewhere);
}

// A peek answers the object that a read through the slot answers, and holds only what nothing else holds: a
// provider's answer, or what a chain too deep for the slot reads by name.
TEST(Blackboard, APeekFindsWhatTheSlotReadsAndHoldsOnlyAProvidersAnswer) {
    const Ptr<Blackboard> parent = Make<Blackboard>();
    const Ptr<Blackboard> child = Make<Blackboard>(parent);
    const Ptr<Asset> fallback = Make<Asset>();
    Ptr<Asset> held = Make<Asset>();
    const Ptr<Asset> provided = Make<Asset>();
    parent->Set("target", fallback);
    BlackboardSlot slot;
    const auto peek = [&](const Ptr<Blackboard>& from) {
        Handle<Asset> keep;
        Asset* const found = from->Peek<Handle<Asset>>("target", slot, keep);
        EXPECT_EQ(found, from->Get<Handle<Asset>>("target").Get()) << "as a read by name";
        return std::pair(found, keep.Get());
    };

    EXPECT_EQ(peek(child), std::pair(fallback.Get(), static_cast<Asset*>(nullptr))) << "the parent's, in place";
    child->Set("target", Handle<Asset>(held));
    EXPECT_EQ(peek(child), std::pair(held.Get(), static_cast<Asset*>(nullptr))) << "the nearer one, in place";
    held = nullptr;
    EXPECT_EQ(peek(child).first, fallback.Get()) << "a gone one reads as none, so the parent's";
    child->Set("target", Ptr<Object>(parent));
    EXPECT_EQ(peek(child).first, fallback.Get()) << "one of another class too";
    child->SetProvider<Handle<Asset>>("target", [&] { return Handle<Asset>(provided); });
    EXPECT_EQ(peek(child), std::pair(provided.Get(), provided.Get())) << "a provider's answer is held";
    parent->Remove("target");
    child->Remove("target");
    EXPECT_EQ(peek(child), std::pair(static_cast<Asset*>(nullptr), static_cast<Asset*>(nullptr)));

    parent->Set("target", Handle<Asset>(fallback));
    Ptr<Blackboard> deep = child;
    for (int i = 0; i < 4; ++i)
        deep = Make<Blackboard>(deep);
    EXPECT_EQ(peek(deep), std::pair(fallback.Get(), fallback.Get())) << "a chain longer than a slot is read by name";
}

// Writing an object again over itself leaves the entry alone: it must still end held as the last write holds it.
TEST(Blackboard, AnObjectWrittenAgainIsHeldAsTheLastWriteHoldsIt) {
    const Ptr<Blackboard> blackboard = Make<Blackboard>();
    BlackboardSlot slot;
    Ptr<Asset> asset = Make<Asset>();
    const Weak<Asset> watch = asset;
    blackboard->Set("held", Handle<Asset>(asset), slot);
    blackboard->Set("held", Handle<Asset>(asset), slot);
    blackboard->Set("held", asset, slot);
    blackboard->Set("held", asset);
    asset = nullptr;
    EXPECT_TRUE(watch) << "kept by the owning write";
    EXPECT_EQ(blackboard->Get<Ptr<Asset>>("held", slot), watch.Pin());

    blackboard->Set("held", Handle<Asset>(watch.Pin()), slot);
    EXPECT_FALSE(watch) << "let go by the weak write";
    EXPECT_FALSE(blackboard->Get<Ptr<Asset>>("held", slot));
    blackboard->Set("held", Ptr<Asset>(), slot);
    blackboard->Set("held", Handle<Asset>(), slot);
    EXPECT_TRUE(blackboard->GetRaw("held").IsNone());
    const Ptr<Asset> other = Make<Asset>();
    blackboard->Set("held", Handle<Asset>(other), slot);
    EXPECT_EQ(blackboard->Get<Ptr<Asset>>("held", slot), other);
}

/// The context of the tree being evaluated, as an evaluator keeps it: the handle, and the plain pointer that a tick's
/// elements read.
struct TickContext {
    TickContext& operator=(Ptr<Context> context) {
        held = std::move(context);
        current = held.Get();
        return *this;
    }

    Ptr<Context> held;
    Context* current = nullptr;
};

// An element that reads the blackboard of the tree being evaluated as it is, as nodes do, behind the prefix in force
// at its creation.
class TickUser final : public ParameterUser {
public:
    explicit TickUser(const TickContext* tick) : m_Tick(tick) { ReadTickBlackboard(); }
    Ptr<Blackboard> GetBlackboard() const override { return m_Tick->held ? m_Tick->held->Blackboard : nullptr; }
    const ParameterHolder& GetParameterHolder() const override { return *m_Holder; }

private:
    const KeyPrefix& Prefix() const override { return m_Prefix; }

    const TickContext* m_Tick;
    Ptr<ParameterHolder> m_Holder = Make<ParameterHolder>();
    KeyPrefix m_Prefix;
};

class Accessors : public testing::Test {
protected:
    Accessors() { ParameterUser::SetTickContext(&tick.current); }
    ~Accessors() override {
        ParameterUser::SetTickContext(nullptr);
        DerivingContext::SetCurrentPrefix({});
    }

    Ptr<TickUser> UserBehind(std::string prefix) {
        DerivingContext::SetCurrentPrefix(std::move(prefix));
        Ptr<TickUser> user = Make<TickUser>(&tick);
        DerivingContext::SetCurrentPrefix({});
        return user;
    }

    TickContext tick;
    const Ptr<Blackboard> root = Make<Blackboard>();
    const Ptr<Blackboard> parent = Make<Blackboard>(root);
    const Ptr<Blackboard> child = Make<Blackboard>(parent);
};

// An accessor remembers where its key lay apart from what its reads test first: every read and write must still
// reach the key as one by name does while keys come and go along the chain, the board changes, or the chain is longer
// than it remembers.
TEST_F(Accessors, ReadAndWriteTheKeyBehindThePrefixAsOneByName) {
    const Ptr<TickUser> user = UserBehind("p.");
    BlackboardAccessor<float> speed("speed");
    BlackboardAccessor<Handle<Asset>> target("target");
    const auto same = [&](const Ptr<Blackboard>& board, const char* when) {
        SCOPED_TRACE(when);
        tick = Make<Context>(board);
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(speed.Get(*user), board->Get<float>("p.speed"));
            EXPECT_EQ(target.Peek(*user), board->Get<Handle<Asset>>("p.target").Get());
        }
        return speed.Get(*user);
    };
    const Ptr<Asset> asset = Make<Asset>();
    root->Set("p.speed", 1.5f);
    root->Set("speed", 9.0f);
    root->Set("p.target", Handle<Asset>(asset));
    EXPECT_EQ(same(child, "the root's"), 1.5f);
    parent->Set("p.speed", 2.5f);
    EXPECT_EQ(same(child, "a nearer one is added"), 2.5f);
    child->Set("p.speed", 7);
    EXPECT_EQ(same(child, "the nearest is of another type"), 2.5f);
    speed.Set(*user, 3.5f);
    EXPECT_EQ(child->Get<float>("p.speed"), 3.5f) << "a write stays on the board it is made on";
    EXPECT_EQ(same(child, "written"), 3.5f);
    EXPECT_EQ(same(parent, "on another board"), 2.5f);
    speed.Set(*user, 4.5f);
    EXPECT_EQ(same(child, "back"), 3.5f);
    EXPECT_EQ(parent->Get<float>("p.speed"), 4.5f);
    child->Clear();
    parent->Clear();
    EXPECT_EQ(same(child, "cleared"), 1.5f);
    int reads = 0;
    child->SetProvider<float>("p.speed", [&] { return static_cast<float>(++reads); });
    EXPECT_EQ(speed.Get(*user), 1.0f);
    EXPECT_EQ(speed.Get(*user), 2.0f) << "a provider is asked on every read";
    speed.Set(*user, 6.5f);
    EXPECT_EQ(speed.Get(*user), 6.5f) << "and a write replaces it";
    EXPECT_EQ(reads, 2);
    EXPECT_TRUE(speed.Contains(*user));

    Ptr<Blackboard> deep = child;
    for (int i = 0; i < 4; ++i)
        deep = Make<Blackboard>(deep);
    EXPECT_EQ(same(deep, "a chain longer than it remembers"), 6.5f);
    child->Remove("p.speed");
    EXPECT_EQ(same(deep, "and a key gone from it"), 1.5f);
    speed.Set(*user, 8.5f);
    EXPECT_EQ(same(deep, "and written"), 8.5f);
    EXPECT_EQ(deep->Get<float>("p.speed"), 8.5f);

    tick = nullptr;
    EXPECT_EQ(speed.Get(*user), 0) << "without a blackboard";
    speed.Set(*user, 1);
    EXPECT_FALSE(speed.Contains(*user));
}

// Most users keep their keys as they are: an accessor's first read or write of a key already on the board, long past
// the string's inline room, makes no copy of it.
TEST_F(Accessors, AFirstReadOrWriteOfAKeyKeptAsItIsAllocatesNothing) {
    const Ptr<TickUser> user = UserBehind("");
    BlackboardAccessor<bool> waiting("isWaitingToBeDiscoveredAgain");
    BlackboardAccessor<float> distance("distanceToTheInitialPosition");
    child->Set("isWaitingToBeDiscoveredAgain", false);
    child->Set("distanceToTheInitialPosition", 2.0f);
    tick = Make<Context>(child);
    const std::size_t before = Testing::AllocationCount();
    waiting.Set(*user, true);
    EXPECT_EQ(distance.Get(*user), 2.0f);
    if (Testing::CountsAllocations())
        EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_TRUE(child->Get<bool>("isWaitingToBeDiscoveredAgain"));

    const Ptr<TickUser> behind = UserBehind("p.");
    BlackboardAccessor<bool> decorated("isWaitingToBeDiscoveredAgain");
    decorated.Set(*behind, true);
    EXPECT_TRUE(child->Get<bool>("p.isWaitingToBeDiscoveredAgain")) << "a prefix still decorates the key";
}

// Copies of accessors' heads that an owner keeps apart from the accessors, alone or sharing one generation, read and
// write as the accessors do while keys come and go, the board changes and a key's entry is made anew elsewhere: a
// copy taken at another state of the chain leaves the others to be taken again.
TEST_F(Accessors, HeadsKeptApartReadAndWriteAsTheirAccessorsDo) {
    const Ptr<TickUser> user = UserBehind("");
    BlackboardAccessor<float> speed("speed");
    BlackboardAccessor<Handle<Asset>> target("target");
    BlackboardAccessor<bool> found("found");
    BlackboardAccessorHead<float> speedHead;
    BlackboardHeads<2> heads;
    const Ptr<Asset> asset = Make<Asset>();
    const Ptr<Asset> other = Make<Asset>();
    const auto same = [&](const Ptr<Blackboard>& board, const char* when) {
        SCOPED_TRACE(when);
        tick = Make<Context>(board);
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(speedHead.Get(speed, *user, board.Get()), board->Get<float>("speed"));
            EXPECT_EQ(heads.PeekKept(0, target, *user, board.Get()), board->Get<Handle<Asset>>("target").Get());
        }
    };
    root->Set("speed", 1.5f);
    root->Set("target", Handle<Asset>(asset));
    same(child, "the root's");
    parent->Set("speed", 2.5f);
    same(child, "a nearer one is added");
    heads.Set(1, found, *user, child.Get(), true);
    EXPECT_TRUE(child->Get<bool>("found")) << "a write through a shared head stays on the board it is made on";
    same(child, "a key added through the other head");
    parent->Remove("speed");
    root->Remove("target");
    root->Set("target", Handle<Asset>(other));
    same(child, "keys gone and made anew elsewhere");
    heads.Set(1, found, *user, child.Get(), false);
    EXPECT_FALSE(child->Get<bool>("found"));
    same(parent, "on another board");
    heads.Set(1, found, *user, parent.Get(), true);
    EXPECT_TRUE(parent->Get<bool>("found"));
    EXPECT_FALSE(child->Get<bool>("found"));
    heads.Reset();
    speedHead.Reset();
    same(parent, "taken anew");
    // Both keys on the board read: the copy taken after the chain changed leaves the other's entry, made anew since,
    // to be taken again.
    tick = Make<Context>(child);
    child->Set("target", Handle<Asset>(asset));
    EXPECT_EQ(heads.PeekKept(0, target, *user, child.Get()), asset.Get());
    heads.Set(1, found, *user, child.Get(), true);
    ASSERT_TRUE(child->Remove("target"));
    child->Set("target", Handle<Asset>(other));
    heads.Set(1, found, *user, child.Get(), false);
    EXPECT_EQ(heads.PeekKept(0, target, *user, child.Get()), other.Get()) << "the entry made anew";
    EXPECT_FALSE(child->Get<bool>("found"));

    tick = nullptr;
    EXPECT_EQ(speedHead.Get(speed, *user, nullptr), 0) << "without a blackboard";
    EXPECT_EQ(heads.PeekKept(0, target, *user, nullptr), nullptr);
    heads.Set(1, found, *user, nullptr, false);
    EXPECT_TRUE(parent->Get<bool>("found")) << "written nowhere";
}

// Attaching to another key, copying, and an accessor made without a key.
TEST_F(Accessors, AttachingOrCopyingKeepsTheKeyAndNothingOfAnother) {
    const Ptr<TickUser> user = UserBehind("");
    tick = Make<Context>(child);
    child->Set("a", 1);
    parent->Set("b", 2);
    BlackboardAccessor<int> accessor("a");
    EXPECT_EQ(accessor.Get(*user), 1);
    accessor.Attach(std::string("b"));
    EXPECT_EQ(accessor.Get(*user), 2);
    accessor.Attach(OverridableBase::Const("a"));
    EXPECT_EQ(accessor.Get(*user), 1);

    BlackboardAccessor<int> copy = accessor;
    EXPECT_EQ(copy.Get(*user), 1);
    copy.Set(*user, 3);
    EXPECT_EQ(accessor.Get(*user), 3) << "the same key";
    BlackboardAccessor<int> other("b");
    other = copy;
    EXPECT_EQ(other.Get(*user), 3);
    tick = Make<Context>(parent);
    EXPECT_EQ(copy.Get(*user), 0) << "copies look again on another board, apart";
    EXPECT_EQ(accessor.Get(*user), 0);

    BlackboardAccessor<int> none;
    EXPECT_EQ(none.Get(*user), 0);
    none.Set(*user, 5);
    EXPECT_EQ(parent->Get<int>(""), 5) << "the empty key is a key";
    none.Attach(std::string("b"));
    EXPECT_EQ(none.Get(*user), 2);
    BlackboardAccessor<int> moved = std::move(none);
    EXPECT_EQ(moved.Get(*user), 2);
}

TEST(Context, TheCurrentOneIsTheLastPushedWhileItLives) {
    const Ptr<Context> first = Make<Context>();
    Ptr<Context> second = Make<Context>();
    Context::Push(first);
    EXPECT_EQ(Context::Current().Get(), first.Get());
    Context::Push(second);
    Context::Push(second);
    EXPECT_EQ(Context::Current().Get(), second.Get());
    second = nullptr;
    EXPECT_FALSE(Context::Current()) << "the last pushed is gone, though an earlier one lives";
    Context::Push(first);
    EXPECT_EQ(Context::Current().Get(), first.Get());
    Context::Pop();
    EXPECT_FALSE(Context::Current());
}

TEST(Events, EachSubscriptionIsDeliveredOnce) {
    struct Listener final : Object, IEventHandler {
        void Handle(const std::string&) override { ++Calls; }
        int Calls = 0;
    };
    const Ptr<Listener> listener = Make<Listener>();
    const Ptr<Events> events = Make<Events>();
    events->Subscribe("hit", listener);
    events->Subscribe("hit", listener);
    events->Emit("hit");
    events->Emit("miss");
    events->Unsubscribe("hit", listener);
    events->Emit("hit");
    EXPECT_EQ(listener->Calls, 3);
}

TEST(Overridable, NamesAKeyOrHoldsAConstant) {
    const Overridable<int> bound = OverridableBase::Const("level");
    EXPECT_EQ(bound.SafeValue(), 0);
    const Ptr<Context> context = Make<Context>();
    context->Blackboard->Set("level", 4);
    Context::Push(context);
    EXPECT_EQ(bound.GetValue(), 4);

    Overridable<int> constant = 3;
    constant.SetObjectValue("three");
    EXPECT_EQ(constant.GetValue(), 3);
    constant.SetObjectValue({});
    EXPECT_EQ(constant.GetValue(), 0);
}

} // namespace
} // namespace Nivora::VisualScripting
