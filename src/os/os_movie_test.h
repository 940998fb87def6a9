// What only the tests reach of os_movie: the game itself never calls these.
#pragma once
#include "os/os_movie.h"

double Os_Movie_Rate(const Os_Movie* movie);
