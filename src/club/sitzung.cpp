#include "club/sitzung.h"

Internet_Sitzung_Struct Internet_Sitzung;
