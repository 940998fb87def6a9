#include "os/os_x11.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

bool Os_X11_Fenstermanager(_XDisplay* d)
{
    if (!d) return false;
    const Atom pruefung = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (pruefung == None) return false;
    Atom typ = None;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    unsigned char* daten = nullptr;
    const bool da = XGetWindowProperty(d, DefaultRootWindow(d), pruefung, 0, 1, False, XA_WINDOW, &typ, &format,
                                       &anzahl, &rest, &daten) == Success &&
                    typ == XA_WINDOW && format == 32 && anzahl == 1;
    if (daten) XFree(daten);
    return da;
}
