#pragma once

namespace Velk::ResourceUtils {

/// "1.5kB".
std::string ConvertSizeToByte(int64_t size);

} // namespace Velk::ResourceUtils
