// Writes the game's own videos: MPEG-4 part 2 in AVI, which FFmpeg decodes with
// exact frame counts and key-frame seeking.
#include "os/os_movie.h"

#include "os/os_movie_lib.h"

#include <vector>

namespace {

// Owns the FFmpeg objects of one encode, so each early return in Os_Movie_Encode frees whatever
// exists by then; the free functions accept pointers that are still null.
struct Encoder {
    const Os_Film_Lib* av = Os_Film_Lib_Laden();
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    bool file_open = false;

    ~Encoder()
    {
        if (!av) return;
        av->sws_freeContext(scaler);
        av->av_packet_free(&packet);
        av->av_frame_free(&frame);
        av->avcodec_free_context(&codec);
        if (format) {
            // The I/O context hangs on format, so it is closed before format is freed.
            if (file_open) av->avio_closep(&format->pb);
            av->avformat_free_context(format);
        }
    }

    // Takes packets out of the encoder until it wants another frame (EAGAIN) or, after the null
    // frame, has none left (EOF); both count as success.
    bool write_packets()
    {
        for (;;) {
            int r = av->avcodec_receive_packet(codec, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) return false;
            // The encoder counts in 1/rate seconds, but avformat_write_header may have given the
            // stream another unit: at rate 25, stamp 3 becomes 120 in a stream that counts
            // milliseconds.
            av->av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av->av_interleaved_write_frame(format, packet) < 0) return false;
        }
    }
};

} // namespace

bool Os_Movie_Encode(const char* path, int width, int height, int rate, int frames, int key_interval,
                     const std::function<void(int, uint16_t*)>& draw)
{
    // The 4:2:0 picture holds one colour sample per 2x2 pixels, so an odd side is refused: 320 |
    // 241 has its lowest bit set.
    if (!path || width <= 0 || height <= 0 || (width | height) & 1 || rate <= 0 || frames <= 0) return false;
    Encoder e;
    if (!e.av) return false;
    const Os_Film_Lib* av = e.av;
    if (av->avformat_alloc_output_context2(&e.format, nullptr, "avi", path) < 0 || !e.format) return false;
    const AVCodec* codec = av->avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return false;
    e.stream = av->avformat_new_stream(e.format, nullptr);
    e.codec = av->avcodec_alloc_context3(codec);
    e.frame = av->av_frame_alloc();
    e.packet = av->av_packet_alloc();
    if (!e.stream || !e.codec || !e.frame || !e.packet) return false;

    e.codec->width = width;
    e.codec->height = height;
    e.codec->time_base = AVRational{1, rate};
    e.codec->framerate = AVRational{rate, 1};
    e.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    e.codec->gop_size = key_interval > 0 ? key_interval : 12;
    e.codec->max_b_frames = 0;
    e.codec->flags |= AV_CODEC_FLAG_QSCALE;
    e.codec->global_quality = FF_QP2LAMBDA * 2;
    e.codec->thread_count = 1;
    // Must be set before avcodec_open2: the codec headers then go into extradata, which
    // avcodec_parameters_from_context hands to the stream.
    if (e.format->oformat->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (av->avcodec_open2(e.codec, codec, nullptr) < 0) return false;
    if (av->avcodec_parameters_from_context(e.stream->codecpar, e.codec) < 0) return false;
    e.stream->time_base = e.codec->time_base;
    e.stream->avg_frame_rate = e.codec->framerate;

    if (av->avio_open(&e.format->pb, path, AVIO_FLAG_WRITE) < 0) return false;
    e.file_open = true;
    if (av->avformat_write_header(e.format, nullptr) < 0) return false;

    e.frame->format = e.codec->pix_fmt;
    e.frame->width = width;
    e.frame->height = height;
    if (av->av_frame_get_buffer(e.frame, 0) < 0) return false;
    e.scaler = av->sws_getContext(width, height, AV_PIX_FMT_RGB565, width, height, AV_PIX_FMT_YUV420P, SWS_POINT,
                              nullptr, nullptr, nullptr);
    if (!e.scaler) return false;

    std::vector<uint16_t> picture(static_cast<size_t>(width) * height);
    for (int i = 0; i < frames; ++i) {
        std::fill(picture.begin(), picture.end(), 0);
        draw(i + 1, picture.data());
        // The encoder may still hold a reference to the last frame's buffer; the frame then gets a
        // buffer of its own before the scaler writes.
        if (av->av_frame_make_writable(e.frame) < 0) return false;
        const uint8_t* src[4] = {reinterpret_cast<const uint8_t*>(picture.data()), nullptr, nullptr, nullptr};
        int src_stride[4] = {width * 2, 0, 0, 0};
        av->sws_scale(e.scaler, src, src_stride, 0, height, e.frame->data, e.frame->linesize);
        // Stamps count from 0 while draw counts from 1: at rate 25, frame 26 has stamp 25 and
        // shows at one second.
        e.frame->pts = i;
        if (av->avcodec_send_frame(e.codec, e.frame) < 0 || !e.write_packets()) return false;
    }
    // The null frame makes the encoder give up what it holds back; these last packets must be
    // written before the trailer.
    if (av->avcodec_send_frame(e.codec, nullptr) < 0 || !e.write_packets()) return false;
    return av->av_write_trailer(e.format) == 0;
}
