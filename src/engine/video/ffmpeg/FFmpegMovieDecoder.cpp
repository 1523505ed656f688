/*
 * Decodes movies with FFmpeg, from memory or from a file. A Track opens the container for itself
 * and decodes a single stream of it, so reading the sound leaves the place in the pictures
 * untouched. ReadFrame goes to a frame by seeking or by decoding forward, then converts it into
 * one pixel buffer that the next conversion overwrites. Negative FFmpeg results go through Check,
 * which throws an error that names the movie.
 */
#include "engine/video/ffmpeg/FFmpegMovieDecoder.h"

#include "engine/core/Error.h"
#include "engine/video/private/FFmpeg.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine {

using FFmpeg::Owned;

namespace {

constexpr int MAX_PICTURE_SIDE = 8192;
constexpr int BYTES_PER_PIXEL = 4;
constexpr int SOUND_CHANNELS = 2;
constexpr int READ_BUFFER_SIZE = 32 * 1024;
/// The scaler's vector code works on whole blocks, and leaves out the last of a row that has no room for it.
constexpr int ROW_ALIGNMENT = 64;
/// A jump further ahead than this goes through the movie's index instead of decoding everything on the way.
constexpr int64_t MAX_FRAMES_TO_DECODE_THROUGH = 60;

/// Lets FFmpeg read a movie from memory.
struct MemoryReader {
    static int Read(void* reader, uint8_t* destination, int size) {
        MemoryReader& self = *static_cast<MemoryReader*>(reader);
        // With 100 bytes and the position at 90, a request for 32 yields 10 and the next one the
        // end. The count is negative after a seek past the end, which also reads as the end.
        const int64_t count = std::min<int64_t>(size, std::ssize(self.Bytes) - self.Position);
        if (count <= 0)
            return AVERROR_EOF;
        std::copy_n(self.Bytes.data() + self.Position, count, destination);
        self.Position += count;
        return static_cast<int>(count);
    }

    static int64_t Seek(void* reader, int64_t offset, int whence) {
        MemoryReader& self = *static_cast<MemoryReader*>(reader);
        // A question about the size, which must not move the position. CheckLength relies on the
        // answer.
        if (whence == AVSEEK_SIZE)
            return std::ssize(self.Bytes);
        if (whence != SEEK_SET || offset < 0)
            return AVERROR(EINVAL);
        return self.Position = offset;
    }

    // A view of the movie's bytes, which must outlive the reader.
    std::span<const uint8_t> Bytes;
    int64_t Position = 0;
};

} // namespace

/// The decoded frames of one stream of a movie.
class FFmpegMovieDecoder::Track {
public:
    Track(const MovieFile& file, AVMediaType type) : m_Name(file.Name) {
        OpenContainer(file);
        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(m_Container.get(), type, -1, -1, &codec, 0);
        // A missing stream is no error here: m_Stream stays null, and callers ask Exists before
        // they use the rest. Other failures, such as a missing decoder, throw in Check.
        if (index == AVERROR_STREAM_NOT_FOUND)
            return;
        m_Stream = m_Container->streams[Check(index)];
        m_Codec.reset(avcodec_alloc_context3(codec));
        Check(avcodec_parameters_to_context(m_Codec.get(), m_Stream->codecpar));
        m_Codec->pkt_timebase = m_Stream->time_base;
        Check(avcodec_open2(m_Codec.get(), codec, nullptr));
    }

    bool Exists() const { return m_Stream != nullptr; }
    const AVStream& Stream() const { return *m_Stream; }
    const AVFrame& Frame() const { return *m_Frame; }
    double FrameRate() const { return av_q2d(av_guess_frame_rate(m_Container.get(), m_Stream, nullptr)); }
    double Duration() const { return static_cast<double>(m_Container->duration) / AV_TIME_BASE; }

    /// When `Frame` is due, in seconds from the start.
    double FrameTime() const {
        // Streams need not start at stamp 0: with a time base of 1/90000 and a start of 9000,
        // stamp 99000 is due at 1 s.
        return (static_cast<double>(m_Frame->best_effort_timestamp) - StartStamp()) * av_q2d(m_Stream->time_base);
    }

    /// Decodes the next frame; at the end returns false and keeps the last one.
    bool Next() {
        int result = 0;
        // The decoder may need several packets before it gives out a frame, as frames can be
        // stored in another order than they are shown.
        while ((result = avcodec_receive_frame(m_Codec.get(), m_Incoming.get())) == AVERROR(EAGAIN))
            SendPacket();
        if (result == AVERROR_EOF)
            return false;
        Check(result);
        // Receiving clears the frame it is given, even when none comes. Decoding into a second one
        // and swapping on success is what keeps the last picture at the end.
        std::swap(m_Frame, m_Incoming);
        return true;
    }

    /// Goes to the last key frame at or before the time.
    void SeekBefore(double seconds) {
        const int64_t stamp = std::llround(StartStamp() + seconds / av_q2d(m_Stream->time_base));
        Check(av_seek_frame(m_Container.get(), m_Stream->index, stamp, AVSEEK_FLAG_BACKWARD));
        // Drops what the decoder still holds from the old place, and lets it take packets again
        // after it has reached the end.
        avcodec_flush_buffers(m_Codec.get());
    }

    void ConvertPicture(int width, int height, uint8_t* pixels, int rowStride) {
        // The call either returns the old context or frees it and makes a new one, so ownership
        // must be released to it first.
        m_Scaler.reset(sws_getCachedContext(m_Scaler.release(), m_Frame->width, m_Frame->height,
                                            static_cast<AVPixelFormat>(m_Frame->format), width, height, AV_PIX_FMT_RGBA,
                                            SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!m_Scaler)
            Fail("its pictures have an unknown format");
        // RGBA is a single plane, and the other entries stay null.
        uint8_t* const planes[4] = {pixels};
        const int strides[4] = {rowStride};
        Check(sws_scale(m_Scaler.get(), m_Frame->data, m_Frame->linesize, 0, m_Frame->height, planes, strides));
    }

    int Check(int result) const {
        if (result < 0)
            Fail(FFmpeg::Describe(result));
        return result;
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw FormatException(fmt::format("Cannot read the movie {}: {}", m_Name, reason));
    }

private:
    void OpenContainer(const MovieFile& file) {
        av_log_set_level(AV_LOG_QUIET);
        AVFormatContext* container = avformat_alloc_context();
        if (file.Bytes) {
            m_Memory.Bytes = *file.Bytes;
            m_Io.reset(avio_alloc_context(static_cast<uint8_t*>(av_malloc(READ_BUFFER_SIZE)), READ_BUFFER_SIZE, 0,
                                          &m_Memory, MemoryReader::Read, nullptr, MemoryReader::Seek));
            container->pb = m_Io.get();
        }

        // Movies are downloaded: a playlist posing as one must not make us open other files or addresses.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", "mp4,webm", 0);
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        // The prefix keeps a name with a colon in it from being taken for another protocol. With
        // bytes in memory, pb is already set and no file is opened.
        const int result = avformat_open_input(&container, ("file:" + file.Name).c_str(), nullptr, &options);
        // Freed before Check can throw, since FFmpeg leaves the options that it did not use in the
        // dictionary.
        av_dict_free(&options);
        Check(result);
        // Ownership is taken only now, because a failed open has already freed the container.
        m_Container.reset(container);
        Check(avformat_find_stream_info(container, nullptr));
        CheckLength();
    }

    void CheckLength() const {
        const int64_t fileSize = avio_size(m_Container->pb);
        for (AVStream* stream : std::span(m_Container->streams, m_Container->nb_streams)) {
            const AVIndexEntry* last = avformat_index_get_entry(stream, avformat_index_get_entries_count(stream) - 1);
            // In a file of 1000 bytes, a last entry at 950 with 80 bytes fails, as 950 is more
            // than 920. A stream without an index passes.
            if (last && last->pos > fileSize - last->size)
                Fail("the file is cut short");
        }
    }

    void SendPacket() {
        do {
            av_packet_unref(m_Packet.get());
            const int result = av_read_frame(m_Container.get(), m_Packet.get());
            if (result == AVERROR_EOF) {
                // An empty packet tells the decoder that the input is over. It then hands out the
                // frames it still holds, and after them reports the end to Next.
                Check(avcodec_send_packet(m_Codec.get(), nullptr));
                return;
            }
            Check(result);
        } while (m_Packet->stream_index != m_Stream->index);
        Check(avcodec_send_packet(m_Codec.get(), m_Packet.get()));
    }

    double StartStamp() const {
        return m_Stream->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(m_Stream->start_time);
    }

    std::string m_Name;
    // FFmpeg keeps the address of this member, so a track must stay where it was made. The order
    // of these members matters too: the container is destroyed before the I/O context and the
    // memory that it reads through.
    MemoryReader m_Memory;
    Owned<AVIOContext> m_Io;
    Owned<AVFormatContext> m_Container;
    AVStream* m_Stream = nullptr;
    Owned<AVCodecContext> m_Codec;
    Owned<AVPacket> m_Packet{av_packet_alloc()};
    Owned<AVFrame> m_Frame{av_frame_alloc()};
    Owned<AVFrame> m_Incoming{av_frame_alloc()};
    Owned<SwsContext> m_Scaler;
};

FFmpegMovieDecoder::FFmpegMovieDecoder(MovieFile file)
    : m_File(std::move(file)), m_Pictures(std::make_unique<Track>(m_File, AVMEDIA_TYPE_VIDEO)) {
    if (!m_Pictures->Exists())
        m_Pictures->Fail("it has no pictures");

    const AVStream& stream = m_Pictures->Stream();
    m_Width = stream.codecpar->width;
    m_Height = stream.codecpar->height;
    m_FrameRate = m_Pictures->FrameRate();
    // Some containers do not store a count. It is then worked out: 10.01 s at 29.97 frames a
    // second rounds to 300.
    m_FrameCount = stream.nb_frames > 0 ? stream.nb_frames : std::llround(m_Pictures->Duration() * m_FrameRate);
    // Checked before the buffer is sized, which bounds it to 8192 x 8192 x 4 bytes, or 256 MiB.
    if (std::min(m_Width, m_Height) <= 0 || std::max(m_Width, m_Height) > MAX_PICTURE_SIDE)
        m_Pictures->Fail(fmt::format("its size is {}x{}", m_Width, m_Height));
    // Written as a negation so that a rate of NaN, from 0/0, fails as well.
    if (!(m_FrameRate > 0) || m_FrameCount <= 0)
        m_Pictures->Fail("its length is unknown");
    // A width of 100 needs 400 bytes and gets 448.
    m_RowStride = FFALIGN(m_Width * BYTES_PER_PIXEL, ROW_ALIGNMENT);
    m_Pixels.resize(static_cast<size_t>(m_RowStride) * m_Height);
}

FFmpegMovieDecoder::~FFmpegMovieDecoder() = default;

std::span<const uint8_t> FFmpegMovieDecoder::ReadFrame(int64_t frame) {
    frame = std::clamp<int64_t>(frame, 0, m_FrameCount - 1);
    if (frame != m_DecodedFrame) {
        DecodeUpTo(frame);
        m_Pictures->ConvertPicture(m_Width, m_Height, m_Pixels.data(), m_RowStride);
    }
    return m_Pixels;
}

void FFmpegMovieDecoder::DecodeUpTo(int64_t frame) {
    // From frame 100, frame 160 is reached by decoding and 161 by seeking. Going back always
    // seeks.
    if (frame < m_DecodedFrame || frame > m_DecodedFrame + MAX_FRAMES_TO_DECODE_THROUGH) {
        m_Pictures->SeekBefore(static_cast<double>(frame) / m_FrameRate);
        // The seek lands on some key frame, and which one is unknown until a picture has been
        // decoded.
        m_DecodedFrame = -1;
    }
    // Frames are numbered by their time and not by counting, so a seek to key frame 48 on the way
    // to 60 needs no bookkeeping. If the stream ends early, the last picture stands in for the
    // missing ones.
    while (m_DecodedFrame < frame && m_Pictures->Next())
        m_DecodedFrame = std::llround(m_Pictures->FrameTime() * m_FrameRate);
    if (m_DecodedFrame < 0)
        m_Pictures->Fail("no picture could be decoded");
}

std::shared_ptr<const Waveform> FFmpegMovieDecoder::ReadSound() const {
    Track track(m_File, AVMEDIA_TYPE_AUDIO);
    if (!track.Exists())
        return nullptr;

    auto sound = std::make_shared<Waveform>();
    sound->Channels = SOUND_CHANNELS;
    sound->SampleRate = track.Stream().codecpar->sample_rate;

    const Owned<SwrContext> resampler(swr_alloc());
    const Owned<AVFrame> converted(av_frame_alloc());
    while (track.Next()) {
        // Clears the settings along with the samples, so layout, format and rate are set anew for
        // each frame. The resampler sets itself up from the first pair of frames and allocates the
        // output.
        av_frame_unref(converted.get());
        av_channel_layout_default(&converted->ch_layout, SOUND_CHANNELS);
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = sound->SampleRate;
        track.Check(swr_convert_frame(resampler.get(), converted.get(), &track.Frame()));
        const auto* samples = reinterpret_cast<const int16_t*>(converted->data[0]);
        // nb_samples counts per channel: 1024 of them are 2048 values in stereo.
        sound->Samples.insert(sound->Samples.end(), samples, samples + converted->nb_samples * SOUND_CHANNELS);
    }
    return sound;
}

} // namespace Engine
