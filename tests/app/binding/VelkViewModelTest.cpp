/*
 * Checks who releases what, and how often, when a view model binds to models and owns disposable
 * objects. Counters and a log of released names show a release that is missing, repeated or out of
 * order.
 */
#include "app/binding/VelkViewModel.h"

namespace Velk {
namespace {

using Log = std::vector<std::string>;

struct Piece : Object, IDisposable {
    void Dispose() override { ++disposals; }

    int disposals = 0;
};

struct Owner : VelkViewModel {
    VELK_EVENT(Show, bool value) { shown.push_back(value); }

    DisposableProperty<Ptr<Piece>> m_Piece{this, "Piece"};
    DisposableCollection<Piece> m_Pieces{this, "Pieces"};
    EventContainer<int> m_Tap{this, "Tap"};
    Property<std::string> m_Name{this, "Name", "Nameless"};
    std::vector<bool> shown;
};

TEST(VelkViewModel, FollowsASimpleModelUntilUnbound) {
    const auto owner = Make<Owner>();
    const auto model = Make<SimpleModel<bool>>(true);
    // Binding delivers the current value at once, which is the first true. Setting an equal value
    // still notifies, and an update without an argument repeats the last value.
    const Ptr<IModelBinding> binding = owner->ModelBind(model, {owner, &Owner::Show});
    model->Update(true);
    model->Update(false);
    model->Update();
    owner->Unbind(binding);
    model->Update(true);
    EXPECT_EQ(owner->shown, (std::vector{true, true, false, false}));
}

TEST(VelkViewModel, ReleasesEachBindingOnceAndInOrder) {
    Log log;
    auto owner = Make<Owner>();
    const auto piece = Make<Piece>();
    const auto bind = [&](std::string name) {
        // The third argument runs when the binding is released, so the log lists releases and not
        // updates.
        return owner->ModelBind(name, nullptr, [&](const std::string& target) { log.push_back(target); });
    };
    owner->m_Piece.Set(piece);
    bind("a");
    // Released by hand, b comes first in the log and must not appear again when the rest are
    // unbound.
    bind("b")->Dispose();
    bind("c");
    owner->UnbindAllModel();
    EXPECT_EQ(log, (Log{"b", "a", "c"}));
    EXPECT_EQ(piece->disposals, 0);

    bind("d");
    owner->Dispose();
    // A disposed owner still accepts a binding. The second Dispose does nothing, so this one is
    // released only when the owner itself goes.
    bind("late");
    owner->Dispose();
    EXPECT_EQ(log.back(), "d");
    owner = nullptr;
    EXPECT_EQ(log.back(), "late");
    EXPECT_EQ(piece->disposals, 1);
}

TEST(DisposableProperty, DisposesWhatItLetsGoOfButNotWhatItKeeps) {
    auto owner = Make<Owner>();
    const auto first = Make<Piece>();
    const auto second = Make<Piece>();
    owner->m_Piece.Set(first);
    owner->m_Piece.Set(first);
    EXPECT_EQ(first->disposals, 0);

    // A value that no count can take, so an observer that is never called fails the check. The
    // observer must find the old piece already disposed.
    int disposalsWhenHeard = -1;
    owner->m_Piece.Observe(owner, [&](const Ptr<Piece>&) { disposalsWhenHeard = first->disposals; });
    owner->m_Piece.Set(second);
    EXPECT_EQ(disposalsWhenHeard, 1);
    owner = nullptr;
    EXPECT_EQ(second->disposals, 1);
}

TEST(DisposableCollection, DisposesWhatItRemovesButNotWhatItReplaces) {
    const auto owner = Make<Owner>();
    const std::vector pieces = {Make<Piece>(), Make<Piece>(), Make<Piece>(), Make<Piece>()};
    const auto stranger = Make<Piece>();
    owner->m_Pieces.AddRange(pieces);
    EXPECT_FALSE(owner->m_Pieces.Remove(stranger));
    EXPECT_EQ(stranger->disposals, 0);

    // Replacing piece 3 leaves it undisposed, whereas removing pieces 0 and 1 disposes them. Piece
    // 2 and the stranger outlast the owner's Dispose and go when the collection itself is
    // disposed.
    owner->m_Pieces.SetItem(3, stranger);
    owner->m_Pieces.RemoveAt(0);
    EXPECT_TRUE(owner->m_Pieces.Remove(pieces[1]));
    owner->Dispose();
    EXPECT_EQ(owner->m_Pieces.Count(), 2);
    owner->GetCollection("Pieces").As<IDisposable>()->Dispose();
    EXPECT_TRUE(owner->m_Pieces.IsEmpty());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pieces[i]->disposals, i < 3 ? 1 : 0) << i;
}

} // namespace
} // namespace Velk
