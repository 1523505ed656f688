#pragma once

#include <optional>
#include <string>

namespace Velk {

/// The two login tokens. They live in the enciphered store only, and are never logged.
class UserAuth {
public:
    /// Empty when none is stored.
    std::string AuthToken() const;
    std::string UserToken() const;

    /// These save at once. None deletes the token.
    void SetAuthToken(std::optional<std::string> token);
    void SetUserToken(std::optional<std::string> token);
    void Clear();
};

} // namespace Velk
