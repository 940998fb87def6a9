// The film libraries (libavformat, libavcodec, libswscale, libavutil), loaded the
// first time a film is opened or written, so that a game that plays none never maps
// them and starts without their thousands of relocations. Their functions are
// reached through one table; a library that cannot be loaded means no films.
#pragma once
#include "os/os_lib.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

// The film libraries in the order they are opened (avutil first: the others need it),
// each with the major version of the headers the game is built against.
#define OS_FILM_BIBLIOTHEKEN(X)                                                                                       \
    X(avutil, LIBAVUTIL_VERSION_MAJOR)                                                                                \
    X(swscale, LIBSWSCALE_VERSION_MAJOR)                                                                              \
    X(avcodec, LIBAVCODEC_VERSION_MAJOR)                                                                              \
    X(avformat, LIBAVFORMAT_VERSION_MAJOR)

// Every function of the film libraries the game calls, with the library it lives in.
#define OS_FILM_FUNKTIONEN(X)                                                                                         \
    X(avutil, av_malloc)                                                                                              \
    X(avutil, av_free)                                                                                                \
    X(avutil, av_freep)                                                                                               \
    X(avutil, av_frame_alloc)                                                                                         \
    X(avutil, av_frame_free)                                                                                          \
    X(avutil, av_frame_unref)                                                                                         \
    X(avutil, av_frame_move_ref)                                                                                      \
    X(avutil, av_frame_get_buffer)                                                                                    \
    X(avutil, av_frame_make_writable)                                                                                 \
    X(avcodec, av_packet_alloc)                                                                                       \
    X(avcodec, av_packet_free)                                                                                        \
    X(avcodec, av_packet_unref)                                                                                       \
    X(avcodec, av_packet_rescale_ts)                                                                                  \
    X(avcodec, avcodec_find_encoder)                                                                                  \
    X(avcodec, avcodec_alloc_context3)                                                                                \
    X(avcodec, avcodec_free_context)                                                                                  \
    X(avcodec, avcodec_parameters_to_context)                                                                         \
    X(avcodec, avcodec_parameters_from_context)                                                                       \
    X(avcodec, avcodec_open2)                                                                                         \
    X(avcodec, avcodec_send_packet)                                                                                   \
    X(avcodec, avcodec_receive_frame)                                                                                 \
    X(avcodec, avcodec_send_frame)                                                                                    \
    X(avcodec, avcodec_receive_packet)                                                                                \
    X(avcodec, avcodec_flush_buffers)                                                                                 \
    X(avformat, avio_alloc_context)                                                                                   \
    X(avformat, avio_context_free)                                                                                    \
    X(avformat, avio_open)                                                                                            \
    X(avformat, avio_closep)                                                                                          \
    X(avformat, avformat_alloc_context)                                                                               \
    X(avformat, avformat_alloc_output_context2)                                                                       \
    X(avformat, avformat_free_context)                                                                                \
    X(avformat, avformat_open_input)                                                                                  \
    X(avformat, avformat_close_input)                                                                                 \
    X(avformat, avformat_find_stream_info)                                                                            \
    X(avformat, avformat_new_stream)                                                                                  \
    X(avformat, avformat_write_header)                                                                                \
    X(avformat, av_find_best_stream)                                                                                  \
    X(avformat, av_read_frame)                                                                                        \
    X(avformat, av_seek_frame)                                                                                        \
    X(avformat, av_interleaved_write_frame)                                                                           \
    X(avformat, av_write_trailer)                                                                                     \
    X(swscale, sws_getContext)                                                                                        \
    X(swscale, sws_getCachedContext)                                                                                  \
    X(swscale, sws_scale)                                                                                             \
    X(swscale, sws_freeContext)

// Os_Film_Lib gets its contents from the two lists above, so a further call into these libraries
// starts with an entry in the function list. The first column of that entry has to be one of the
// names in the library list, and it has to be the library that really exports the function. The
// library list also feeds the file names in os_movie_lib.cpp, so a change in its order or its
// entries changes both places together. There the name and the number are joined: avutil with a
// major version of 58 becomes "libavutil.so.58".
OS_LIB_SATZ_TABELLE(Os_Film_Lib, OS_FILM_BIBLIOTHEKEN, OS_FILM_FUNKTIONEN)

// The loaded libraries' functions, or nullptr when one of the libraries or one of
// the functions is missing (then no film opens). Loads once; later calls only answer.
const Os_Film_Lib* Os_Film_Lib_Laden();
