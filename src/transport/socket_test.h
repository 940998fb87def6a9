// What only the tests reach of socket: the game itself never calls these.
#pragma once
#include "transport/socket.h"

// Makes the trace's file.
void Socket_Log_Open(const char* path);
