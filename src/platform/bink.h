// Video playback into the frame buffer.
#pragma once
#include <cstdint>

// Draws the current frame of every playing video into the frame buffer.
void Bink_DrawAll(uint16_t* frame_buffer, int bytes_per_row, int height);
