/*
 * Works through two parallel queues, players to take off and players to bring on, where the same
 * place in both pairs one substitution and -1 marks an empty place. Spielfeld_Wechsel_Anfordern
 * fills a pair for a side with auto_wechsel set; Spielfeld_Auswechseln later runs each place
 * through ausfuehren, which updates status, counters, zones, keeper role and statistics. Outside a
 * kick-off the players walk and raise wechsel_laeuft, which Spielfeld_Spiel_Fortsetzen reads to
 * choose the next phase.
 */
#include "match/spielfeld_wechsel.h"

#include "match/ki_offizielle.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_ereignis.h"
#include "platform/netzmodus.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "season/season.h"
#include "season/spiele.h"

#include <cstdlib>

namespace {

constexpr int WETTBEWERB_ZAEHLER_EINSAETZE = 4;

bool eintrag(int e) { return e >= 0 && e < SPIELFELD_SPIELER; }

// Empties the place in the live queue and in the pending command together; otherwise a network
// game's queries, which read the command, would still report the player as queued.
void leeren(int8_t* schlange, int8_t* kopie, int platz)
{
    schlange[platz] = -1;
    kopie[platz] = -1;
}

// Searches both sides' places in one pass, as entry numbers are unique across the sides. Passing
// -1 would find the first empty place.
int platz_in(const int8_t* schlange, int e)
{
    for (int q = 0; q < 2 * SPIELFELD_WECHSEL_PLAETZE; ++q)
        if (schlange[q] == e) return q;
    return -1;
}

// Another keeper of the side who is on the pitch and not waiting to go off.
bool anderer_torwart_bleibt(const Spielfeld_Daten* d, int b, int ausser)
{
    for (int k = b * SPIELFELD_SEITE; k < (b + 1) * SPIELFELD_SEITE; ++k) {
        if (k == ausser || !d->objekt[k].torwart || d->spieler[k].status != SF_STATUS_FELD) continue;
        if (platz_in(d->auswechseln, k) < 0) return true;
    }
    return false;
}

// Unlike anderer_torwart_bleibt this also accepts a keeper on the bench and ignores the queues.
bool torwart_da(const Spielfeld_Daten* d, int b)
{
    for (int k = b * SPIELFELD_SEITE; k < (b + 1) * SPIELFELD_SEITE; ++k) {
        const int32_t s = d->spieler[k].status;
        if (d->objekt[k].torwart && (s == SF_STATUS_FELD || s == SF_STATUS_BANK)) return true;
    }
    return false;
}

void zum_wechselpunkt(Spielfeld_Daten* d, int e, float x, float y, int wiederholungen)
{
    SetZSA(d, e, x, y, 0.0f, 600.0f, ANIM_SPRINT, 0, -1.0f, 0, -1, 1, wiederholungen, 0, 1);
}

void laufbahn_einwechslung(const Spielfeld_Daten* d, int e)
{
    // Starting from the no-change record means that only the fields set here are booked.
    Statistik_Spieler a = Statistik_Keine_Aenderung();
    a.einsaetze = 1;
    if (Wettbewerb_Ist_International(d->wettbewerb)) a.einsaetze_international = 1;
    a.noten[0] = STATISTIK_NOTE_EINGEWECHSELT;
    Statistik_Spieler_Eintragen(d->spieler[e].spieler, &a, 1);
    Spiele_Set_Wettbewerb_Ereignis(d->wettbewerb, d->spieler[e].spieler, WETTBEWERB_ZAEHLER_EINSAETZE, -1);
}

void laufbahn_auswechslung(const Spielfeld_Daten* d, int e)
{
    Statistik_Spieler a = Statistik_Keine_Aenderung();
    a.noten[0] = STATISTIK_NOTE_AUSGEWECHSELT;
    Statistik_Spieler_Eintragen(d->spieler[e].spieler, &a, 1);
}

void ausfuehren(Spielfeld_Daten* d, int b, int i)
{
    const int q = b * SPIELFELD_WECHSEL_PLAETZE + i;
    int rein = d->einwechseln[q];
    int raus = d->auswechseln[q];
    // Stale entries: a substitute already on, a player no longer on the pitch.
    if (eintrag(rein) && (d->spieler[rein].status & SF_STATUS_FELD)) {
        rein = -1;
        leeren(d->einwechseln, d->befehl_neu.einwechseln, q);
    }
    if (eintrag(raus) &&
        (!(d->spieler[raus].status & SF_STATUS_FELD) || (d->spieler[raus].status & SF_STATUS_AUSGEWECHSELT))) {
        raus = -1;
        leeren(d->auswechseln, d->befehl_neu.auswechseln, q);
    }
    if (rein == -1 && raus == -1) return;
    if (rein < -1 || rein >= SPIELFELD_SPIELER || raus < -1 || raus >= SPIELFELD_SPIELER) {
        // A broken entry is skipped; the match goes on without waiting for anybody.
        Msg_Debug("raus:%d rein:%d %d", raus, rein, i);
        return;
    }

    // A player leaving alone with a card flag raises no substitution event. Reading raus is in
    // range here: with rein at -1, the checks above leave only a valid raus.
    if (rein >= 0 || !(d->spieler[raus].status & SF_STATUS_KARTEN))
        Spielfeld_Ereignis(d, SPIEL_EREIGNIS_WECHSEL, rein, raus);

    // Each place has its own meeting point on the touchline, so walkers do not share one: side 1,
    // place 2 gives 4600 + 900 + 200 = 5700.
    const float treff_x = static_cast<float>(4600 + 900 * b + 100 * i);
    // At a kick-off nobody walks: the changes take effect at once and wechsel_laeuft stays
    // untouched.
    const bool anstoss = d->phase == PHASE_ANSTOSS;
    if (rein >= 0) {
        Spielfeld_Spieler& e = d->spieler[rein];
        Spielfeld_Objekt& ob = d->objekt[rein];
        ++d->wechsel_zahl[b];
        ob.aktiv = 1;
        if (!anstoss) {
            ++d->wechsel_laeuft;
            zum_wechselpunkt(d, rein, treff_x, 0.0f, -1);
            ob.aktion = AKTION_EINLAUFEN;
            ob.entscheiden = 0;
        }
        e.status = SF_STATUS_FELD;
        leeren(d->einwechseln, d->befehl_neu.einwechseln, q);
        // Bringing a player on uses up one substitution even when nobody leaves for him.
        --d->wechsel_frei[b];
        e.bankplatz = 0;
        if (Spiele_Get_Spiel(d->spiel, 1)) laufbahn_einwechslung(d, rein);
    }
    if (rein >= 0 && raus >= 0) {
        if (Spiele_Get_Spiel(d->spiel, 1)) laufbahn_auswechslung(d, raus);
        // The substitute inherits the running box and home points, and so the position, of the man
        // he replaces.
        for (int k = 0; k < 4; ++k) {
            d->spieler[rein].laufzone[k] = d->spieler[raus].laufzone[k];
            d->spieler[rein].aktionszone[k] = d->spieler[raus].aktionszone[k];
        }
    }
    // Must run before the take-off place is cleared below: a keeper who is leaving is still queued
    // and so does not count as staying. A substitute keeper thus keeps his role when replacing the
    // keeper, but loses it when another one stays on.
    if (rein >= 0 && d->objekt[rein].torwart && anderer_torwart_bleibt(d, b, rein)) d->objekt[rein].torwart = 0;
    if (raus < 0) return;

    Spielfeld_Spieler& e = d->spieler[raus];
    Spielfeld_Objekt& ob = d->objekt[raus];
    if ((e.status & SF_STATUS_FELD) && ob.aktiv) {
        if (!anstoss) {
            zum_wechselpunkt(d, raus, treff_x, 200.0f, (e.status & SF_STATUS_PLATZVERWEIS) ? 1 : -1);
            ++d->wechsel_laeuft;
            ob.aktion = AKTION_AUSLAUFEN;
            ob.entscheiden = 0;
            // With several players leaving, the last one processed keeps the camera.
            d->kamera_objekt = raus;
        } else {
            // The kick-off case puts him straight on his bench place. The substituted flag makes a
            // later queue entry for him stale.
            KI_Bank_Platz(d, raus, &ob, &ob.x, &ob.y);
            ob.aktiv = 0;
            ob.aktion = 0;
            if (!(e.status & SF_STATUS_BLEIBT_AUF_FELD)) e.status &= ~SF_STATUS_FELD;
            e.status |= SF_STATUS_AUSGEWECHSELT;
        }
    } else if (!ob.aktiv) {
        e.status = (e.status & (SF_STATUS_UNTERE_BITS | SF_STATUS_BANK | SF_STATUS_VERLETZT)) | SF_STATUS_BANK;
    }
    leeren(d->auswechseln, d->befehl_neu.auswechseln, q);
    // The role passes to the substitute only if torwart_da finds no keeper, so one still on the
    // bench prevents it.
    if (ob.torwart && !torwart_da(d, b) && rein >= 0) d->objekt[rein].torwart = 1;
}

} // namespace

void Spielfeld_Spiel_Fortsetzen(Spielfeld_Daten* d)
{
    if (!d) return;
    d->phase = d->wechsel_laeuft > 0 ? PHASE_WECHSEL : PHASE_SPIEL;
}

// The place is written even on failure, as -1, also when there is no match.
int Spielfeld_Auswechsel_Platz(const Spielfeld_Daten* d, int e, int* platz)
{
    const int q = d ? platz_in(d->auswechseln, e) : -1;
    if (platz) *platz = q;
    return q >= 0;
}

int Spielfeld_Einwechsel_Platz(const Spielfeld_Daten* d, int e, int* platz)
{
    const int q = d ? platz_in(d->einwechseln, e) : -1;
    if (platz) *platz = q;
    return q >= 0;
}

int Spielfeld_Ist_Auswechselspieler(const Spielfeld_Daten* d, int e)
{
    if (!d) return 0;
    return platz_in(Netzwerk_Ist_Netzspiel() ? d->befehl_neu.auswechseln : d->auswechseln, e) >= 0;
}

int Spielfeld_Ist_Einwechselspieler(const Spielfeld_Daten* d, int e)
{
    if (!d) return 0;
    return platz_in(Netzwerk_Ist_Netzspiel() ? d->befehl_neu.einwechseln : d->einwechseln, e) >= 0;
}

void Spielfeld_Auswechseln(Spielfeld_Daten* d)
{
    if (!d) return;
    d->wechsel_stand[0] = d->wechsel_stand[1] = 0;
    // Reset before the loop, since ausfuehren sets it for a player walking off.
    d->kamera_objekt = -1;
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < SPIELFELD_WECHSEL_PLAETZE; ++i) ausfuehren(d, b, i);
}

void Spielfeld_Wechsel_Anfordern(Spielfeld_Daten* d, int a, int aus)
{
    if (!d || a < 0 || a > 1 || !d->auto_wechsel[a] || d->ball_zustand != 0) return;
    // Open play qualifies only while no earlier substitutes are walking; the substitution and
    // injury phases qualify regardless.
    const bool offen = d->phase == PHASE_SPIEL && d->wechsel_laeuft <= 0;
    if (!offen && d->phase != PHASE_WECHSEL && d->phase != PHASE_VERLETZUNG) return;
    const int basis = a * SPIELFELD_WECHSEL_PLAETZE;
    // Queued bring-ons have not yet been deducted from wechsel_frei, so they are subtracted here:
    // 3 free with 2 queued leaves 1, with 3 queued the request ends.
    int frei = d->wechsel_frei[a];
    for (int i = 0; i < SPIELFELD_WECHSEL_PLAETZE; ++i)
        if (d->einwechseln[basis + i] != -1) --frei;
    if (frei <= 0) return;

    // The strongest bench player for each line, by the sum of his skills.
    int wahl[4] = {-1, -1, -1, -1};
    int bester[4] = {0, 0, 0, 0};
    for (int k = a * SPIELFELD_SEITE; k < (a + 1) * SPIELFELD_SEITE; ++k) {
        const Spielfeld_Spieler& e = d->spieler[k];
        if (e.status != SF_STATUS_BANK || d->objekt[k].torwart || d->objekt[k].aktion) continue;
        if (platz_in(d->einwechseln, k) >= 0) continue;
        int c = std::abs(e.aktionszone[0] + e.aktionszone[1]) / 2;
        if (d->seiten_getauscht) c = 10800 - c;
        const int linie = c < 3000 ? 1 : (c < 6000 ? 2 : 3);
        int wert = 0;
        for (int16_t f : e.faehigkeit) wert += f;
        // On equal sums the lower entry number wins; the first test lets even a sum of 0 be
        // chosen.
        if (wahl[linie] < 0 || wert > bester[linie]) {
            wahl[linie] = k;
            bester[linie] = wert;
        }
    }
    int linien[3] = {1, 2, 3};
    // Shuffling makes the line random among those with a candidate; aus has no influence on the
    // choice.
    SortMisch_Mische_Int(linien, 3);
    int ein = -1;
    for (int l : linien)
        if (wahl[l] >= 0) {
            ein = wahl[l];
            break;
        }
    if (ein < 0) return;

    int pos = 0;
    while (pos < SPIELFELD_WECHSEL_PLAETZE && d->auswechseln[basis + pos] != -1) {
        // If the player who committed the whistled foul is already queued to leave, his
        // replacement is removed, so he goes off without one.
        if (d->auswechseln[basis + pos] == d->pfiff_taeter) leeren(d->einwechseln, d->befehl_neu.einwechseln, basis + pos);
        ++pos;
    }
    if (!eintrag(aus) || pos >= SPIELFELD_WECHSEL_PLAETZE) {
        // Nothing is queued past the queue's end or for a player who is not in the match.
        Msg_Debug("aus:%d ein:%d", aus, ein);
        Msg_Debug("pos:%d", pos);
        return;
    }
    // Both go into the same place, which is what makes ausfuehren treat them as one exchange.
    d->auswechseln[basis + pos] = static_cast<int8_t>(aus);
    d->einwechseln[basis + pos] = static_cast<int8_t>(ein);
    d->wechsel_ki[a] = 0;
}
