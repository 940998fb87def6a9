// Test seams of the remote calls: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <functional>
#include <vector>

// Tests stand in for the server: the hook gets the request and its values in the
// order of the type string; nullptr restores the idle connection.
using Internet_Client_Read_Fn = int (*)(int request, const char* types, va_list values);
void Internet_Client_Read_Hook_Setzen(Internet_Client_Read_Fn fn);
// Tests and fuzz targets stand in for the wire below the client's calls: the hook gets the
// request block as the client built it (unpacked) and fills the unpacked reply, which the
// client then reads as it would read the server's; false (or an empty reply) is a call
// that got no answer. An empty function restores the connection.
using Internet_Client_Transport_Fn = std::function<bool(const std::vector<uint8_t>& anfrage, std::vector<uint8_t>& antwort)>;
void Internet_Client_Transport_Hook_Setzen(Internet_Client_Transport_Fn fn);

// Forgets the client's traffic figures.
void Internet_Client_Statistik_Loeschen();
