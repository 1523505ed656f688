#pragma once

#include "engine/content/Resources.h"

#include <set>

namespace Testing {

/// A sprite set of `count` art sprites, four kinds in turn so that neighbouring values differ, with none at the
/// indexes in `gaps`.
template <class TSet>
Engine::Ptr<TSet> AddSpriteSet(const std::string& name, int count, const std::set<int>& gaps = {}) {
    using namespace Engine;
    const char* art[] = {"UI/Art/IconStar", "UI/Art/IconCheck", "UI/Art/IconLock", "UI/Art/IconGem"};
    std::string sprites;
    for (int i = 0; i < count; ++i)
        sprites += std::string(i ? ", " : "") + (gaps.contains(i) ? "null" : "\"" + std::string(art[i % 4]) + "\"");
    Resources::Add(name + ".json",
                   R"({"type": ")" + std::string(TypeOf<TSet>().Name()) + R"(", "sprites": [)" + sprites + "]}");
    return Resources::Load<TSet>(name);
}

} // namespace Testing
