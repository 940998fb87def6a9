// What only the tests reach of zip: the game itself never calls these.
#pragma once
#include "platform/zip.h"

void Compress_Zip_Set_Password(const char* password);
