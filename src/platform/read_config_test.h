// What only the tests reach of read_config: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "platform/read_config.h"

uint32_t Read_Config_Get_Checksum();
int Read_Config_Get_Position();
int Read_Config_Get_Entry_Start();
void Read_Config_Set_Checksum_Check(bool on);
const char* Read_Config_Get_Infotext(int kind, int set);
