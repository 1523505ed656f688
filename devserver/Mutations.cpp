/*
 * Builds malformed answers from a seed, either by altering a decoded MessagePack body or by
 * growing a random document. Mutate decodes the body, lets one Mutator walk the tree, has it
 * replace the root if the walk applied no change, and packs the result. RandomDocument packs a
 * recursively drawn value. Each call draws from a single generator in a fixed order, so an added
 * or reordered draw changes what existing seeds produce.
 */
#include "devserver/Mutations.h"

#include "devserver/Json.h"

#include <random>

namespace DevServer::Mutations {
namespace {

/// About one value in this many is changed, and at least one.
constexpr int ONE_IN = 6;
constexpr std::size_t LONG_TEXT = 70'000;
constexpr std::int64_t HUGE_NUMBER = std::int64_t{1} << 62;
constexpr int DEEPEST = 4;

// Pick draws from 0 to Count - 1, so the values must stay contiguous and Count last.
enum class Change {
    Null = 0,
    WrongType = 1,
    Huge = 2,
    Drop = 3,
    LongText = 4,
    Count = 5
};

class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : m_Random(seed) {}

    void Walk(Json& value) {
        if (value.is_object()) {
            std::vector<std::string> dropped;
            for (auto& [name, member] : value.items()) {
                // A member is dropped with a chance of 1/6 * 1/5 = 1/30; otherwise Visit rolls
                // afresh for it.
                if (Chosen() && Pick() == Change::Drop)
                    dropped.push_back(name);
                else
                    Visit(member);
            }
            // Erased only after the loop, since erasing inside it would invalidate the iteration.
            for (const std::string& name : dropped)
                value.erase(name);
        } else if (value.is_array()) {
            for (Json& element : value)
                Visit(element);
        }
    }

    /// Makes sure that at least something changed.
    void ChangeAtLeastOnce(Json& document) {
        // The root is replaced as a whole: an object or array becomes "text", a string 7, and
        // anything else {}.
        if (m_Changes == 0)
            Apply(document, Change::WrongType);
    }

private:
    // A changed value is not walked further, so its former children are gone with it.
    void Visit(Json& value) {
        if (Chosen())
            Apply(value, Pick());
        else
            Walk(value);
    }

    bool Chosen() { return std::uniform_int_distribution<int>(1, ONE_IN)(m_Random) == 1; }
    Change Pick() {
        return static_cast<Change>(
            std::uniform_int_distribution<int>(0, static_cast<int>(Change::Count) - 1)(m_Random));
    }

    void Apply(Json& value, Change change) {
        ++m_Changes;
        switch (change) {
        case Change::Null:
        // Only Walk can remove a member; a Drop drawn in Visit leaves null, which keeps an array's
        // length.
        case Change::Drop:
            value = nullptr;
            break;
        case Change::WrongType:
            value = value.is_string() ? Json(7) : value.is_structured() ? Json("text") : Json::object();
            break;
        case Change::Huge:
            value = value.is_number_unsigned() ? Json(std::uint64_t{UINT64_MAX}) : Json(HUGE_NUMBER);
            break;
        case Change::LongText:
        case Change::Count:
            value = std::string(LONG_TEXT, 'x');
            break;
        }
    }

    std::mt19937 m_Random;
    int m_Changes = 0;
};

Json RandomValue(std::mt19937& random, int depth) {
    // From depth 4 on only the scalar kinds 0 to 4 are drawn, which ends the recursion.
    const int kind = std::uniform_int_distribution<int>(0, depth >= DEEPEST ? 4 : 6)(random);
    switch (kind) {
    case 0:
        return nullptr;
    case 1:
        return std::uniform_int_distribution<int>(0, 1)(random) == 1;
    case 2:
        return std::uniform_int_distribution<std::int64_t>(INT64_MIN, INT64_MAX)(random);
    case 3:
        return std::uniform_real_distribution<double>(-1e9, 1e9)(random);
    case 4:
        return std::string(std::uniform_int_distribution<std::size_t>(0, 40)(random), 'r');
    case 5: {
        Json array = Json::array();
        for (int count = std::uniform_int_distribution<int>(0, 5)(random); count > 0; --count)
            array.push_back(RandomValue(random, depth + 1));
        return array;
    }
    default: {
        Json object = Json::object();
        // A repeated key overwrites the earlier member, so the object may end up with fewer than
        // count.
        for (int count = std::uniform_int_distribution<int>(0, 6)(random); count > 0; --count)
            object["k" + std::to_string(std::uniform_int_distribution<int>(0, 99)(random))] =
                RandomValue(random, depth + 1);
        return object;
    }
    }
}

} // namespace

std::string Mutate(const std::string& body, std::uint32_t seed) {
    // Strict parsing also rejects trailing bytes, and failure yields a discarded value instead of
    // an exception.
    Json document = Json::from_msgpack(body, true, false);
    if (document.is_discarded())
        return body;
    Mutator mutator(seed);
    mutator.Walk(document);
    mutator.ChangeAtLeastOnce(document);
    return Pack(document);
}

std::string RandomDocument(std::uint32_t seed) {
    std::mt19937 random(seed);
    return Pack(RandomValue(random, 0));
}

} // namespace DevServer::Mutations
