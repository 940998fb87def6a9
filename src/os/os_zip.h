// Password-protected zip archives of a few files, in place of the zip library the
// game was written against. Members are encrypted with AES-256.
#pragma once
#include <cstddef>

// Creates a new archive at archive_path holding the file member_path under the
// name member_name, encrypted with the password. The archive is written to a
// fresh file (an existing one is replaced). 1 on success, else 0.
int Os_Zip_Create(const char* archive_path, const char* member_path, const char* member_name, const char* password);

// Extracts every member of the archive into directory, which must exist. Every
// member name must be a plain file name (no separator, no "." or "..", no control
// character), no member may exist already in the directory (files are created
// new, never through a link), and the members may hold at most max_total bytes
// together; otherwise nothing is left behind and the result is 0. 1 on success.
int Os_Zip_Extract_All(const char* archive_path, const char* directory, const char* password, size_t max_total);
