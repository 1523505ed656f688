#include "engine/core/PendingCallbacks.h"
#include "engine/core/ProcessReset.h"

namespace Engine {
namespace {

/// Keeps one callback until it calls it, as pending work does.
class Holder final : public Object, private PendingCallbacks {
public:
    ~Holder() override { ReleaseCallbacks(); }

    void Keep(const Action<>& callback) {
        m_Callback = callback;
        HoldCallbacks();
    }

    void CallBack() {
        ReleaseCallbacks();
        std::exchange(m_Callback, {})();
    }

private:
    void DropCallbacks() override { const Action<> dropped = std::exchange(m_Callback, {}); }

    Action<> m_Callback;
};

// The callback of the last holder listed keeps it and the first one, whose own callback keeps nothing: dropping the
// last frees the first while it is still listed. One that has called back is listed no longer.
TEST(PendingCallbacks, AResetFreesHoldersKeptByCallbacksEvenThoseFreedWhileStillListed) {
    const std::size_t before = PendingCallbacks::Count();
    auto first = Make<Holder>();
    auto last = Make<Holder>();
    const auto answered = Make<Holder>();
    const Weak<Holder> firstWeak = first;
    const Weak<Holder> lastWeak = last;
    bool heard = false;
    answered->Keep([answered, &heard] { heard = true; });
    first->Keep([] {});
    last->Keep([first, last] {});
    answered->CallBack();
    ASSERT_TRUE(heard);
    EXPECT_EQ(PendingCallbacks::Count(), before + 2);
    first = nullptr;
    last = nullptr;
    ASSERT_TRUE(firstWeak && lastWeak);

    ResetProcess();
    EXPECT_FALSE(lastWeak);
    EXPECT_FALSE(firstWeak);
    EXPECT_EQ(PendingCallbacks::Count(), 0);
}

} // namespace
} // namespace Engine
