/*
 * Encodes a script's drawn frames, and its sound if it has any, into an MP4 file held in memory.
 * Each stream has its own encoder, and the container opens the encoders before it writes the
 * header, which needs their parameters. Pictures are written and drained in full before the sound,
 * then the trailer completes the file. Check turns a negative FFmpeg result into an IoException,
 * and the owning pointers free what was made so far.
 */
#include "engine/video/ffmpeg/FFmpegMovieEncoder.h"

#include "engine/core/Error.h"
#include "engine/video/private/FFmpeg.h"

#include <algorithm>

namespace Engine {
namespace {

using FFmpeg::Owned;

constexpr int BYTES_PER_PIXEL = 4;
constexpr int PICTURE_QUANTISER = 3;
constexpr int SOUND_BIT_RATE = 64000;

// Results of zero and above pass through, so calls that return a count, such as sws_scale, can be
// wrapped too.
int Check(int result) {
    if (result < 0)
        throw IoException("Cannot encode a movie: " + FFmpeg::Describe(result));
    return result;
}

/// An MP4 file that grows in memory.
class Container {
public:
    Container() {
        AVFormatContext* context = nullptr;
        Check(avformat_alloc_output_context2(&context, nullptr, "mp4", nullptr));
        m_Context.reset(context);
        // Leaves out data such as library version strings, which would make the bytes differ
        // between builds.
        context->flags |= AVFMT_FLAG_BITEXACT;
        Check(avio_open_dyn_buf(&context->pb));
    }

    // Freeing an output context does not free its memory buffer, so an encode that throws before
    // End gives it up here. After End the pointer is null and this does nothing.
    ~Container() { TakeBytes(); }

    /// Opens the encoder and returns the index of its stream.
    int AddStream(AVCodecContext& encoder) {
        // MP4 keeps the codec's setup data in its header, not in the packets. The flag must be set
        // before the encoder opens, as opening it produces that data for the parameters copied
        // below.
        encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
        Check(avcodec_open2(&encoder, encoder.codec, nullptr));
        AVStream* stream = avformat_new_stream(m_Context.get(), nullptr);
        // Only a hint: writing the header may change it, which is why Write reads the stream's
        // time base anew for each packet.
        stream->time_base = encoder.time_base;
        Check(avcodec_parameters_from_context(stream->codecpar, &encoder));
        return stream->index;
    }

    void Begin() { Check(avformat_write_header(m_Context.get(), nullptr)); }

    /// No frame ends the stream.
    void Write(int stream, AVCodecContext& encoder, const AVFrame* frame) {
        Check(avcodec_send_frame(&encoder, frame));
        const Owned<AVPacket> packet(av_packet_alloc());
        // One frame may yield no packet or several. The loop stops when the encoder wants more
        // input or, after the null frame, has nothing left.
        while (avcodec_receive_packet(&encoder, packet.get()) == 0) {
            // A packet without a duration gets one tick of the encoder's clock, so this must come
            // before the rescaling. A tick of 1/25 s becomes 512 in a stream that counts 1/12800
            // s.
            packet->duration = std::max<int64_t>(packet->duration, 1);
            av_packet_rescale_ts(packet.get(), encoder.time_base, m_Context->streams[stream]->time_base);
            packet->stream_index = stream;
            // Takes over the packet's data and leaves the packet blank, ready for the next turn.
            Check(av_interleaved_write_frame(m_Context.get(), packet.get()));
        }
    }

    std::vector<uint8_t> End() {
        Check(av_write_trailer(m_Context.get()));
        return TakeBytes();
    }

private:
    std::vector<uint8_t> TakeBytes() {
        uint8_t* buffer = nullptr;
        // The context loses its pointer as the buffer is closed, so a second call gets size 0 and
        // no buffer.
        const int size = avio_close_dyn_buf(std::exchange(m_Context->pb, nullptr), &buffer);
        std::vector<uint8_t> bytes(buffer, buffer + size);
        av_free(buffer);
        return bytes;
    }

    Owned<AVFormatContext> m_Context;
};

Owned<AVCodecContext> MakePictureEncoder(const MovieScript& script) {
    Owned<AVCodecContext> encoder(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4)));
    encoder->width = script.Width;
    encoder->height = script.Height;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick per frame lets the frame number serve as the timestamp.
    encoder->time_base = {1, script.FrameRate};
    encoder->gop_size = script.FrameRate;
    // Equal limits pin the quantiser, so the size of the file varies with the pictures, not their
    // quality.
    encoder->qmin = encoder->qmax = PICTURE_QUANTISER;
    return encoder;
}

Owned<AVCodecContext> MakeSoundEncoder(const Waveform& sound) {
    Owned<AVCodecContext> encoder(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_AAC)));
    av_channel_layout_default(&encoder->ch_layout, sound.Channels);
    // Planar floats: each channel has its own plane, which WriteSound fills separately.
    encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder->sample_rate = sound.SampleRate;
    encoder->time_base = {1, sound.SampleRate};
    encoder->bit_rate = SOUND_BIT_RATE;
    return encoder;
}

void WritePictures(const MovieScript& script, AVCodecContext& encoder, Container& container, int stream) {
    // Both sizes are the same, so only the pixel format is converted.
    const Owned<SwsContext> scaler(sws_getContext(script.Width, script.Height, AV_PIX_FMT_RGBA, script.Width,
                                                  script.Height, encoder.pix_fmt, SWS_BILINEAR | SWS_BITEXACT, nullptr,
                                                  nullptr, nullptr));
    const Owned<AVFrame> picture(av_frame_alloc());
    picture->width = script.Width;
    picture->height = script.Height;
    picture->format = encoder.pix_fmt;
    Check(av_frame_get_buffer(picture.get(), 0));

    // Widening first keeps the product out of int arithmetic; 1280 x 720 takes 3,686,400 bytes.
    // The buffer is shared by all frames, so Draw finds the previous picture in it.
    std::vector<uint8_t> pixels(static_cast<size_t>(script.Width) * script.Height * BYTES_PER_PIXEL);
    const uint8_t* const planes[4] = {pixels.data()};
    const int strides[4] = {script.Width * BYTES_PER_PIXEL};
    for (int frame = 0; frame < script.FrameCount; ++frame) {
        script.Draw(frame, pixels);
        // The encoder may still hold the last picture's buffer. This gives the frame a new one in
        // that case, so that scaling does not overwrite a picture in use.
        Check(av_frame_make_writable(picture.get()));
        Check(sws_scale(scaler.get(), planes, strides, 0, script.Height, picture->data, picture->linesize));
        picture->pts = frame;
        container.Write(stream, encoder, picture.get());
    }
    container.Write(stream, encoder, nullptr);
}

void WriteSound(const Waveform& sound, AVCodecContext& encoder, Container& container, int stream) {
    // `frame_size` is set when the encoder opens, so AddStream must come first; at 0 the loop
    // would not advance. With blocks of 1024, a sound of 2500 frames is sent as 1024, 1024 and
    // 452.
    for (int64_t first = 0; first < sound.FrameCount(); first += encoder.frame_size) {
        const Owned<AVFrame> block(av_frame_alloc());
        block->nb_samples = static_cast<int>(std::min<int64_t>(encoder.frame_size, sound.FrameCount() - first));
        block->format = encoder.sample_fmt;
        block->pts = first;
        Check(av_channel_layout_copy(&block->ch_layout, &encoder.ch_layout));
        Check(av_frame_get_buffer(block.get(), 0));
        for (int channel = 0; channel < sound.Channels; ++channel) {
            auto* plane = reinterpret_cast<float*>(block->data[channel]);
            // Splits interleaved samples by channel: in stereo, with `first` at 1024, frame 2 of
            // channel 1 is sample 2053.
            for (int frame = 0; frame < block->nb_samples; ++frame)
                plane[frame] = sound.Samples[(first + frame) * sound.Channels + channel] / Waveform::FULL_SCALE;
        }
        container.Write(stream, encoder, block.get());
    }
    container.Write(stream, encoder, nullptr);
}

} // namespace

std::vector<uint8_t> FFmpegEncodeMovie(const MovieScript& script) {
    // This setting holds for the whole process, not just this encode.
    av_log_set_level(AV_LOG_QUIET);
    const bool hasSound = script.Sound.FrameCount() > 0;
    const Owned<AVCodecContext> pictureEncoder = MakePictureEncoder(script);
    // Made even for a silent script, but then neither opened nor given a stream.
    const Owned<AVCodecContext> soundEncoder = MakeSoundEncoder(script.Sound);

    Container container;
    const int pictureStream = container.AddStream(*pictureEncoder);
    const int soundStream = hasSound ? container.AddStream(*soundEncoder) : -1;
    container.Begin();
    WritePictures(script, *pictureEncoder, container, pictureStream);
    if (hasSound)
        WriteSound(script.Sound, *soundEncoder, container, soundStream);
    return container.End();
}

} // namespace Engine
