#pragma once

/// The statuses that the API client treats specially.
namespace Nivora::Net::HttpStatus {

inline constexpr int UNAUTHORIZED = 401;
/// The game server refuses the request, and says why in an ApiError.
inline constexpr int SERVER_ERROR = 422;
inline constexpr int TOO_MANY_REQUESTS = 429;
inline constexpr int INTERNAL_ERROR = 500;
inline constexpr int BAD_GATEWAY = 502;

} // namespace Nivora::Net::HttpStatus
