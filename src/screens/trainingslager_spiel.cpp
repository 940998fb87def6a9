/*
 * Runs one training camp on a single run object, lauf, and puts its warning and player messages on
 * the screen. The frame function is the clock: it draws the blinking warning and the current
 * message, then performs a tick once enough time has passed. A tick advances lauf and stores its
 * events in message slots, which later frames show one after another; a tick that reports the end
 * of the run closes the camp through its screen instead. Starting has to come before the snapshot,
 * which reads the squad held in lauf, and the slots must be emptied before a first message can be
 * stored.
 */
#include "screens/trainingslager_spiel.h"
#include "screens/trainingslager_spiel_test.h"

#include "club/attribut.h"
#include "club/club.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/rueckgabe.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "club/teamspieler.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "menu/texte.h"
#include "net/net.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "screens/buero.h"
#include "screens/trainingslager.h"

#include <algorithm>

namespace {
// The camp under way; the screen draws its bars.
Trainingslager_Lauf lauf = [] {
    Trainingslager_Lauf l{};
    l.melden = true;
    return l;
}();
} // namespace

// A reference into lauf, not a copy, so what a tick does to the bars is visible here at once.
Trainingslager_Balken (&Trainingslager_Balken_Block)[3] = lauf.balken;

namespace {

constexpr int WEISS = 0xFFFF;
constexpr int WARNFARBE = 50055;
// The inner right edge of the camp window, where the warning must end.
constexpr int LAGER_FENSTER_RECHTS = 66 + 668 - 14;

enum {
    T_GEFAHR = 5,
    T_VERLETZT = 18,
    T_HALBSTERN = 19,
    T_MAXIMUM = 20,
    T_SCHWAECHE = 21, // 21, 22 around the weakness's name
};

// The second index is the place in lauf.kader, so a row fits its player as long as that order
// stays untouched.
int schnappschuss[4][LAGER_KADER];
// A slot is free at spieler -1. Zeroed memory therefore reads as twenty taken slots, and
// Trainingslager_Spiel_Meldungen_Leeren has to run before meldung can store anything.
Trainingslager_Meldung meldungen[LAGER_MELDUNGEN];
uint32_t letzter_tick = 0;

const char* text(int n)
{
    return Screen_Text(TEXT_TRAININGS_LAGER_SCREEN, n);
}

using buero::eigenes;
uint32_t jetzt() { return Os_Millis(); }

// Takes the first free slot; with no slot free the message is dropped silently. It starts with
// gezeigt 0, which means waiting.
void meldung(int spieler, int art, int wert)
{
    for (Trainingslager_Meldung& m : meldungen)
        if (m.spieler == -1) {
            m = {spieler, art, wert, 0, jetzt()};
            return;
        }
}

// Shows the first slot whose gezeigt is set. That flag means released for display, not already
// seen: a waiting message is released when nothing else is showing or when the current one runs
// out, and is drawn from the following frame on.
void meldungen_zeigen()
{
    if (!Screen_Rastport) return;
    // In danger a message stays for a shorter time, so a queue of them moves on faster.
    const uint32_t dauer = Trainingslager_Spiel_Gefahr() ? 700 : 1500;
    Trainingslager_Meldung* m = nullptr;
    bool wartet = false;
    for (Trainingslager_Meldung& k : meldungen) {
        if (k.spieler == -1) continue;
        if (k.gezeigt && !m) m = &k;
        wartet = wartet || !k.gezeigt;
    }
    if (!m) {
        // Nothing under way: the waiting ones take their turn from now on.
        if (wartet)
            for (Trainingslager_Meldung& k : meldungen)
                if (k.spieler != -1) k = {k.spieler, k.art, k.wert, 1, jetzt()};
        return;
    }
    FONT* f9 = Util_Get_Font(9);
    const char* name = Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, m->spieler, nullptr, READ));
    switch (m->art) {
    case LAGER_HALBSTERN:
    case LAGER_MAXIMUM:
        Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d%s %s", 80, 454, WEISS, name,
                                 text(m->art == LAGER_HALBSTERN ? T_HALBSTERN : T_MAXIMUM));
        break;
    case LAGER_SCHWAECHE_WEG: {
        // The clamp keeps the index inside Attribut_Definition whatever value the event carried.
        const int a = std::clamp(m->wert, 0, GLOBAL_MAX_ATTRIBUTE - 1);
        Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d%s : %s %s %s", 80, 454, WEISS, name, text(T_SCHWAECHE),
                                 Font_Name_Ohne_Codes(Attribut_Definition[a].name), text(T_SCHWAECHE + 1));
        break;
    }
    default: Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d%s %s", 80, 454, WEISS, name, text(T_VERLETZT)); break;
    }
    if (jetzt() - m->zeit > dauer) {
        m->spieler = -1;
        // The remaining messages get a new time stamp; otherwise their time would have run out
        // while they waited behind this one, and they would vanish after a single frame.
        for (Trainingslager_Meldung& k : meldungen)
            if (k.spieler != -1) k = {k.spieler, k.art, k.wert, 1, jetzt()};
    }
}

} // namespace

void Trainingslager_Spiel_Starten(int lager_index)
{
    // The camp the booking has just taken from the season's quota.
    const int nummer = Trainingslager_Lauf_Nummer(Manager_Lager_Kontingent(eigenes()) + 1);
    Trainingslager_Lauf_Starten(lauf, eigenes(), lager_index, nummer);
    letzter_tick = jetzt();
}

void Trainingslager_Spiel_Schnappschuss()
{
    for (int i = 0; i < lauf.kader_anzahl; ++i) {
        const int p = lauf.kader[i];
        schnappschuss[0][i] = Spieler_Wert(SP_MORAL, p, 0, READ);
        schnappschuss[1][i] = Spieler_Get_Halbe_Erschoepfung(p);
        schnappschuss[2][i] = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ);
        schnappschuss[3][i] = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ);
    }
}

void Trainingslager_Spiel_Meldungen_Leeren()
{
    for (Trainingslager_Meldung& m : meldungen) m = {-1, 0, 0, 0, 0};
}

bool Trainingslager_Spiel_Gefahr() { return Trainingslager_Lauf_Gefahr(lauf); }

void Trainingslager_Spiel_Frame()
{
    if (Trainingslager_Spiel_Gefahr() && Screen_Rastport) {
        const int farbe = jetzt() % 1000 < 500 ? WEISS : WARNFARBE;
        // From x 500, or further left when the text would reach past the camp window's
        // right border (the window 28338 at 66 is 668 wide, its frame 14).
        FONT* f11 = Util_Get_Font(11);
        // The right edge is 66 + 668 - 14 = 720: a text 200 wide stays at 500, one 250 wide moves
        // left to 470.
        const int x = std::min(500, LAGER_FENSTER_RECHTS - Font_Text_Breite(f11, text(T_GEFAHR)));
        Gfx_Text_Schatten_Printf(Screen_Rastport, f11, "^c%05d%s", x, 454, farbe, text(T_GEFAHR));
    }
    meldungen_zeigen();
    if (jetzt() - letzter_tick >= static_cast<uint32_t>(LAGER_TICK_MS)) {
        // Counting restarts from now, so a long frame delays the next tick and missed ticks are
        // not made up.
        letzter_tick = jetzt();
        Trainingslager_Spiel_Tick();
    }
}

void Trainingslager_Spiel_Tick()
{
    Trainingslager_Ereignis ereignisse[LAGER_EREIGNISSE_PRO_TICK];
    int n = 0;
    // On false the events of this tick are not stored, since the camp ends here.
    if (!Trainingslager_Lauf_Tick(lauf, ereignisse, &n)) {
        Msg_Debug("Trainingslager: vorzeitig beendet nach %d Ticks", lauf.ticks);
        Msg_To_Manager(1, eigenes(), "%s", text(10));
        Trainingslager_Screen_Beenden();
        return;
    }
    for (int i = 0; i < n; ++i) meldung(ereignisse[i].spieler, ereignisse[i].art, ereignisse[i].wert);
}

void Trainingslager_Spiel_Abschluss()
{
    Msg_Debug("Trainingslager: Abschluss nach %d Ticks, Moral %d%% Erholung %d%%", lauf.ticks,
              Util_Percent(static_cast<float>(lauf.balken[LAGER_MORAL].position), 361.0f),
              Util_Percent(static_cast<float>(lauf.balken[LAGER_ERHOLUNG].position), 361.0f));
    Trainingslager_Lauf_Abschluss(lauf);
    // Sent after the final effects have been applied, so that they are in place before the client
    // reports back.
    if (Netzwerk_Ist_Client()) Internet_Client_Send_Data_Back();
}

int Trainingslager_Spiel_Kader(int* liste)
{
    // The caller's array needs room for the whole squad; a null pointer asks for the count alone.
    if (liste) std::copy(lauf.kader, lauf.kader + lauf.kader_anzahl, liste);
    return lauf.kader_anzahl;
}

int Trainingslager_Spiel_Schnappschuss_Wert(int zeile, int was)
{
    // A row or value out of range gives 0, which a caller cannot tell from a stored 0.
    if (zeile < 0 || zeile >= lauf.kader_anzahl || was < 0 || was > 3) return 0;
    return schnappschuss[was][zeile];
}

const Trainingslager_Meldung* Trainingslager_Spiel_Meldung(int slot)
{
    return slot >= 0 && slot < LAGER_MELDUNGEN ? &meldungen[slot] : nullptr;
}
