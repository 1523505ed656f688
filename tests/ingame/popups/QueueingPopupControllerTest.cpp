/*
 * Drives the popup queue with fake popups that write what happens to them into one shared journal.
 * TryShow hands a popup its handler, Show writes its mark, and Complete reports back through the
 * handler, upon which the queue shows the next one. The tests read the journal with Take and
 * compare the marks, so the order of the text is the order of the calls.
 */
#include "ingame/popups/QueueingPopupController.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

struct Journal final : Object {
    std::string text;
};

/// Writes "+name" when shown and "!name" when asked to stop.
class Popup : public Object, public IQueueingPopup {
public:
    Popup(Ptr<Journal> journal, std::string name) : m_Journal(std::move(journal)), m_Name(std::move(name)) {}

    void Show() override { m_Journal->text += "+" + m_Name; }
    void Register(Weak<IPopupControllerHandler> handler) override { m_Handler = std::move(handler); }
    // Needs the handler from Register, so the popup must have been given to the queue first; it
    // need not have been shown yet.
    void Complete() { m_Handler->NotifyComplete(*this); }
    bool IsCurrent() const { return PopupControllerHandlerExtensions::IsCurrent(m_Handler, *this); }

protected:
    Ptr<Journal> m_Journal;
    std::string m_Name;
    Weak<IPopupControllerHandler> m_Handler;
};

class StoppablePopup final : public Popup, public ICanStopPopup {
public:
    using Popup::Popup;
    bool RequestStop(bool clear) override {
        m_Journal->text += (clear ? "!!" : "!") + m_Name;
        return true;
    }
};

struct QueueingPopupControllerTest : testing::Test {
    Ptr<Popup> Make(const char* name) { return Engine::Make<Popup>(journal, name); }
    // Empties the journal as it reads it, so a check sees only the marks made since the last one.
    std::string Take() { return std::exchange(journal->text, {}); }

    Ptr<Journal> journal = Engine::Make<Journal>();
    Ptr<QueueingPopupController> queue = Engine::Make<QueueingPopupController>();
};

TEST_F(QueueingPopupControllerTest, ShowsOneAtATimeInOrder) {
    const auto a = Make("a"), b = Make("b"), c = Make("c");
    queue->TryShow(a);
    queue->TryShow(b);
    queue->TryShow(c);
    EXPECT_EQ(Take(), "+a");
    EXPECT_TRUE(a->IsCurrent());
    a->Complete();
    EXPECT_EQ(Take(), "+b");
    b->Complete();
    c->Complete();
    // The mark comes from b's completion; c's own completion adds none and leaves the queue idle.
    EXPECT_EQ(Take(), "+c");
    EXPECT_FALSE(queue->IsBusy());
}

TEST_F(QueueingPopupControllerTest, APopupDoneBeforeItsTurnIsNeverShown) {
    const auto a = Make("a"), b = Make("b"), c = Make("c");
    queue->TryShow(a);
    queue->TryShow(b);
    queue->TryShow(c);
    b->Complete();
    a->Complete();
    EXPECT_EQ(Take(), "+a+c");
}

TEST_F(QueueingPopupControllerTest, RequeueGoesBehindTheOthersOrShowsItselfAgainAlone) {
    const auto a = Make("a"), b = Make("b");
    queue->TryShow(a);
    queue->Requeue(a);
    EXPECT_EQ(Take(), "+a+a");
    queue->TryShow(b);
    queue->Requeue(a);
    EXPECT_EQ(Take(), "+b");
    b->Complete();
    EXPECT_EQ(Take(), "+a");
}

TEST_F(QueueingPopupControllerTest, StopsOnlyThoseThatCanStopCurrentFirst) {
    const auto plain = Make("p");
    const auto first = Engine::Make<StoppablePopup>(journal, "s");
    const auto second = Engine::Make<StoppablePopup>(journal, "t");
    queue->TryShow(first);
    queue->TryShow(plain);
    queue->TryShow(second);
    Take();
    queue->RequestStopAllQueueing(true);
    EXPECT_EQ(Take(), "!!s!!t");
    // RequestStop here only writes a mark and completes nothing, so p and t still wait behind s.
    EXPECT_EQ(queue->QueuedCount(), 2u);
}

TEST_F(QueueingPopupControllerTest, APopupThatIsGoneLosesItsPlace) {
    const auto a = Make("a");
    auto b = Make("b");
    queue->TryShow(a);
    queue->TryShow(b);
    // This drops the last owning reference. The queue must not keep one of its own, or b would be
    // shown when a completes.
    b = nullptr;
    a->Complete();
    EXPECT_EQ(Take(), "+a");
    EXPECT_FALSE(queue->IsBusy());
}

} // namespace
} // namespace Velk
