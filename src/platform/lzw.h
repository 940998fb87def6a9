// LZW codec.
#pragma once

// Releases the codec's tables.
void Compress_LZW_Free();
