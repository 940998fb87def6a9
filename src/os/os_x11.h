// What the window needs to know of the X server beyond what SDL tells.
#pragma once

struct _XDisplay;

// Whether a window manager runs on the display: one that names itself on the root
// window (_NET_SUPPORTING_WM_CHECK), as every manager that grants full screen does.
bool Os_X11_Fenstermanager(_XDisplay* display);
// Whether the X server draws with a graphics card: it offers direct rendering (DRI3, DRI2,
// or NVIDIA's own GLX). A server without (Xvfb, Xvnc, most remote displays) has only
// Mesa's software GL, which scales a picture on the processor as we can, at the price of
// loading LLVM and a hundred libraries first.
bool Os_X11_Grafikkarte(_XDisplay* display);
// Waits on the display's connection for at most the given nanoseconds: 1 when events are
// there or come meanwhile, 0 when none came, -1 when it cannot wait (the library is
// missing, a signal came).
int Os_X11_Warten(_XDisplay* display, long long nanosekunden);
