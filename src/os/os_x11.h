// What the window needs to know of the X server beyond what SDL tells.
#pragma once

struct _XDisplay;

// Whether a window manager runs on the display: one that names itself on the root
// window (_NET_SUPPORTING_WM_CHECK), as every manager that grants full screen does.
bool Os_X11_Fenstermanager(_XDisplay* display);
