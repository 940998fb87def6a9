#include "platform/lzw.h"

void Compress_LZW_Free() {}
