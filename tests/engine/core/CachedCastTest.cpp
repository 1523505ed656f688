#include "engine/core/CachedCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct Base {
    virtual ~Base() = default;
    int base = 0;
};

struct Listener {
    virtual ~Listener() = default;
    int listening = 0;
};

struct Padding {
    virtual ~Padding() = default;
    char bytes[24] = {};
};

/// Classes that put their listener part at different places, or have none.
template <int N>
struct Numbered : Base, Padding {
    char own[N % 5 + 1] = {};
};

template <int N>
struct NumberedListener : Numbered<N>, Listener {};

struct Extra {
    virtual ~Extra() = default;
    char bytes[8] = {};
};

template <int N>
struct Listening final : Extra, NumberedListener<N> {};

template <int... N>
std::vector<std::unique_ptr<Base>> MakeAll(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Base>> all;
    (all.push_back(std::make_unique<Numbered<N>>()), ...);
    (all.push_back(std::make_unique<NumberedListener<N>>()), ...);
    (all.push_back(std::make_unique<Listening<N>>()), ...);
    return all;
}

// More classes than the cache has places, so that answers also come from places another class held.
TEST(CachedCast, AnswersAsTheRuntimeDoesForEveryClassAgainAndAgain) {
    const std::vector<std::unique_ptr<Base>> all = MakeAll(std::make_integer_sequence<int, 50>{});
    for (int round = 0; round < 3; ++round) {
        for (const std::unique_ptr<Base>& object : all) {
            Base* const base = object.get();
            ASSERT_EQ(CachedCast<Listener>(base), dynamic_cast<Listener*>(base)) << typeid(*base).name();
            ASSERT_EQ(CachedCast<const Padding>(static_cast<const Base*>(base)), dynamic_cast<const Padding*>(base));
            Listener* const listener = dynamic_cast<Listener*>(base);
            if (listener) {
                // Reached from another part of the same object, the answer is the same.
                EXPECT_EQ(CachedCast<Base>(listener), base);
            }
        }
    }
}

TEST(CachedCast, NullGivesNull) {
    EXPECT_EQ(CachedCast<Listener>(static_cast<Base*>(nullptr)), nullptr);
}

} // namespace
} // namespace Engine
