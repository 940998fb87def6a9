// Scratch texts, message boxes and the debug log.
#pragma once
#include <cstdarg>

constexpr int MSG_TEXTPUFFER_ANZAHL = 100;
constexpr int MSG_TEXTPUFFER_GROESSE = 800;

// The ring of scratch buffers; a text from it lives for the next 100 requests.
char* Msg_Get_Buffer();
// Formats into the next scratch buffer (cut to the buffer, never past it).
char* Msg_Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
char* Msg_VFormat(const char* format, va_list args);

// "ERROR:" box, owned by the main window: start-up failures and fatal faults.
void W32_Win_Error_Box(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "Error:" box; with NULL the system's text for the last error, caption "GetLastError:".
void W32_Win_Error_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A message to a human manager: the message dialog in that manager's name.
int Msg_To_Manager(int modus, int team, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Util_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Msg_Find_Human_Team(int team, int* ersetzt);

// Debug log: discarded in normal play. TESSAROL_LOG=file collects it for development.
void Msg_Debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Msg_Log(int level, const char* text);
// Whether debug lines go anywhere (a log file or a hook): what only feeds the log may be left out.
bool Msg_Debug_Aktiv();
void Msg_Close_Log();
void Msg_Draw_Console();

