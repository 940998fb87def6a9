// Videos through libavformat, libavcodec and libswscale, loaded by the first open.
#include "os/os_movie.h"
#include "os/os_movie_test.h"

#include "os/os_clock.h"
#include "os/os_movie_lib.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int IO_BUFFER = 32768;

// The film libraries; set by the first open that found them, so every open video has them.
const Os_Film_Lib* av = nullptr;

// The bytes FFmpeg reads: a range of a file read with pread, or memory.
struct Byte_Source {
    int fd = -1;
    bool own_fd = false;
    const unsigned char* memory = nullptr;
    uint64_t offset = 0;
    uint64_t length = 0;
    uint64_t pos = 0;
};

int source_read(void* opaque, uint8_t* buf, int size)
{
    auto* s = static_cast<Byte_Source*>(opaque);
    if (size <= 0) return 0;
    uint64_t left = s->pos < s->length ? s->length - s->pos : 0;
    if (left == 0) return AVERROR_EOF;
    size_t n = static_cast<size_t>(std::min<uint64_t>(left, static_cast<uint64_t>(size)));
    if (s->memory) {
        std::memcpy(buf, s->memory + s->pos, n);
    } else {
        ssize_t got = pread(s->fd, buf, n, static_cast<off_t>(s->offset + s->pos));
        if (got < 0) return AVERROR(EIO);
        if (got == 0) return AVERROR_EOF;
        n = static_cast<size_t>(got);
    }
    s->pos += n;
    return static_cast<int>(n);
}

int64_t source_seek(void* opaque, int64_t offset, int whence)
{
    auto* s = static_cast<Byte_Source*>(opaque);
    int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return static_cast<int64_t>(s->length);
    case SEEK_SET:
        base = 0;
        break;
    case SEEK_CUR:
        base = static_cast<int64_t>(s->pos);
        break;
    case SEEK_END:
        base = static_cast<int64_t>(s->length);
        break;
    default:
        return AVERROR(EINVAL);
    }
    int64_t to = base + offset;
    if (to < 0 || static_cast<uint64_t>(to) > s->length) return AVERROR(EINVAL);
    s->pos = static_cast<uint64_t>(to);
    return to;
}

AVPixelFormat pixel_format(uint32_t format, int* bytes)
{
    switch (format) {
    case OS_MOVIE_COPY_555: *bytes = 2; return AV_PIX_FMT_RGB555;
    case OS_MOVIE_COPY_565: *bytes = 2; return AV_PIX_FMT_RGB565;
    case OS_MOVIE_COPY_BGR24: *bytes = 3; return AV_PIX_FMT_BGR24;
    case OS_MOVIE_COPY_BGRA32: *bytes = 4; return AV_PIX_FMT_BGRA;
    default: *bytes = 0; return AV_PIX_FMT_NONE;
    }
}

} // namespace

struct Os_Movie {
    Byte_Source source;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr; // the decoded frame that copies show
    AVFrame* work = nullptr;  // the decoder's output until it is complete
    int stream = -1;
    bool input_done = false;

    int width = 0, height = 0, frames = 0;
    double rate = 25.0;
    AVRational time_base{1, 25};
    int64_t start_pts = 0;

    int current = 1; // the frame Do_Frame decodes
    int decoded = 0; // the frame held in `frame`, 0 none

    // Pacing on the wall clock, in milliseconds since `origin`.
    uint32_t origin = 0;
    double due = 0;
    bool clock_paused = false;
    uint32_t paused_at = 0;

    // The decoded frame converted for the last copy format.
    SwsContext* scaler = nullptr;
    AVPixelFormat scaled_format = AV_PIX_FMT_NONE;
    int scaled_frame = 0;
    std::vector<uint8_t> scaled;
};

namespace {

void close_decoder(Os_Movie* m)
{
    av->avcodec_free_context(&m->codec);
    av->avformat_close_input(&m->format);
    if (m->io) {
        av->av_freep(&m->io->buffer);
        av->avio_context_free(&m->io);
    }
    m->stream = -1;
    m->input_done = false;
    m->decoded = 0;
}

bool open_decoder(Os_Movie* m)
{
    m->source.pos = 0;
    auto* buffer = static_cast<unsigned char*>(av->av_malloc(IO_BUFFER));
    if (!buffer) return false;
    m->io = av->avio_alloc_context(buffer, IO_BUFFER, 0, &m->source, source_read, nullptr, source_seek);
    if (!m->io) {
        av->av_free(buffer);
        return false;
    }
    m->format = av->avformat_alloc_context();
    if (!m->format) return false;
    m->format->pb = m->io;
    m->format->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (av->avformat_open_input(&m->format, nullptr, nullptr, nullptr) < 0) return false; // frees the context
    if (av->avformat_find_stream_info(m->format, nullptr) < 0) return false;
    const AVCodec* decoder = nullptr;
    m->stream = av->av_find_best_stream(m->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (m->stream < 0 || !decoder) return false;
    AVStream* st = m->format->streams[m->stream];
    m->codec = av->avcodec_alloc_context3(decoder);
    if (!m->codec) return false;
    if (av->avcodec_parameters_to_context(m->codec, st->codecpar) < 0) return false;
    m->codec->thread_count = 1;
    if (av->avcodec_open2(m->codec, decoder, nullptr) < 0) return false;
    m->time_base = st->time_base;
    m->start_pts = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
    return true;
}

// Reads packets until the decoder gives a frame; false at the end of the video.
bool decode_next(Os_Movie* m)
{
    for (;;) {
        int r = av->avcodec_receive_frame(m->codec, m->work);
        if (r == 0) {
            av->av_frame_unref(m->frame);
            av->av_frame_move_ref(m->frame, m->work);
            return true;
        }
        if (r != AVERROR(EAGAIN)) return false; // end of stream or a broken one
        if (m->input_done) return false;
        r = av->av_read_frame(m->format, m->packet);
        if (r < 0) {
            m->input_done = true;
            av->avcodec_send_packet(m->codec, nullptr); // drain what is held back
            continue;
        }
        if (m->packet->stream_index == m->stream) av->avcodec_send_packet(m->codec, m->packet);
        av->av_packet_unref(m->packet);
    }
}

// The frame number of the frame just decoded, from its time stamp; 0 when unknown.
int frame_number(const Os_Movie* m)
{
    int64_t ts = m->frame->best_effort_timestamp;
    if (ts == AV_NOPTS_VALUE) return 0;
    double seconds = static_cast<double>(ts - m->start_pts) * av_q2d(m->time_base);
    return static_cast<int>(std::lround(seconds * m->rate)) + 1;
}

bool rewind_to_start(Os_Movie* m)
{
    close_decoder(m);
    return open_decoder(m);
}

// Decodes forward until `target` is held; the decoder must stand before it.
bool decode_forward(Os_Movie* m, int target)
{
    while (m->decoded < target) {
        if (!decode_next(m)) return false;
        int n = frame_number(m);
        m->decoded = n > 0 ? n : m->decoded + 1;
    }
    return m->decoded == target;
}

bool seek_to(Os_Movie* m, int target)
{
    if (target == m->decoded + 1) {
        if (decode_next(m)) {
            int n = frame_number(m);
            m->decoded = n > 0 ? n : target;
            return m->decoded == target;
        }
        return false;
    }
    // Back to the key frame at or before the target, then forward.
    double seconds = (target - 1) / m->rate;
    int64_t ts = m->start_pts + static_cast<int64_t>(std::floor(seconds / av_q2d(m->time_base) + 0.5));
    if (av->av_seek_frame(m->format, m->stream, ts, AVSEEK_FLAG_BACKWARD) >= 0) {
        av->avcodec_flush_buffers(m->codec);
        m->input_done = false;
        m->decoded = 0;
        if (decode_next(m)) {
            int n = frame_number(m);
            if (n > 0 && n <= target) {
                m->decoded = n;
                if (decode_forward(m, target)) return true;
            }
        }
    }
    // No usable time stamps: start again from the beginning.
    if (!rewind_to_start(m)) return false;
    return decode_forward(m, target);
}

int count_frames(Os_Movie* m)
{
    int n = 0;
    while (av->av_read_frame(m->format, m->packet) >= 0) {
        if (m->packet->stream_index == m->stream) ++n;
        av->av_packet_unref(m->packet);
    }
    return n;
}

uint32_t elapsed(const Os_Movie* m, uint32_t now) { return now - m->origin; }

Os_Movie* open_source(const Byte_Source& source)
{
    av = Os_Film_Lib_Laden();
    if (!av) {
        if (source.own_fd) close(source.fd);
        return nullptr;
    }
    auto* m = new Os_Movie;
    m->source = source;
    m->packet = av->av_packet_alloc();
    m->frame = av->av_frame_alloc();
    m->work = av->av_frame_alloc();
    if (!m->packet || !m->frame || !m->work || !open_decoder(m)) {
        Os_Movie_Close(m);
        return nullptr;
    }
    AVStream* st = m->format->streams[m->stream];
    m->width = m->codec->width;
    m->height = m->codec->height;
    AVRational r = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    if (r.num > 0 && r.den > 0) m->rate = av_q2d(r);
    m->frames = st->nb_frames > 0 ? static_cast<int>(std::min<int64_t>(st->nb_frames, 1 << 30)) : 0;
    if (m->frames == 0) {
        m->frames = count_frames(m);
        if (!rewind_to_start(m)) m->frames = 0;
    }
    if (m->frames <= 0 || m->width <= 0 || m->height <= 0) {
        Os_Movie_Close(m);
        return nullptr;
    }
    m->origin = Os_Millis();
    m->due = 0;
    return m;
}

} // namespace

Os_Movie* Os_Movie_Open_Range(int fd, uint64_t offset, uint64_t length)
{
    if (fd < 0 || length == 0) return nullptr;
    Byte_Source s;
    s.fd = fd;
    s.offset = offset;
    s.length = length;
    return open_source(s);
}

Os_Movie* Os_Movie_Open_Memory(const void* data, size_t size)
{
    if (!data || size == 0) return nullptr;
    Byte_Source s;
    s.memory = static_cast<const unsigned char*>(data);
    s.length = size;
    return open_source(s);
}

Os_Movie* Os_Movie_Open_File(const char* path)
{
    if (!path) return nullptr;
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        close(fd);
        return nullptr;
    }
    Byte_Source s;
    s.fd = fd;
    s.own_fd = true;
    s.length = static_cast<uint64_t>(st.st_size);
    return open_source(s); // closes the file when it fails
}

void Os_Movie_Close(Os_Movie* m)
{
    if (!m) return;
    close_decoder(m);
    av->av_frame_free(&m->frame);
    av->av_frame_free(&m->work);
    av->av_packet_free(&m->packet);
    av->sws_freeContext(m->scaler);
    if (m->source.own_fd) close(m->source.fd);
    delete m;
}

int Os_Movie_Width(const Os_Movie* m) { return m ? m->width : 0; }
int Os_Movie_Height(const Os_Movie* m) { return m ? m->height : 0; }
int Os_Movie_Frames(const Os_Movie* m) { return m ? m->frames : 0; }
double Os_Movie_Rate(const Os_Movie* m) { return m ? m->rate : 0; }
int Os_Movie_Current(const Os_Movie* m) { return m ? m->current : 0; }

bool Os_Movie_Wait(Os_Movie* m)
{
    if (!m) return true;
    uint32_t now = m->clock_paused ? m->paused_at : Os_Millis();
    return static_cast<double>(elapsed(m, now)) < m->due;
}

void Os_Movie_Pause(Os_Movie* m, bool paused)
{
    if (!m || paused == m->clock_paused) return;
    uint32_t now = Os_Millis();
    if (paused) {
        m->paused_at = now;
    } else {
        m->origin += now - m->paused_at; // the pause does not count
    }
    m->clock_paused = paused;
}

bool Os_Movie_Do_Frame(Os_Movie* m)
{
    if (!m) return false;
    bool ok = m->decoded == m->current || seek_to(m, m->current);
    if (!ok && m->decoded > 0 && m->current > m->decoded) {
        // The file ends before its header said: what was decoded is the last frame.
        m->frames = m->decoded;
        m->current = m->decoded;
    }
    double step = 1000.0 / m->rate;
    double now = elapsed(m, m->clock_paused ? m->paused_at : Os_Millis());
    m->due += step;
    if (m->due < now) m->due = now + step; // far behind: do not rush through frames
    return ok;
}

void Os_Movie_Next_Frame(Os_Movie* m)
{
    if (m && m->current < m->frames) ++m->current;
}

int Os_Movie_Goto(Os_Movie* m, int frame)
{
    if (!m) return 0;
    // Only positions: the next Do_Frame decodes it, so the frame on show stays
    // until the new one is due.
    m->current = std::clamp(frame, 1, m->frames);
    return m->current;
}

int Os_Movie_Copy(Os_Movie* m, void* buffer, int pitch, int height, int x, int y, uint32_t format)
{
    if (!m || !buffer || m->decoded == 0 || !m->frame->data[0] || pitch <= 0 || height <= 0) return 0;
    int bytes = 0;
    AVPixelFormat fmt = pixel_format(format, &bytes);
    if (fmt == AV_PIX_FMT_NONE) return 0;
    // The scaler writes whole vector blocks: each row of its output starts on a 64-byte
    // boundary and the buffer has a block to spare, or a narrow film's last row runs over.
    const int row = (m->width * bytes + 63) / 64 * 64;
    if (m->scaled_format != fmt || m->scaled_frame != m->decoded) {
        m->scaler = av->sws_getCachedContext(m->scaler, m->frame->width, m->frame->height,
                                         static_cast<AVPixelFormat>(m->frame->format), m->width, m->height, fmt,
                                         SWS_POINT, nullptr, nullptr, nullptr);
        if (!m->scaler) return 0;
        m->scaled.resize(static_cast<size_t>(row) * m->height + 64);
        uint8_t* dst[4] = {m->scaled.data(), nullptr, nullptr, nullptr};
        int dst_stride[4] = {row, 0, 0, 0};
        av->sws_scale(m->scaler, m->frame->data, m->frame->linesize, 0, m->frame->height, dst, dst_stride);
        m->scaled_format = fmt;
        m->scaled_frame = m->decoded;
    }
    // Clip the frame to the buffer.
    int buffer_width = pitch / bytes;
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(buffer_width, x + m->width), y1 = std::min(height, y + m->height);
    if (x0 >= x1 || y0 >= y1) return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    size_t n = static_cast<size_t>(x1 - x0) * bytes;
    for (int yy = y0; yy < y1; ++yy) {
        const uint8_t* src = m->scaled.data() + static_cast<size_t>(yy - y) * row + static_cast<size_t>(x0 - x) * bytes;
        std::memcpy(out + static_cast<size_t>(yy) * pitch + static_cast<size_t>(x0) * bytes, src, n);
    }
    return 0;
}
