#pragma once

#include <string>

namespace Velk {
class Model;
}

namespace Nivora::Net {

struct QueryBuilder {
    /// The record's fields as a query string, without the "?".
    static std::string Build(const Velk::Model& record);
};

struct RandomString {
    /// Letters and digits. Any thread may call. It leaves the game's own random sequence alone.
    static std::string Generate(int size);
};

struct UserAgent {
    static const std::string& Value();
};

} // namespace Nivora::Net
