// Network play: the mode, the session and the remote calls.
#pragma once
#include "net/net.h"
#include "net/verbindung.h"

#include <cstdarg>
#include <cstdint>

// Tests stand in for the server: the hook gets the request and its values in the
// order of the type string; nullptr restores the idle connection.
using Internet_Client_Read_Fn = int (*)(int request, const char* types, va_list values);
void Internet_Client_Read_Set_Hook(Internet_Client_Read_Fn fn);
