#include "assets/bundles/methods/OffsetedStream.h"

namespace Nivora::AssetBundles {

OffsetedStream::OffsetedStream(std::shared_ptr<std::iostream> stream, std::streamoff offset)
    : m_Stream(std::move(stream)), m_Offset(offset) {
    m_Stream->seekg(offset, std::ios::cur);
}

OffsetedStream::int_type OffsetedStream::overflow(int_type byte) {
    if (byte == traits_type::eof())
        return traits_type::not_eof(byte);
    return m_Stream ? m_Stream->rdbuf()->sputc(traits_type::to_char_type(byte)) : traits_type::eof();
}

OffsetedStream::pos_type OffsetedStream::seekoff(off_type distance, std::ios::seekdir origin,
                                                 std::ios::openmode which) {
    constexpr off_type FAILED = -1;
    if (!m_Stream)
        return FAILED;
    const off_type inner =
        m_Stream->rdbuf()->pubseekoff(origin == std::ios::beg ? distance + m_Offset : distance, origin, which);
    return inner < m_Offset ? FAILED : inner - m_Offset;
}

} // namespace Nivora::AssetBundles
