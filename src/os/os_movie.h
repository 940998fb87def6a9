// The video facility: decodes a video frame by frame with FFmpeg and copies the
// current frame into a 15-, 16-, 24- or 32-bit buffer at a position. Frames are
// numbered from 1; a clock paced by the video's frame rate says when the next
// frame is due. Sources are byte ranges of an open file (a container entry or a
// whole file) or a block of memory; FFmpeg reads them through its own I/O.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

struct Os_Movie;

// Pixel formats of the copy.
constexpr uint32_t OS_MOVIE_COPY_555 = 9;
constexpr uint32_t OS_MOVIE_COPY_565 = 10;
constexpr uint32_t OS_MOVIE_COPY_BGR24 = 1;
constexpr uint32_t OS_MOVIE_COPY_BGRA32 = 3;

// Opens the bytes [offset, offset + length) of an open file. The descriptor stays
// the caller's and its file position is not used.
Os_Movie* Os_Movie_Open_Range(int fd, uint64_t offset, uint64_t length);
// Opens a block of memory that outlives the video.
Os_Movie* Os_Movie_Open_Memory(const void* data, size_t size);
// Opens a whole file (its name in the file system's encoding).
Os_Movie* Os_Movie_Open_File(const char* path);
void Os_Movie_Close(Os_Movie* movie);

int Os_Movie_Width(const Os_Movie* movie);
int Os_Movie_Height(const Os_Movie* movie);
int Os_Movie_Frames(const Os_Movie* movie);
// The frame that Do_Frame decodes (1 = first).
int Os_Movie_Current(const Os_Movie* movie);

// The pacing clock: true while the current frame is not yet due. A paused clock
// stands still and makes up for the pause when it runs again.
bool Os_Movie_Wait(Os_Movie* movie);
void Os_Movie_Pause(Os_Movie* movie, bool paused);

// Decodes the current frame (once) and moves the clock to the next frame's time.
bool Os_Movie_Do_Frame(Os_Movie* movie);
// Advances to the next frame (decoded by the next Do_Frame).
void Os_Movie_Next_Frame(Os_Movie* movie);
// Makes `frame` (clamped to the video) the current frame; returns it.
int Os_Movie_Goto(Os_Movie* movie, int frame);

// Copies the last decoded frame to (x, y) of a buffer of `height` rows of `pitch`
// bytes, clipped to the buffer. Returns 0 (nothing more to copy).
int Os_Movie_Copy(Os_Movie* movie, void* buffer, int pitch, int height, int x, int y, uint32_t format);

// Writes a video of `frames` frames at `rate` frames per second, each drawn by
// `draw` into a 565 picture, in a format FFmpeg decodes (MPEG-4 part 2 in AVI,
// a key frame every `key_interval` frames). For the builders and the tests.
bool Os_Movie_Encode(const char* path, int width, int height, int rate, int frames, int key_interval,
                     const std::function<void(int frame, uint16_t* pixels)>& draw);
