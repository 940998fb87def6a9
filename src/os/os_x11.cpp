// The X library is loaded here, when SDL's window asks, not linked: SDL has it loaded
// by then anyway, and a game without a window never maps it and its own libraries.
#include "os/os_x11.h"

#include "os/os_lib.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
#define OS_X11_FUNKTIONEN(X) X(XInternAtom) X(XGetWindowProperty) X(XFree) X(XQueryExtension)
OS_LIB_TABELLE(X11_Lib, OS_X11_FUNKTIONEN)
} // namespace

bool Os_X11_Fenstermanager(_XDisplay* d)
{
    const X11_Lib* x = d ? Os_Lib_Laden<X11_Lib>(TESSAROL_X11_NAME) : nullptr;
    if (!x) return false;
    const Atom pruefung = x->XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (pruefung == None) return false;
    Atom typ = None;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    unsigned char* daten = nullptr;
    const bool da = x->XGetWindowProperty(d, DefaultRootWindow(d), pruefung, 0, 1, False, XA_WINDOW, &typ, &format,
                                          &anzahl, &rest, &daten) == Success &&
                    typ == XA_WINDOW && format == 32 && anzahl == 1;
    if (daten) x->XFree(daten);
    return da;
}

bool Os_X11_Grafikkarte(_XDisplay* d)
{
    const X11_Lib* x = d ? Os_Lib_Laden<X11_Lib>(TESSAROL_X11_NAME) : nullptr;
    if (!x) return false;
    for (const char* name : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (x->XQueryExtension(d, name, &opcode, &event, &error)) return true;
    }
    return false;
}
