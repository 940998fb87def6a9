// The X library is loaded here, when SDL's window asks, not linked: SDL has it loaded
// by then anyway, and a game without a window never maps it and its own libraries.
#include "os/os_x11.h"

#include "os/os_lib.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <ctime>

namespace {
#define OS_X11_FUNKTIONEN(X) X(XInternAtom) X(XGetWindowProperty) X(XFree) X(XQueryExtension) X(XEventsQueued)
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

int Os_X11_Warten(_XDisplay* d, long long nanosekunden)
{
    const X11_Lib* x = d ? Os_Lib_Laden<X11_Lib>(TESSAROL_X11_NAME) : nullptr;
    if (!x) return -1;
    // Events the library has read already lie in its queue, not on the connection.
    if (x->XEventsQueued(d, QueuedAlready) > 0) return 1;
    if (nanosekunden <= 0) return 0;
    pollfd p{ConnectionNumber(d), POLLIN, 0};
    const timespec dauer{static_cast<time_t>(nanosekunden / 1000000000), static_cast<long>(nanosekunden % 1000000000)};
    const int r = ::ppoll(&p, 1, &dauer, nullptr);
    return r > 0 ? 1 : r == 0 ? 0 : -1;
}
