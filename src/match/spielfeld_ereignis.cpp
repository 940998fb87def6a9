/*
 * Turns what happens in a match into flagged events and drives the cards and the display after a
 * goal. An event passes through Spielfeld_Ereignis, which completes its flags from the match
 * record, writes the pending ticker entry and, for the kinds that count, the stored match and the
 * scorer's statistics. The card decision runs on the whistle fields pfiff_* that must be filled
 * beforehand, and reports its verdict back through that same event path. The goal reaction runs
 * later, when the frame's tor_reaktion countdown reaches zero. Cards and reactions draw from the
 * match's random sequence, so the number and order of draws are part of the behaviour.
 */
#include "match/spielfeld_ereignis.h"

#include "club/spieler.h"
#include "match/ansicht_rueckrufe.h"
#include "match/netzspiel.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_auswertung.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_meldung.h"
#include "platform/netzmodus.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "season/season.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {


// The celebrations and the disappointment after a goal.
constexpr int ANIM_TRAUER = 66;
// These numbers index Spielfeld_Animationen in zeigen, so they must keep matching the order of
// that table.
constexpr int ANIM_TW_JUBEL = 103;
constexpr int ANIM_TW_TRAUER = 104;
constexpr int ANIM_JUBEL_FINGER = 105;
constexpr int ANIM_JUBEL_SAEGE = 106;
constexpr int ANIM_JUBEL_UEBERSCHLAG = 107;
constexpr int ANIM_BANK_JUBEL_TRAINER = 119;
constexpr int ANIM_BANK_JUBEL = 121;
constexpr int ANIM_AERGER_HUEFTE = 122;
constexpr int ANIM_AERGER_KNIE = 123;

bool eintrag_gueltig(int e) { return e >= 0 && e < SPIELFELD_SPIELER; }
// Callers pass -1 for an event without a player; the range check turns that into player -1 instead
// of reading before the array.
int spieler_von(const Spielfeld_Daten* d, int e) { return eintrag_gueltig(e) ? d->spieler[e].spieler : -1; }

// The last event for the ticker; an unconsumed goal is never overwritten.
void ticker_schreiben(Spielfeld_Daten* d, uint32_t f, int e, int e2)
{
    uint32_t alt = 0;
    std::memcpy(&alt, d->letztes_ereignis, 4);
    // Byte 11 is the pending mark. While it is 1 and the stored flags hold a goal, everything
    // newer is dropped, a second goal included.
    if (d->letztes_ereignis[11] == 1 && (alt & SPIEL_EREIGNIS_TOR)) return;
    d->ereignis_art = 1;
    const int16_t minute = d->minute, sekunde = d->sekunde, zweiter = static_cast<int16_t>(e2);
    // Layout of the 12 bytes: flags 0-3, minute 4-5, second 6-7, second entry 8-9, entry 10,
    // pending mark 11. The copies avoid unaligned access; entry -1 is stored as 255 and has to be
    // read back as signed.
    std::memcpy(d->letztes_ereignis, &f, 4);
    std::memcpy(d->letztes_ereignis + 4, &minute, 2);
    std::memcpy(d->letztes_ereignis + 6, &sekunde, 2);
    std::memcpy(d->letztes_ereignis + 8, &zweiter, 2);
    d->letztes_ereignis[10] = static_cast<uint8_t>(static_cast<int8_t>(e));
    d->letztes_ereignis[11] = 1;
}

// A sent-off player is marked in the match and, on the computer that owns the club
// data, loses his place in the starting line-up for good.
void platzverweis(Spielfeld_Daten* d, int e, int32_t w)
{
    if (!eintrag_gueltig(e)) return;
    Spielfeld_Spieler& s = d->spieler[e];
    // The status bit doubles as the guard against a repeat: once it is set, the club data below is
    // not touched again.
    if (s.status & w) return;
    s.status |= w;
    if (Netzwerk_Ist_Client() || s.spieler < 0) return;
    Spieler_Wert(SP_STATUS, s.spieler, static_cast<int>(SP_STATUS_STARTELF), CLR_FLAG);
    Spieler_Wert(SP_STATUS, s.spieler, w, OR_FLAG);
}

void im_spielstand_eintragen(Spielfeld_Daten* d, uint32_t f, int e, int e2)
{
    int minute = d->minute;
    if (const Spiele_Datensatz* sp = Spiele_Get_Spiel(d->spiel, 0)) {
        // The period index counts from 0 while halbzeit is 1 in the first period, hence the minus
        // one. An answer of -1 keeps the match's own minute.
        const int ende = Wettbewerb_Periode_Ende(sp->wettbewerb, minute, d->halbzeit - 1);
        if (ende != -1) minute = ende;
    }
    {
        // The store draws a red card's ban, and how often it draws hangs on whether this
        // copy knows the club's manager: not the match's draws.
        Spielfeld_Netz_Eigene_Ziehungen eigene;
        Spiele_Ereignis_Eintragen(d->spiel, f, minute, spieler_von(d, e), spieler_von(d, e2));
    }
    // The live results and table windows show the new score.
    if (f & SPIEL_EREIGNIS_TOR) Ansicht_Livefenster_Aktualisieren();
}

// An animation of the object at the given point, in its own rhythm, over its whole range.
void zeigen(Spielfeld_Daten* d, int o, float x, float y, float tempo, int animation, int wiederholungen)
{
    SetZSA(d, o, x, y, 0.0f, tempo, animation, 0, Spielfeld_Animationen[animation].ms_pro_phase, 0, -1, 1,
           wiederholungen, 0, 1);
}

// The sent-off player goes into his side's take-off queue: at his own place when he is
// already queued (the substitute paired with him is dropped), else at the first free one.
void zum_abgang_einreihen(Spielfeld_Daten* d, int s, int p)
{
    // Each side owns one block of the queue: with seven places, side 0 uses 0..6 and side 1 uses
    // 7..13.
    const int basis = s * SPIELFELD_WECHSEL_PLAETZE;
    for (int i = 0; i < SPIELFELD_WECHSEL_PLAETZE; ++i) {
        const int platz = basis + i;
        const int8_t belegt = d->auswechseln[platz];
        if (belegt != -1 && belegt != p) continue;
        if (belegt == p) {
            d->einwechseln[platz] = -1;
            d->befehl_neu.einwechseln[platz] = -1;
        }
        d->auswechseln[platz] = static_cast<int8_t>(p);
        // The pending orders are changed together with the queue, because a network match buffers
        // befehl_neu at the minute boundary and would otherwise carry the old pairing.
        d->befehl_neu.auswechseln[platz] = static_cast<int8_t>(p);
        return;
    }
    // Seven other players already wait to go off; he leaves with the next free place.
    Msg_Debug("Platzverweis: Auswechselschlange voll, Spieler %d nicht eingereiht", p);
}

} // namespace

// Returns 1 only for a goal with a valid entry; set pieces reach the ticker alone, and a shot that
// misses goes to the stored match without a ticker entry.
int Spielfeld_Ereignis(Spielfeld_Daten* d, uint32_t f, int e, int e2)
{
    if (!d) return 0;
    if (!(f & SPIEL_EREIGNIS_SCHUSS)) {
        if (e < SPIELFELD_SEITE)
            f |= SPIEL_EREIGNIS_HEIM;
        else
            f &= ~SPIEL_EREIGNIS_HEIM;
    } else {
        // A shot belongs to the side attacking the half the ball is in, not to the shooter's side.
        // With x = 9000 and ends not swapped, h = 1 and k = 0, so it counts for home; after the
        // swap k = 1 and it counts for away. A scorer from the other side makes it an own goal,
        // which has no second entry.
        const int h = d->objekt[OBJ_BALL].x > 5400.0f ? 1 : 0;
        const int k = (1 - h) ^ (d->seiten_getauscht ? 1 : 0);
        if (k == 0) {
            f |= SPIEL_EREIGNIS_HEIM;
            if ((f & SPIEL_EREIGNIS_TOR) && e >= SPIELFELD_SEITE) {
                f |= SPIEL_EREIGNIS_EIGENTOR;
                e2 = -1;
            }
        } else {
            f &= ~SPIEL_EREIGNIS_HEIM;
            if ((f & SPIEL_EREIGNIS_TOR) && e < SPIELFELD_SEITE) {
                f |= SPIEL_EREIGNIS_EIGENTOR;
                e2 = -1;
            }
        }
        if (d->standard_zaehler[0]) f |= SPIEL_EREIGNIS_ECKE;
        if (d->standard_zaehler[1]) f |= SPIEL_EREIGNIS_FREISTOSS;
        if (d->standard_laeuft) {
            f |= SPIEL_EREIGNIS_ELFMETER;
            e2 = -1;
        }
    }

    // Reduces the flags to the event's kind, leaving out details such as the side or the goal bit.
    // A foul bit beside another kind is dropped, so a booking sent as yellow plus foul is handled
    // as a yellow, while f keeps both bits for the record.
    uint32_t c = f & (SPIEL_EREIGNIS_SCHUSS | SPIEL_EREIGNIS_VERWARNUNG | SPIEL_EREIGNIS_KARTEN | SPIEL_EREIGNIS_HALBZEIT |
                      ~0xFFFFu);
    if ((c & SPIEL_EREIGNIS_FOUL) && c != SPIEL_EREIGNIS_FOUL) c &= ~SPIEL_EREIGNIS_FOUL;

    const bool tor = c == SPIEL_EREIGNIS_SCHUSS && (f & SPIEL_EREIGNIS_TOR);
    switch (c) {
    case SPIEL_EREIGNIS_SCHUSS:
        if (tor) {
            ticker_schreiben(d, f, e, e2);
            if (eintrag_gueltig(e)) {
                Spielfeld_Attribut_Merken(17, d, e);
                if (f & SPIEL_EREIGNIS_HOCH) Spielfeld_Attribut_Merken(7, d, e);
            }
            Ansicht_Livefenster_Aktualisieren();
        }
        break;
    case SPIEL_EREIGNIS_GELB:
    case SPIEL_EREIGNIS_FOUL:
    case SPIEL_EREIGNIS_VERLETZUNG:
    case SPIEL_EREIGNIS_WECHSEL:
        ticker_schreiben(d, f, e, e2);
        break;
    case SPIEL_EREIGNIS_GELBROT:
    case SPIEL_EREIGNIS_ROT:
        ticker_schreiben(d, f, e, e2);
        platzverweis(d, e, c == SPIEL_EREIGNIS_GELBROT ? SF_STATUS_GELBROT : SF_STATUS_ROT);
        break;
    case SPIEL_EREIGNIS_STANDARD:
        ticker_schreiben(d, f, e, e2);
        return 0;
    default:
        return 0;
    }
    im_spielstand_eintragen(d, f, e, e2);
    if (!tor || !eintrag_gueltig(e)) return 0;
    Statistik_Spieler aenderung = Statistik_Keine_Aenderung();
    aenderung.tore = 1;
    Statistik_Spieler_Eintragen(spieler_von(d, e), &aenderung, 1);
    return 1;
}

void Spielfeld_Statistik(Spielfeld_Daten* d, int e, int zaehler)
{
    // Either index out of range is logged and dropped, since the increment below would write
    // outside the counters.
    if (!d || zaehler < 0 || zaehler > 7) {
        Msg_Debug("Falsches Statistik-Element");
        return;
    }
    if (e < 0 || e >= SPIELFELD_SPIELER) {
        Msg_Debug("Falscher Statistik-Spieler");
        return;
    }
    ++d->statistik[e][zaehler];
}

void Spielfeld_Karte(Spielfeld_Daten* d)
{
    if (!d) return;
    const int p = d->pfiff_taeter;
    const int v = d->pfiff_opfer;
    const int strenge = d->schiri_karten;
    const bool chance = d->torchance != 0;
    bool karte = false;
    // Decides whether a card is considered at all. The draw includes both ends: a laengenfaktor of
    // 10 draws 0..11, so 3 of 12 fouls go on, and below 2 every foul does.
    if (eintrag_gueltig(p) && SortMisch_Zufall(0, static_cast<int>(std::trunc(d->laengenfaktor + 1.0f))) < 3) {
        const int s = p >= SPIELFELD_SEITE ? 1 : 0;
        Spielfeld_Spieler& t = d->spieler[p];
        const int vorher = t.karten;
        const bool torwart = d->objekt[p].torwart != 0;
        int urteil = -1;
        if (d->pfiff_schwalbe == 0) {
            bool rot = true;
            bool weiter = true;
            // Clearing weiter skips the draw that usually takes the red away, so a denied chance
            // makes red likelier. With strenge 4, x exceeds 4 for draws 9..14, and two thirds of
            // those keep the red; otherwise it survives one draw in 13.
            if (chance) {
                const int x = SortMisch_Zufall(0, 14) - strenge;
                if (x > 4 && SortMisch_Zufall(0, 2) != 0) weiter = false;
            }
            if (weiter && SortMisch_Zufall(0, 16 - strenge) != 0) rot = false;
            // A goalkeeper gets no straight red and falls through to the yellow decision, where a
            // denied chance guarantees at least a booking.
            if (rot && !torwart) urteil = 2;
        }
        if (urteil != 2) {
            const int streng = SortMisch_Zufall(0, strenge) > 2 ? 1 : 0;
            const int n = 3 + streng - (vorher == 8 ? 1 : 0);
            const int wurf = SortMisch_Zufall(0, n);
            urteil = (wurf != 0 || chance) ? 1 : 0;
        }
        int marke = 0;
        if (urteil == 2) {
            marke = SPIEL_EREIGNIS_ROT;
            ++d->karten_zaehler[s];
        } else if (urteil == 1) {
            // A previous value of 8 counts like no card; anything else nonzero makes this booking
            // a second yellow.
            marke = (vorher == 0 || vorher == 8) ? SPIEL_EREIGNIS_GELB : SPIEL_EREIGNIS_GELBROT;
            // Places 4 and 5 count bookings per side, second yellows included; places 0 and 1
            // count straight reds only.
            ++d->karten_zaehler[4 + s];
        } else if (SortMisch_Zufall(0, strenge) > 3) {
            t.karten = static_cast<uint8_t>(SPIEL_EREIGNIS_VERWARNUNG);
        }
        if (marke) {
            karte = true;
            t.karten = static_cast<uint8_t>(marke);
            if (marke != SPIEL_EREIGNIS_GELB) zum_abgang_einreihen(d, s, p);
            const uint32_t flags = static_cast<uint32_t>(marke) | (s == 0 ? SPIEL_EREIGNIS_HEIM : 0u);
            // Must run before the status bits are set here: platzverweis returns early on a bit
            // already set, and the player would then keep his place in the club data's line-up.
            Spielfeld_Ereignis(d, flags + SPIEL_EREIGNIS_FOUL, p, v);
            if (marke == SPIEL_EREIGNIS_GELBROT) t.status |= SF_STATUS_GELBROT;
            if (marke == SPIEL_EREIGNIS_ROT) t.status |= SF_STATUS_ROT;
            const Spielfeld_Objekt& schiri = d->objekt[OBJ_SCHIRI];
            // A second yellow shows the yellow card first and then the red one.
            zeigen(d, OBJ_SCHIRI, schiri.x, schiri.y, 0.0f, marke == SPIEL_EREIGNIS_ROT ? ANIM_ROT : ANIM_GELB, 1);
            if (marke == SPIEL_EREIGNIS_GELBROT) zeigen(d, OBJ_SCHIRI, schiri.x, schiri.y, 0.0f, ANIM_ROT, 1);
        }
    }
    // A warning also ends up here, as it leaves karte false; without a victim no foul is recorded.
    if (!karte && v != -1) Spielfeld_Ereignis(d, SPIEL_EREIGNIS_FOUL, p, v);
}

void Spielfeld_Tor_Reaktion(Spielfeld_Daten* d, int s)
{
    if (!d || s < 0 || s > 1) return;
    // a and b are the upper draw limits for the scoring and the conceding side. A figure reacts
    // when its draw from 1 up to the limit exceeds 1, so 5 moves four in five and 1 moves nobody.
    int a = 0, b = 0, r = -2;
    const Spiele_Datensatz* m = Spiele_Get_Spiel(d->spiel, 0);
    if (m) {
        const auto ergebnis = [m](int heim, int gast) {
            return Wettbewerb_KO_Ergebnis(m->wettbewerb, m->spieltag, m->index, m->durchgang, heim, gast);
        };
        const int c = ergebnis(0, 0);
        r = ergebnis(s == 0 ? 1 : 0, s == 1 ? 1 : 0);
        if (r != c) {
            a = 5;
            b = r != -1 ? 5 : 4;
        } else if (r == d->team[s]) {
            a = 4;
            b = 2;
        } else {
            const int r2 = ergebnis(s == 1 ? 2 : 0, s == 0 ? 2 : 0);
            if (r2 == d->team[s]) {
                a = 3;
                b = 1;
            } else if (r2 < 0) {
                a = 1;
                b = 0;
            }
        }
    }
    if (a > 0) {
        int l = std::min(a, 4);
        Spielfeld_Meldung_Reaktion(d, Zuschauer_Reaktion::TOR, l);
        if (l < 3 && r == -2) {
            // m is set here, because a leaves 0 only inside the block that checked it. The score
            // already includes this goal: 1:0 for the scorer's side gives l = 4, an equaliser to
            // 1:1 gives 3. This raises only the mood, as the crowd's reaction has already been
            // sent.
            const int g[2] = {m->heimtore, m->gasttore};
            if (g[s] - 1 == g[1 - s]) l = 4;
            if (g[s] == g[1 - s]) l = 3;
        }
        d->stimmung_anlass[s] = l > 2 ? 3 : 2;
        // With l = 4 the scoring side gains 25 and the other loses 12, kept within 0..100.
        d->stimmung[s] = std::min(d->stimmung[s] + 5 * l + 5, 100);
        d->stimmung[1 - s] = std::max(d->stimmung[1 - s] - 3 * l, 0);
    }

    for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
        const Spielfeld_Spieler& e = d->spieler[k];
        if (e.spieler < 0) continue;
        const Spielfeld_Objekt& ob = d->objekt[k];
        const float x = ob.x, y = ob.y;
        // The run goes 2000 towards the middle of the pitch: from x = 9000 to 7000, from 3000 to
        // 5000.
        const float mitte_x = x > 5400.0f ? x - 2000.0f : x + 2000.0f;
        const int seite = k >= SPIELFELD_SEITE ? 1 : 0;
        if (seite == s) {
            if (SortMisch_Zufall(1, a) <= 1) continue;
            // The goalkeeper and the scorer are handled before the status is looked at; the others
            // need exactly the bench or field status, so any additional bit leaves them out.
            if (ob.torwart) {
                zeigen(d, k, x, y + 4.0f, 200.0f, ANIM_TW_JUBEL, 2);
            } else if (k == d->schuetze) {
                const int wahl = SortMisch_Zufall(0, 3);
                if (wahl == 3) continue;
                const float ziel_y = y + static_cast<float>(SortMisch_Zufall(0, 999) - 500);
                if (wahl == 0) {
                    zeigen(d, k, mitte_x, ziel_y, 600.0f, ANIM_JUBEL_FINGER, 2);
                } else {
                    if (wahl == 1)
                        zeigen(d, k, mitte_x, ziel_y, 0.0f, ANIM_JUBEL_SAEGE, 1);
                    else
                        zeigen(d, k, mitte_x, ziel_y, 600.0f, ANIM_JUBEL_UEBERSCHLAG, 1);
                    zeigen(d, k, x, y + 4.0f, 200.0f, ANIM_JUBEL, 1);
                }
            } else if (e.status == SF_STATUS_BANK) {
                zeigen(d, k, x, y + 4.0f, 20.0f, ANIM_BANK_JUBEL, 2);
            } else if (e.status == SF_STATUS_FELD) {
                const float ziel_y = y + static_cast<float>(SortMisch_Zufall(0, 600) - 300);
                zeigen(d, k, mitte_x, ziel_y, 400.0f, ANIM_JUBEL, 2);
            }
        } else {
            // The status test comes first, so only entries on the field use up a draw.
            if (e.status != SF_STATUS_FELD || SortMisch_Zufall(1, b) <= 1) continue;
            if (ob.torwart) {
                zeigen(d, k, x, y + 1.0f, 0.0f, ANIM_TW_TRAUER, 2);
            } else {
                const int trauer[3] = {ANIM_TRAUER, ANIM_AERGER_HUEFTE, ANIM_AERGER_KNIE};
                zeigen(d, k, x, y + 1.0f, 0.0f, trauer[SortMisch_Zufall(0, 2)], 2);
            }
        }
    }
    const int trainer = OBJ_TRAINER + s;
    if (SortMisch_Zufall(1, a) > 1)
        zeigen(d, trainer, d->objekt[trainer].x, d->objekt[trainer].y + 4.0f, 20.0f, ANIM_BANK_JUBEL_TRAINER, 2);
    // The result is unused, but the draw moves the random sequence on, and the frame stores that
    // position in zufall_index. Removing it would shift the draws that follow.
    SortMisch_Zufall(1, b);
}
