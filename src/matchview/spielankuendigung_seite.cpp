#include "matchview/spielankuendigung_seite.h"

// The pages are not drawn yet: none opens, and their announcements are passed over.
int Spielankuendigung_Seite_Oeffnen(int) { return 0; }
