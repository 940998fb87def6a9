// Launching outside programs: the intro and outro player.
#pragma once

void Sys_Run_Intro();
void Sys_Run_Outro();
