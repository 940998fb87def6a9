// The price negotiation of a purchase: a modal panel over the transfer market with the
// market player, the seller's demand, the manager's bid and a 30-second clock. The
// bid rises by the manager's steps; the demand falls in phases that the bid or the
// clock set off; they meet, or the time runs out.
#include "club/bank.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "gfx/font_printf.h"
#include "gfx/gesicht.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "menu/menu.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "net/net.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "screens/buero.h"
#include "screens/spieler_info.h"
#include "screens/spielerzeile.h"
#include "screens/transfer.h"

#include <algorithm>

namespace {

constexpr int WEISS = 65535;
constexpr int AN_FARBE = 0xFEAC;
constexpr int BLINK_FARBE = 64160;
constexpr int BALKEN_X = 507, BALKEN_Y = 277, BALKEN_BREITE = 228;
// A fall begins with this wait, and then the demand drops one step per FALL_SCHRITT_MS at the
// quickest. Both are measured in the draw handler, so a slow frame stretches them.
constexpr uint32_t FALL_WARTEN_MS = 1000;
constexpr uint32_t FALL_SCHRITT_MS = 100;
// Bid steps must lie more than this apart. It sets the pace of a held bid button.
constexpr uint32_t GEBOT_MS = 150;

// Positions in the TEXT_TRANSFER_SCREEN table, so the values are tied to the order of the texts
// there. text() looks them up.
enum {
    T_JA = 25,
    T_EIGENER_ERLOES = 30,  // a format with the own player's name
    T_KAUFPREIS = 31,       // a format with the market player's name
    T_SALDO = 33,
    T_TITEL = 43,
    T_ZEIT = 44,
    T_GEBOT = 45,
    T_FORDERUNG = 46,
    T_ZU_WENIG_GELD = 47,
    T_START = 48,
    T_BEENDEN = 49,
    T_GELD_REICHT_NICHT = 50,
    T_EINIG = 51,
    T_KONTO_DANACH = 53,
    T_ABSCHLIESSEN = 55,
    T_ABBRECHEN = 56,
    T_SEKUNDEN = 57,
    T_MARKTWERT = 58,
    T_VERTRAG = 59,
    T_ABGELAUFEN = 60,
};
constexpr int SUCHE_NEIN = 26;  // SPIELER_SUCHE_SCREEN: "no" of the questions
constexpr int PAVO_KARTE = 1;
constexpr int PAVO_START = 5;

// The one negotiation record. It outlives the panel: closing only sets eigener to -1, and the rest
// stays until the next opening resets it.
Transfer_Verhandlung v;
// The state a pause interrupted: a fall goes on where it stood.
int zustand_vor_pause = VERHANDLUNG_LAEUFT;

// Background, panel and six buttons, then a blank entry at the end. The list functions get no
// count, so the blank must stay last. Icons point into the two text arrays below, which therefore
// have to live as long as the panel does.
Screen_Icon panel[9];
Icon_Text_Eintrag panel_texte[4];
Icon_Text_Eintrag knopf_texte[3];
bool gebaut = false;

const char* text(int n) { return Screen_Text(TEXT_TRANSFER_SCREEN, n); }
using buero::eigenes;
const char* geld(int betrag) { return Bank_Geld_Zu_Text(static_cast<float>(betrag), eigenes(), -1); }
const char* vollname(int p)
{
    return Buero_Spieler_Gueltig(p) ? Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, p, nullptr, READ)) : "";
}

// Only for numbers that bauen() has put in the list, and only after it ran: the search result is
// dereferenced at once.
Screen_Icon& icon(int nummer) { return *Menue_Icon_In_Liste_Suchen(panel, nummer); }

// Fills the static icon list on the first opening and returns at once on later ones. Whatever
// changes from one negotiation to the next (labels, hidden buttons) must therefore be set again in
// Transfer_Screen_Verhandlung_Oeffnen().
void bauen()
{
    if (gebaut) return;
    gebaut = true;
    constexpr uint32_t KNOPF = ICON_FLAG_STANDARD | ICON_FLAG_MODAL;
    panel[0] = Menue_Icon_Neu(VERHANDLUNG_HINTERGRUND, -1, KNOPF | ICON_FLAG_ABGEDUNKELT, 0, 0, 0, 5);
    panel[0].breite = 800;
    panel[0].hoehe = 600;
    panel[1] = Menue_Icon_Neu(VERHANDLUNG_PANEL, 28037, KNOPF | ICON_FLAG_TEXTE, ICON_TRANSPARENT, 32, 69, 6);
    panel[1].draw_handler = Transfer_Screen_Verhandlung_Zeichnen;
    panel[1].extra = &panel_texte[0];
    static constexpr int ORT[4][3] = {{T_TITEL, 0, 26}, {T_FORDERUNG, -135, 98}, {T_GEBOT, 167, 98}, {T_ZEIT, 167, 202}};
    for (int k = 0; k < 4; ++k) {
        Icon_Text_Eintrag& e = panel_texte[k];
        e = Icon_Text_Eintrag{};
        e.font = 11;
        e.flags = ICON_TEXT_ZENTRIERT_X;
        e.x = static_cast<int16_t>(ORT[k][1]);
        e.y = static_cast<int16_t>(ORT[k][2]);
        // The text number is parked in reserve; each opening reads it back to look up the caption.
        e.reserve = ORT[k][0];
        e.naechster = k < 3 ? &panel_texte[k + 1] : nullptr;
    }
    struct Knopf {
        int nummer, bild, gedrueckt, x, y;
    };
    static constexpr Knopf KNOEPFE[6] = {{VERHANDLUNG_GEBOT_KLEIN, 28041, 28042, 528, 212},
                                         {VERHANDLUNG_GEBOT_GROSS, 28043, 28044, 571, 212},
                                         {VERHANDLUNG_START, 28050, 28049, 636, 212},
                                         {VERHANDLUNG_ENDE, 28045, 28046, 686, 463},
                                         {VERHANDLUNG_VERBORGEN, 28036, 28035, 550, 360},
                                         {VERHANDLUNG_KARTE, 28048, 28047, 134, 209}};
    // Button k lands in panel[2 + k]. The repeat flag below addresses the two bid buttons as
    // panel[2] and panel[3], so they must stay first in KNOEPFE.
    for (int k = 0; k < 6; ++k) {
        const Knopf& d = KNOEPFE[k];
        Screen_Icon& i = panel[2 + k];
        i = Menue_Icon_Neu(d.nummer, d.bild, KNOPF, ICON_TRANSPARENT | ICON_GEDRUECKT_BILD, d.x, d.y, 7);
        i.bild_gedrueckt = d.gedrueckt;
        i.event_handler = Transfer_Screen_Verhandlung_Knopf;
    }
    // Holding a bid button raises the bid again and again.
    panel[2].status |= ICON_WIEDERHOLEN;
    panel[3].status |= ICON_WIEDERHOLEN;
    for (int k = 0; k < 3; ++k) {
        Icon_Text_Eintrag& e = knopf_texte[k];
        e = Icon_Text_Eintrag{};
        e.font = 9;
        e.flags = ICON_TEXT_ZENTRIERT_X;
        e.farbe_an = AN_FARBE;
        e.y = 19;
    }
    icon(VERHANDLUNG_START).flags |= ICON_FLAG_TEXTE;
    icon(VERHANDLUNG_START).extra = &knopf_texte[0];
    icon(VERHANDLUNG_ENDE).flags |= ICON_FLAG_TEXTE;
    icon(VERHANDLUNG_ENDE).extra = &knopf_texte[1];
    icon(VERHANDLUNG_VERBORGEN).flags |= ICON_FLAG_TEXTE;
    icon(VERHANDLUNG_VERBORGEN).extra = &knopf_texte[2];
    panel[8] = Screen_Icon{};
}

void zeigen(int nummer, bool ja)
{
    Screen_Icon& i = icon(nummer);
    i.status = ja ? i.status & ~ICON_VERSTECKT : i.status | ICON_VERSTECKT;
}

// Closes the panel without booking anything. Clearing eigener ends the offer of the own player,
// whose proceeds would otherwise count as available money.
void panel_entfernen()
{
    Menue_Screen_Icon_Liste_Loeschen(panel);
    v.eigener = -1;
}

// Milliseconds on the negotiation clock; meaningful only once Starten has set startzeit. The
// unsigned subtraction stays right when the millisecond counter wraps.
int elapsed() { return static_cast<int>(Os_Millis() - v.startzeit); }

// Keeps whether a fall was under way, so that fortsetzen() can return to it. The caller must also
// store elapsed() in dialog_vergangen or karte_vergangen, since startzeit is left alone here and
// the clock value would be lost.
void pausieren()
{
    zustand_vor_pause = v.zustand == VERHANDLUNG_FORDERUNG_FAELLT ? VERHANDLUNG_FORDERUNG_FAELLT : VERHANDLUNG_LAEUFT;
    v.zustand = VERHANDLUNG_PAUSE;
}

// Resumes after a pause that began `vergangen` ms into the negotiation: the clock and a
// begun fall's wait go on from where they stood.
void fortsetzen(int vergangen)
{
    const uint32_t jetzt = Os_Millis();
    // The pause's length has to be worked out before startzeit is overwritten. Started at 1000,
    // paused at 5000 ms on the clock and resumed at 9000: the pause is 9000 - 6000 = 3000,
    // startzeit becomes 4000, and elapsed() gives 5000 again.
    const uint32_t pause = jetzt - (v.startzeit + static_cast<uint32_t>(vergangen));
    v.startzeit = jetzt - static_cast<uint32_t>(vergangen);
    if (v.fall_aktiv) {
        v.fall_start += pause;
        v.letzter_fallschritt += pause;
    }
    v.zustand = zustand_vor_pause;
}

// Closes the deal at the bid, whichever side moved last. Nothing is booked yet: the finish button
// gets its closing label, and pressing it carries out the exchange because einig is set.
void einigung()
{
    v.forderung = v.gebot;
    v.zustand = VERHANDLUNG_BEENDET;
    v.einig = 1;
    knopf_texte[1].text = text(T_ABSCHLIESSEN);
    zeigen(VERHANDLUNG_GEBOT_KLEIN, false);
    zeigen(VERHANDLUNG_GEBOT_GROSS, false);
    Msg_Debug("Verhandlung: Einigung bei %d fuer Spieler %d", v.gebot, v.markt_spieler);
}

void abgelaufen()
{
    v.zustand = VERHANDLUNG_BEENDET;
    v.einig = 0;
    zeigen(VERHANDLUNG_GEBOT_KLEIN, false);
    zeigen(VERHANDLUNG_GEBOT_GROSS, false);
    knopf_texte[1].text = text(T_BEENDEN);
    Msg_Debug("Verhandlung: Zeit abgelaufen bei Gebot %d, Forderung %d", v.gebot, v.forderung);
}

void uhr()
{
    // Whole seconds, cut off: with 900 ms left the panel shows 0, and the negotiation ends only
    // when nothing remains.
    const int rest = v.gesamtzeit - elapsed();
    Spielerzeile_Text(11, 660, 270, "^c%05d%d %s", WEISS, rest / 1000, text(T_SEKUNDEN));
    if (rest <= 0) abgelaufen();
}

// Decides whether the demand starts to fall. The thresholds are used from both ends: the bid
// climbs from the lowest index while the demand's target descends from the highest. With five
// phases, a bid reaching schwellen[0] sets off a fall to schwellen[4], then schwellen[1] one to
// schwellen[3]. Once the indices have crossed, no further fall begins. With zero phases the demand
// does not move at all.
void phasen()
{
    // Only a running negotiation sets off a phase; one that just ended stays ended.
    if (v.zustand != VERHANDLUNG_LAEUFT) return;
    if (v.naechste_gebotsphase > v.naechstes_forderungsziel || v.phasen <= 0) return;
    if (v.forderung <= v.gebot) {
        einigung();
        return;
    }
    const int b = std::clamp(v.naechste_gebotsphase, 0, VERHANDLUNG_PHASEN - 1);
    if (v.gebot >= v.schwellen[b]) {
        // A single phase has threshold and target in the same entry. After its fall the target
        // index drops to -1, below the bid's index, so it cannot be set off twice.
        if (v.phasen == 1) {
            v.naechste_gebotsphase = v.naechstes_forderungsziel = 0;
            v.zustand = VERHANDLUNG_FORDERUNG_FAELLT;
            return;
        }
        if (v.naechste_gebotsphase < v.naechstes_forderungsziel) {
            ++v.naechste_gebotsphase;
            v.zustand = VERHANDLUNG_FORDERUNG_FAELLT;
            return;
        }
    }
    // Deadlines move the demand even when the bid stands still. They leave the bid's index alone
    // but use up a target like any other fall. One that passes during a fall is not lost: it is
    // still due when the state returns to running.
    if (v.fristen_anzahl <= 0 || v.frist_index >= v.fristen_anzahl || v.frist_index < 0) return;
    if (elapsed() < v.fristen[v.frist_index]) return;
    v.zustand = VERHANDLUNG_FORDERUNG_FAELLT;
    ++v.frist_index;
}

// One step of the demand's fall toward the threshold; true when the fall ended.
bool forderung_senken(int ziel)
{
    const uint32_t jetzt = Os_Millis();
    if (!v.fall_aktiv) {
        v.fall_start = jetzt;
        v.fall_aktiv = 1;
    }
    // Until the wait is over the demand stands still, though the state is already the falling one
    // and the figure blinks.
    if (jetzt - v.fall_start < FALL_WARTEN_MS) return false;
    if (jetzt - v.letzter_fallschritt < FALL_SCHRITT_MS) return false;
    v.letzter_fallschritt = jetzt;
    // Big steps while the target is far off, small ones near it. From 1250000 to a target of
    // 1030000: 1150000, 1050000, 1040000, 1030000.
    v.forderung -= v.forderung - ziel >= 100000 ? 100000 : 10000;
    // A gap of less than 10000 counts as agreement, at the bid. With the demand at 1040000 and a
    // bid of 1035000 the deal closes at 1035000. This comes before the target test because the bid
    // may already lie above the target.
    if (v.forderung - 10000 < v.gebot) {
        einigung();
        v.fall_aktiv = 0;
        return true;
    }
    if (v.forderung <= ziel) {
        // A small step can go past the target, so the demand is set back onto it. Then the next
        // lower threshold becomes the target and phasen() may set off another fall.
        v.forderung = ziel;
        --v.naechstes_forderungsziel;
        v.fall_aktiv = 0;
        v.zustand = VERHANDLUNG_LAEUFT;
        return true;
    }
    return false;
}

// Two fills grow toward each other: from the left the share the demand has given up, from the
// right the share the bid has climbed. Both are percentages of the span from market value to
// opening demand, so they meet when bid and demand do.
void balken()
{
    const int mw = Spieler_Get_Marktwert(v.markt_spieler);
    Spielerzeile_Bild(28038, BALKEN_X, BALKEN_Y);
    const int spanne = Global_Get_Spieler_Forderung(v.markt_spieler) - mw;
    // Without a span between value and demand there is nothing to show on the bar.
    if (v.zustand == VERHANDLUNG_BEREIT || v.gebot < mw || spanne <= 0) return;
    const int e = std::clamp(Util_Percent(static_cast<float>(v.gebot - mw), static_cast<float>(spanne)), 0, 100);
    const int f = std::clamp(
        Util_Percent(static_cast<float>(Global_Get_Spieler_Forderung(v.markt_spieler) - v.forderung),
                     static_cast<float>(spanne)),
        0, 100);
    // Value 1000000, opening demand 1400000, bid 1100000, demand now 1300000: e and f are both 25.
    // The left part is 228 - 171 = 57 wide, and the right part starts at 228 - 57 = 171.
    Spielerzeile_Bild_Teil(28039, 0, 0, BALKEN_BREITE - (100 - f) * BALKEN_BREITE / 100, -1, BALKEN_X, BALKEN_Y);
    const int links = BALKEN_BREITE - e * BALKEN_BREITE / 100;
    Spielerzeile_Bild_Teil(28040, links, 0, -1, -1, BALKEN_X + links, BALKEN_Y);
}

// Gives up a running negotiation: no exchange takes place, and the negotiation taken off the
// club's count at the start is not given back.
void frage_ja(int*, int*)
{
    Msg_Debug("Verhandlung: abgebrochen, Spieler %d", v.markt_spieler);
    panel_entfernen();
}
void frage_nein(int*, int*) { Transfer_Screen_Verhandlung_Fortsetzen(); }

} // namespace

const Transfer_Verhandlung& Transfer_Screen_Verhandlung() { return v; }

void Transfer_Screen_Verhandlung_Oeffnen(int eigener)
{
    const int markt = Transfer_Screen_Ausgewaehlt();
    if (!Buero_Spieler_Gueltig(eigener) || !Buero_Spieler_Gueltig(markt) || eigenes() < 0) return;
    bauen();
    // Set before the money test, because the available money includes the proceeds of the own
    // player on offer. A refusal has to take it back.
    v.eigener = eigener;
    v.markt_spieler = markt;
    panel[1].wert1 = eigener;
    panel[1].wert2 = markt;
    // The money must exceed the market value; an equal amount is refused. The subtraction is done
    // in 64 bits so it cannot overflow.
    if (static_cast<int64_t>(Transfer_Screen_Verfuegbares_Geld()) - Spieler_Get_Marktwert(markt) <= 0) {
        Msg_To_Manager(1, eigenes(), "%s", text(T_GELD_REICHT_NICHT));
        v.eigener = -1;
        return;
    }
    knopf_texte[0].text = text(T_START);
    // An earlier agreement leaves its closing label on this button, so it is put back on each
    // opening.
    knopf_texte[1].text = text(T_BEENDEN);
    knopf_texte[2].text = text(T_ZEIT);
    for (Icon_Text_Eintrag& e : panel_texte) e.text = text(e.reserve);
    icon(VERHANDLUNG_START).hilfe_text = Screen_Text(TEXT_ZUSATZTEXTE_PAVO, PAVO_START);
    icon(VERHANDLUNG_KARTE).hilfe_text = Screen_Text(TEXT_ZUSATZTEXTE_PAVO, PAVO_KARTE);
    // The bid buttons appear only when the clock starts.
    zeigen(VERHANDLUNG_GEBOT_KLEIN, false);
    zeigen(VERHANDLUNG_GEBOT_GROSS, false);
    zeigen(VERHANDLUNG_VERBORGEN, false);
    zeigen(VERHANDLUNG_START, true);
    zeigen(VERHANDLUNG_ENDE, true);
    Menue_Screen_Icon_Liste_Hinzufuegen(panel);
    // Right clicks are routed to the finish button, whose handler treats them as a cancel.
    Menue_Rechtsklick_Icon_Setzen(VERHANDLUNG_ENDE);

    // The record is reset as a whole so that no fall, deadline or bid time of the last negotiation
    // carries over; only the two players are kept.
    const int eigen = v.eigener, m = v.markt_spieler;
    v = Transfer_Verhandlung{};
    v.eigener = eigen;
    v.markt_spieler = m;
    // Needed before Vorbereiten, which draws the deadlines within this time.
    v.gesamtzeit = VERHANDLUNG_ZEIT_MS;
    v.frist_index = 0;
    v.karte_vergangen = -1;
    Transfer_Screen_Verhandlung_Vorbereiten();
    v.einig = 0;
    v.zustand = VERHANDLUNG_BEREIT;
    v.naechste_gebotsphase = 0;
    // Must follow Vorbereiten, which draws the number of phases. Five phases give target index 4;
    // one or none gives 0.
    v.naechstes_forderungsziel = v.phasen > 1 ? v.phasen - 1 : 0;
    zustand_vor_pause = VERHANDLUNG_LAEUFT;
    Gfx_Textcache_Leeren();
    Msg_Debug("Verhandlung: Spieler %d gegen Spieler %d, Gebot %d, Forderung %d, Phasen %d", m, eigen, v.gebot,
              v.forderung, v.phasen);
}

// Expects markt_spieler, eigener and gesamtzeit in the record. It sets the opening prices and
// draws the hidden course: thresholds for the bid, and deadlines for falls that come without one.
void Transfer_Screen_Verhandlung_Vorbereiten()
{
    const int wert = Global_Get_Spieler_Eroeffnungsgebot(v.markt_spieler);
    const int geld = Transfer_Screen_Verfuegbares_Geld();
    v.forderung = Global_Get_Spieler_Forderung(v.markt_spieler);
    // The opening bid is cut down to the money at hand.
    v.gebot = geld >= wert ? wert : geld;
    int n = Rnd(0, 12);
    // Keeps the count odd, or zero: 12 becomes 11, 4 becomes 3. The bid's and the demand's indices
    // thus meet on one middle threshold, and the twelve places are enough.
    if (n % 2 == 0 && n != 0) n = n - 1;
    v.phasen = n;
    for (int i = 0; i < n; ++i) {
        const int r = Rnd(wert, v.forderung);
        v.schwellen[i] = Global_Runde_Preis(r);
    }
    // phasen() and the fall rely on ascending order, and only the first n entries are filled.
    std::sort(v.schwellen, v.schwellen + n);
    const int m = Rnd(0, n);
    v.fristen_anzahl = m;
    for (int i = 0; i < m; ++i) {
        const int r = Rnd(2000, v.gesamtzeit - 2000);
        v.fristen[i] = r;
    }
    std::sort(v.fristen, v.fristen + m);
    // Pushes deadlines at least two seconds apart, each measured from the already moved one before
    // it: 5000, 5500, 6000 become 5000, 7000, 9000. The order stays ascending, as phasen() looks
    // at one deadline at a time. One pushed beyond the total time has no effect, because the clock
    // runs out first.
    for (int i = 1; i < m; ++i)
        if (v.fristen[i] - v.fristen[i - 1] < 2000) v.fristen[i] = v.fristen[i - 1] + 2000;
    Msg_Debug("Anzahl Fasen %d", n);
    for (int i = 0; i < n; ++i) Msg_Debug("Anzahl Fasen %d", v.schwellen[i]);
    Msg_Debug("C.Zeit %d", m);
    for (int i = 0; i < m; ++i) Msg_Debug("Z %d", v.fristen[i]);
}

void Transfer_Screen_Verhandlung_Starten()
{
    // Works only from the ready state, so a second click cannot take another negotiation off the
    // club's count.
    if (v.zustand != VERHANDLUNG_BEREIT || eigenes() < 0) return;
    v.zustand = VERHANDLUNG_LAEUFT;
    // The negotiation counts once it starts, whatever its end.
    Team_Wert(TEAM_FREIE_TAUSCHE, eigenes(), Team_Wert(TEAM_FREIE_TAUSCHE, eigenes(), 0, READ) - 1, WRITE);
    if (Netzwerk_Ist_Client()) Team_Internet_Client_Send_T_Own();
    zeigen(VERHANDLUNG_GEBOT_KLEIN, true);
    zeigen(VERHANDLUNG_GEBOT_GROSS, true);
    zeigen(VERHANDLUNG_START, false);
    v.startzeit = Os_Millis();
    Msg_Debug("Verhandlung: gestartet, Verhandlungen %d", Team_Wert(TEAM_FREIE_TAUSCHE, eigenes(), 0, READ));
}

void Transfer_Screen_Gebot_Erhoehen(int schritt)
{
    Gfx_Textcache_Leeren();
    if (v.zustand == VERHANDLUNG_BEREIT || v.zustand == VERHANDLUNG_BEENDET || v.zustand == VERHANDLUNG_PAUSE) return;
    const uint32_t jetzt = Os_Millis();
    if (jetzt - v.letzter_gebotsschritt <= GEBOT_MS) return;
    v.letzter_gebotsschritt = jetzt;
    const int geld = Transfer_Screen_Verfuegbares_Geld();
    // A bid may go neither above the demand nor above the club's money.
    const int deckel = std::min(geld, v.forderung);
    const int64_t neu = static_cast<int64_t>(v.gebot) + schritt;
    // Overshooting pays the demand, not the higher sum. Bid 1190000, step 100000, demand 1250000:
    // with 1300000 at hand the deal closes at 1250000. With only 1230000 the step is refused and
    // the bid stays at 1190000, though a step of 10000 would still pass.
    if (neu >= v.forderung && v.forderung <= geld) {
        v.gebot = v.forderung;
        einigung();
    } else if (neu <= deckel) {
        v.gebot = static_cast<int>(neu);
    } else if (v.gebot < v.forderung) {
        // A deal at the demand would be more than the club can pay: the step is refused.
        // The clock stands while the message covers the panel, as under the cancel
        // question: the negotiation ends on the time it shows, never behind a dialog.
        if (v.zustand != VERHANDLUNG_PAUSE) pausieren();
        v.dialog_vergangen = elapsed();
        Msg_To_Manager(1, eigenes(), "%s", text(T_ZU_WENIG_GELD));
    }
}

// The finish button. During a negotiation it pauses and asks first; before the start or after the
// end it closes at once, booking the exchange if there was an agreement. Leaving before the start
// costs no negotiation.
void Transfer_Screen_Verhandlung_Beenden()
{
    if (v.zustand == VERHANDLUNG_LAEUFT || v.zustand == VERHANDLUNG_FORDERUNG_FAELLT ||
        v.zustand == VERHANDLUNG_PAUSE) {
        // Pausing twice would overwrite the remembered state with the running one and forget a
        // fall.
        if (v.zustand != VERHANDLUNG_PAUSE) pausieren();
        v.dialog_vergangen = elapsed();
        const char* t = Msg_Format("^c%05d%s", WEISS, text(T_ABBRECHEN));
        Menue_Meldung_Anzeigen(2, eigenes(), t, text(T_JA), Screen_Text(TEXT_SPIELER_SUCHE_SCREEN, SUCHE_NEIN), frage_ja,
                               frage_nein, 0, nullptr, 0, nullptr);
        return;
    }
    v.karte_vergangen = -1;
    const int eigener = v.eigener;
    // Must come before panel_entfernen(), which clears the own player from the record.
    if (v.einig) Transfer_Screen_Tausch_Ausfuehren(eigener);
    panel_entfernen();
}

void Transfer_Screen_Verhandlung_Fortsetzen()
{
    // Both the "no" answer and the draw handler come here once the question is gone. The first
    // resets the value to -1, so the second does nothing.
    if (v.dialog_vergangen < 0) return;
    fortsetzen(v.dialog_vergangen);
    v.dialog_vergangen = -1;
}

void Transfer_Screen_Verhandlung_Knopf(Screen_Icon* i, int event)
{
    if (!i) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        // The panel's cancel: a right click anywhere asks like the finish button, unless
        // the card or a question lies over the panel.
        if (i->nummer == VERHANDLUNG_ENDE && !Menue_Screen_Icon_Ist_Vorhanden(KARTE) &&
            !Menue_Screen_Icon_Ist_Vorhanden(712))
            Transfer_Screen_Verhandlung_Beenden();
        return;
    }
    if (!(event & MENUE_EVENT_KLICK)) return;
    switch (i->nummer) {
    case VERHANDLUNG_GEBOT_KLEIN: Transfer_Screen_Gebot_Erhoehen(10000); break;
    case VERHANDLUNG_GEBOT_GROSS: Transfer_Screen_Gebot_Erhoehen(100000); break;
    case VERHANDLUNG_START: Transfer_Screen_Verhandlung_Starten(); break;
    case VERHANDLUNG_ENDE: Transfer_Screen_Verhandlung_Beenden(); break;
    case VERHANDLUNG_KARTE:
        // The card stops the clock only if it is running. Before the start and after the end there
        // is nothing to resume, and -1 keeps the draw handler from setting the state back to
        // running.
        if (v.zustand == VERHANDLUNG_LAEUFT || v.zustand == VERHANDLUNG_FORDERUNG_FAELLT) {
            pausieren();
            v.karte_vergangen = elapsed();
        } else {
            v.karte_vergangen = -1;
        }
        Spieler_Info_Screen_Oeffnen(v.markt_spieler, eigenes(), KARTE_MODUS_FEST);
        break;
    default: break;
    }
}

// Drawing also drives the negotiation: time-out, phases and falls are checked only here, once per
// call. Pauses are ended first, then the account preview is drawn, then the clock moves on.
void Transfer_Screen_Verhandlung_Zeichnen(Screen_Icon*, int x, int y, int)
{
    if (!Buero_Spieler_Gueltig(v.markt_spieler)) return;
    if (!Menue_Screen_Icon_Ist_Vorhanden(KARTE) && v.karte_vergangen != -1) {
        fortsetzen(v.karte_vergangen);
        v.karte_vergangen = -1;
    }
    // A message over the panel has been closed.
    if (v.dialog_vergangen >= 0 && !Menue_Screen_Icon_Ist_Vorhanden(712)) Transfer_Screen_Verhandlung_Fortsetzen();
    if (v.zustand == VERHANDLUNG_BEENDET) {
        icon(VERHANDLUNG_ENDE).status &= ~ICON_DEAKTIVIERT;
        Spielerzeile_Text(11, x + 472, y + 251, "^c%05d%s", WEISS, text(v.einig ? T_EINIG : T_ABGELAUFEN));
    }
    const int p = v.markt_spieler;
    if (Screen_Rastport) Gesicht_Zeichnen(p, eigenes(), Screen_Rastport, 55, 135, 85, 100);
    const int farbe = Spielerzeile_Typ_Farbe(p);
    Spielerzeile_Text(11, x, y + 190, "^c%05d^tz0045%s", farbe, Spielerzeile_Typ_Kurzname(p));
    Spielerzeile_Text(11, x + 70, y + 190, "^c%05d%s", WEISS, vollname(p));
    Global_Zeichne_Spieler_Sterne(p, 0, x + 27, y + 202, 0, 1);
    Spielerzeile_Text(11, x + 130, y + 213, "^c%05d%s %d", WEISS, text(T_VERTRAG),
                      Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ));
    Spielerzeile_Text(11, x + 25, y + 242, "^c%05d%s %s", WEISS, text(T_MARKTWERT), geld(Spieler_Get_Marktwert(p)));
    Spielerzeile_Text(11, x + 537, y + 124, "^c%05d^tz0001%s", WEISS, geld(v.gebot));

    // What the deal does to the account, with the formats the code owns and the screen
    // texts checked before they take a name or an amount.
    const int erloes = Transfer_Screen_Verkaufserloes(v.eigener);
    // What the exchange adds to or takes from the account: the own player's proceeds less the
    // current bid, so the preview changes with each bid step.
    const int r = erloes - v.gebot;
    if (Screen_Rastport) {
        FONT* f = Util_Get_Font(11);
        Gfx_Text_Schatten_Printf(Screen_Rastport, f, "^c%05d%s %s", x + 50, y + 416, WEISS, text(T_KONTO_DANACH),
                                 geld(r + Bank_Get_Kontostand(eigenes(), 0, -1)));
        const char* a = Gfx_Text_Drucken(Screen_Texte[TEXT_TRANSFER_SCREEN], T_EIGENER_ERLOES, "s", vollname(v.eigener));
        Gfx_Text_Schatten_Printf(Screen_Rastport, f, "^c%05d%s ^c%05d^tr0700+ %s", x + 10, y + 341, WEISS, a, WEISS,
                                 geld(erloes));
        const char* b = Gfx_Text_Drucken(Screen_Texte[TEXT_TRANSFER_SCREEN], T_KAUFPREIS, "s", vollname(p));
        Gfx_Text_Schatten_Printf(Screen_Rastport, f, "^c%05d%s ^c%05d^tr0700- %s", x + 10, y + 358, WEISS, b, WEISS,
                                 geld(v.gebot));
        const char* c = text(T_SALDO);
        if (r >= 0)
            Gfx_Text_Schatten_Printf(Screen_Rastport, f, "^c%05d%s^c%05d^tr0700+ %s", x + 10, y + 375, WEISS, c, 20051,
                                     geld(r));
        else
            Gfx_Text_Schatten_Printf(Screen_Rastport, f, "^c%05d%s^c%05d^tr0700 %s", x + 10, y + 375, WEISS, c, 50055,
                                     geld(r));
    }
    // Leaving here is what makes the pause hold: elapsed() keeps growing meanwhile, but uhr() does
    // not run and cannot end the negotiation.
    if (v.zustand == VERHANDLUNG_PAUSE) {
        Msg_Debug("Pauze");
        return;
    }
    balken();
    if (v.zustand == VERHANDLUNG_LAEUFT || v.zustand == VERHANDLUNG_FORDERUNG_FAELLT) {
        // The clock comes first: if time runs out in this frame, the state is ended and neither a
        // phase nor a fall step can still bring about a deal.
        uhr();
        phasen();
    }
    if (v.zustand == VERHANDLUNG_FORDERUNG_FAELLT) {
        if (v.phasen <= 1) v.naechstes_forderungsziel = 0;
        const int ziel = v.schwellen[std::clamp(v.naechstes_forderungsziel, 0, VERHANDLUNG_PHASEN - 1)];
        forderung_senken(ziel);
    }
    int farbe_forderung = farbe;
    if (v.zustand == VERHANDLUNG_FORDERUNG_FAELLT) {
        // Three colours of 200 ms each while the demand falls. t is taken before the restart, so
        // the frame that restarts the cycle is still drawn white.
        const uint32_t t = Os_Millis() - v.blink_start;
        if (t >= 600) v.blink_start = Os_Millis();
        farbe_forderung = t < 200 ? BLINK_FARBE : t < 400 ? farbe : WEISS;
    }
    Spielerzeile_Text(11, x + 138, y + 124, "^c%05d%s", farbe_forderung, geld(v.forderung));
}
