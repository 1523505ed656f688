/*
 * Wraps FFmpeg's C objects in owning pointers: Owned picks the matching release call through
 * Deleter's overloads, and Describe turns an error code into text.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>

namespace Engine::FFmpeg {

struct Deleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }

    // Freeing the context leaves its buffer behind, so the buffer goes first, read from the
    // context because FFmpeg may have replaced the one it was given.
    void operator()(AVIOContext* io) const {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }

    // Only a container opened for reading has an input format. One for writing is merely freed,
    // and its `pb` must be closed separately.
    void operator()(AVFormatContext* container) const {
        if (container->iformat)
            avformat_close_input(&container);
        else
            avformat_free_context(container);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

inline std::string Describe(int errorCode) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(errorCode, text, sizeof text);
    return text;
}

} // namespace Engine::FFmpeg
