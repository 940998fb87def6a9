/*
 * Turns the pointer's x into a step, and the step into a pressed picture or a new, clamped value.
 */
#include "screens/wertpfeil.h"

#include "platform/util.h"

int Wertpfeil_Schritte(int dx)
{
    if (dx < 30) return -10;
    if (dx < 50) return -1;
    if (dx <= 67) return 1;
    return 10;
}

int Wertpfeil_Bild(int dx)
{
    switch (Wertpfeil_Schritte(dx)) {
    case -10: return 24110;
    case -1: return 24111;
    case 1: return 24113;
    default: return 24112;
    }
}

int Wertpfeil_Wert(int wert, int dx, int schritt, int min, int max)
{
    // 64 bits keep ten times a large schritt from overflowing before the limits apply.
    const long long neu = static_cast<long long>(wert) + static_cast<long long>(Wertpfeil_Schritte(dx)) * schritt;
    if (neu < min) return min;
    if (neu > max) return max;
    return Util_Clamp(static_cast<int>(neu), min, max, -1);
}
