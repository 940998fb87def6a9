// What only the tests reach of os_zip: the game itself never calls these.
#pragma once
#include "os/os_zip.h"

// 1 when this build can write and read encrypted members.
int Os_Zip_Available();
