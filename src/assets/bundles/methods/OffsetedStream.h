#pragma once

#include <istream>

namespace Nivora::AssetBundles {

/// The buffer of a stream that begins some bytes into another one. Once disposed, it is at its end.
class OffsetedStream final : public Object, public IDisposable, public std::streambuf {
public:
    OffsetedStream(std::shared_ptr<std::iostream> stream, std::streamoff offset);

    void Dispose() override { m_Stream = nullptr; }

private:
    int_type underflow() override { return m_Stream ? m_Stream->rdbuf()->sgetc() : traits_type::eof(); }
    int_type uflow() override { return m_Stream ? m_Stream->rdbuf()->sbumpc() : traits_type::eof(); }
    int_type overflow(int_type byte) override;
    int sync() override { return m_Stream ? m_Stream->rdbuf()->pubsync() : 0; }
    pos_type seekoff(off_type distance, std::ios::seekdir origin, std::ios::openmode which) override;
    pos_type seekpos(pos_type position, std::ios::openmode which) override {
        return seekoff(position, std::ios::beg, which);
    }

    std::shared_ptr<std::iostream> m_Stream;
    std::streamoff m_Offset;
};

} // namespace Nivora::AssetBundles
