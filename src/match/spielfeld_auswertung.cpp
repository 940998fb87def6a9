/*
 * Books goals, grades players and carries match results into the lasting records. During play
 * Spielfeld_Tor counts goals and Spielfeld_Attribut_Merken notes earned attributes; afterwards
 * Spielfeld_Spieltag_Auswertung walks one competition's match records and takes their entries
 * through grading, form, statistics and the team of the matchday. The records must still be in the
 * module's list at that point. The team of the matchday lives in the static array elf, which is
 * emptied at the start of an evaluation, so Spielfeld_Get_Elf_Des_Tages answers only from the
 * latest one.
 */
#include "match/spielfeld_auswertung.h"
#include "match/spielfeld_auswertung_test.h"

#include "club/attribut.h"
#include "club/bank.h"
#include "club/club.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_intern.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "season/ereignis.h"
#include "season/season.h"
#include "season/spiele.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Grade weights by player type (goalkeeper, defender, midfielder, forward): failed
// passes, lost duels, the shot allowance and its weight, the contact allowance and its
// weight, and for goalkeepers the save ratio and the weight of the save allowance.
constexpr float GEWICHT_A[4] = {10, 25, 35, 5};
constexpr float GEWICHT_B[4] = {10, 40, 15, 20};
constexpr float GEWICHT_C[4] = {40, 40, 40, 55};
constexpr float GEWICHT_D[4] = {0, 15, 20, 45};
constexpr float GEWICHT_E[4] = {50, 40, 60, 40};
constexpr float GEWICHT_F[4] = {0, 20, 30, 30};
constexpr float GEWICHT_G = 50;
constexpr float GEWICHT_H = 30;
// The first threshold a score reaches picks the grade at the same index. Grades are kept in
// tenths, 10 the best and 60 the worst.
constexpr int NOTEN_SCHWELLE[11] = {93, 87, 82, 77, 69, 64, 55, 48, 43, 38, 0};
constexpr int NOTEN[11] = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};

constexpr int ELF_PLAETZE = 11;
constexpr int ELF_WETTBEWERBE = 200;
// The first slot and the slot count of each player type in the team of the matchday.
constexpr int ELF_ERSTER[4] = {0, 1, 4, 8};
constexpr int ELF_ANZAHL[4] = {1, 3, 4, 3};

struct Elf_Eintrag {
    int wettbewerb;
    std::array<Spielfeld_Elf_Platz, ELF_PLAETZE> platz;
};
std::array<Elf_Eintrag, ELF_WETTBEWERBE> elf;
// Before the first evaluation the zeroed array would pass for entries of competition 0; this flag
// keeps queries away from it.
bool elf_gefuellt = false;

void elf_leeren()
{
    elf_gefuellt = true;
    for (Elf_Eintrag& e : elf) {
        e.wettbewerb = -1;
        for (Spielfeld_Elf_Platz& p : e.platz) p = {-1, -1, 0.0f};
    }
}

Elf_Eintrag* elf_eintrag(int wettbewerb)
{
    for (Elf_Eintrag& e : elf)
        if (e.wettbewerb == wettbewerb) return &e;
    // A new competition takes the first free entry. When all 200 are taken the result is null, and
    // the caller then skips the team of the matchday.
    for (Elf_Eintrag& e : elf)
        if (e.wettbewerb == -1) {
            e.wettbewerb = wettbewerb;
            return &e;
        }
    return nullptr;
}

// Clamped because the result indexes the four-element weight and slot tables.
int spieler_art(int spieler) { return std::clamp(Spieler_Wert(SP_ART, spieler, 0, READ), 0, 3); }

// Among the slots of his type whose score is at or below his, the lowest (the last of
// equals) takes the player.
void elf_einsetzen(Elf_Eintrag& e, int spieler, int team, float score)
{
    const int art = spieler_art(spieler);
    int wahl = -1;
    // With slots at 70, 60 and 60, a defender scoring 65 takes the third. The displaced player is
    // dropped, not moved to another slot. Empty slots hold 0, so they go before any slot with a
    // positive score.
    for (int k = ELF_ERSTER[art]; k < ELF_ERSTER[art] + ELF_ANZAHL[art]; ++k) {
        const float s = e.platz[k].score;
        if (s <= score && (wahl < 0 || s <= e.platz[wahl].score)) wahl = k;
    }
    if (wahl >= 0) e.platz[wahl] = {spieler, team, score};
}

// A side that took the field with fewer than eleven pays the federation for each
// missing player.
void strafe_unterzahl(int team, int mit_minuten)
{
    // A side in which nobody has minutes pays nothing. Nine players cost twice the parameter.
    if (team < 0 || mit_minuten <= 0 || mit_minuten >= 11) return;
    const float strafe = static_cast<float>((11 - mit_minuten) * Global_Parameter.strafe_unterzahl);
    if (strafe <= 0.0f) return;
    News_Neu(-1, team, -1, 0x204, nullptr,
             "Ihre Mannschaft hat nur mit %d Spielern gespielt! Der Verband verhängt eine Strafe von %s."_cp,
             mit_minuten, Bank_Geld_Zu_Text(strafe, team, -1));
    Bank_Ueberweisung(team, -1, strafe, BANK_KAT_SONSTIGES, 1, -1);
}

// The attribute a scorer earned in the match, when he can learn it now.
void attribut_vergeben(int team, int spieler, int attribut)
{
    if (spieler < 0 || Spieler_Wert(SP_ART, spieler, 0, READ) == 0) return;
    if (!Attribute_Ist_Trainierbar(spieler, attribut) || !Attribut_Spieler_Setze_Wert(spieler, attribut, 0)) return;
    if (attribut < 0 || attribut >= Attribut_Definition_Anzahl) return;
    const char* kopf = Spieler_Text_Format(SPIELER_TEXT_ATTRIBUT_NEU, "s");
    const char* titel = Msg_Format(kopf, Spieler_String(SP_VOLLNAME, spieler, nullptr, READ));
    News_Neu(-1, team, -1, 4, nullptr, "^c%05d%s^l%s '%s'.", 0xffff, titel, Spieler_Text(SPIELER_TEXT_ATTRIBUT_MIT),
             Attribut_Definition[attribut].name);
}

// Form drifts back towards the middle and moves with a very good or very bad grade.
void form_anpassen(int spieler, int note)
{
    int w = Spieler_Wert(SP_FORM, spieler, 0, READ);
    if (w > 500) w -= 50;
    if (w < 500) w += 50;
    if (note < 15 && SortMisch_Zufall(0, 1) != 0) {
        w = std::clamp(w + SortMisch_Zufall(50, 100), 0, 999);
        if (note < 11) w = std::clamp(w + SortMisch_Zufall(50, 100), 0, 999);
        Spieler_Wert(SP_FORM, spieler, w, WRITE);
    }
    // Grades 45 and worse can cost form, 55 and 60 a second draw on top; 40 leaves it alone.
    if (note > 40 && SortMisch_Zufall(0, 1) != 0) {
        w = std::clamp(Spieler_Wert(SP_FORM, spieler, 0, READ) - SortMisch_Zufall(50, 100), 0, 999);
        if (note > 50) w = std::clamp(w - SortMisch_Zufall(50, 100), 0, 999);
        Spieler_Wert(SP_FORM, spieler, w, WRITE);
    }
}

// One entry of an evaluated match; mit_minuten counts the side's players who played.
void eintrag_auswerten(Spielfeld_Daten* d, int i, int wettbewerb, Elf_Eintrag* e, int* mit_minuten)
{
    Spielfeld_Spieler& sp = d->spieler[i];
    const int s = i < SPIELFELD_SEITE ? 0 : 1;
    const int team = d->team[s];
    const int p = sp.spieler;
    // 0 means nothing noted and 64 only the first step of Spielfeld_Attribut_Merken; any other
    // value is the attribute plus 1. Clearing it keeps a second evaluation from awarding it again.
    if (sp.form_merker != 0 && sp.form_merker != 64) {
        attribut_vergeben(team, p, sp.form_merker - 1);
        sp.form_merker = 0;
    }
    if (!sp.position || p < 0) return;
    // Both counts are read before this match is booked below; when they are equal, no ungraded
    // appearance is left.
    const int auftritte = Spiele_Get_Wettbewerb_Ereignis(wettbewerb, SPIELE_ZAEHLER_EINSAETZE, -1, p, -1, -1);
    const int benotet = Spiele_Get_Wettbewerb_Ereignis(wettbewerb, SPIELE_ZAEHLER_BENOTET, -1, p, -1, -1);
    if (sp.minuten_gespielt) {
        ++mit_minuten[s];
        if (d->objekt[i].torwart || Attribute_Hat_Attribut(p, 30) || (Kalender_Get_Tag() < 90 && Spiel_Schwierigkeit == 0))
            Spielfeld_Spieler_Einsatzserie_Loeschen(p);
        else if (!Attribute_Hat_Attribut(p, 11) || SortMisch_Zufall(0, 1) != 0)
            Spielfeld_Spieler_Einsatzserie_Erhoehen(team, p);
    } else {
        Spielfeld_Spieler_Einsatzserie_Loeschen(p);
        if (Team_Hat_Manager(team)) Ereignis_Spieler_Nicht_Eingesetzt(team, p);
    }
    const int summe = Spiele_Get_Wettbewerb_Ereignis(wettbewerb, SPIELE_ZAEHLER_NOTENSUMME, -1, p, -1, -1);
    float score = 0.0f;
    int note = Spielfeld_Get_Spielernote(d, i, &score);
    // Without any rated action the grade is 40, which does not move the form, and the score of 1
    // still beats an empty slot's 0.
    if (note == -1) {
        note = 40;
        score = 1.0f;
    }
    form_anpassen(p, note);

    Statistik_Spieler a = Statistik_Keine_Aenderung();
    if (auftritte == benotet) {
        // No appearance of his own to grade: only the match goes on his record.
        a.spielminuten[0] = 0;
        Statistik_Spieler_Eintragen(p, &a, 1);
        return;
    }
    // Tenths become a whole grade, halves going to the worse one: 25 gives 3, 20 gives 2.
    const int ganz = (note + 5) / 10;
    a.minuten = sp.minuten_gespielt;
    a.spielminuten[0] = sp.minuten_gespielt;
    a.noten[0] = static_cast<uint8_t>(ganz);
    Statistik_Spieler_Eintragen(p, &a, 1);
    Spiele_Set_Wettbewerb_Ereignis(wettbewerb, p, SPIELE_ZAEHLER_BENOTET, -1);
    Spiele_Set_Wettbewerb_Ereignis(wettbewerb, p, SPIELE_ZAEHLER_NOTENSUMME, std::clamp(summe, 0, 255) + ganz);
    if (e) elf_einsetzen(*e, p, team, score);
}

} // namespace

// g names the goal that was hit. With the ends swapped it is turned round, so that g is the
// conceding side and s the scoring one: a hit in goal 0 then makes g 1, and the home side scores.
void Spielfeld_Tor(Spielfeld_Daten* d, int g)
{
    if (!d) return;
    if (d->seiten_getauscht) g = 1 - g;
    g = g ? 1 : 0;
    const int s = 1 - g;
    // A goal of the side that was fouled first waits for the free kick.
    if (d->unterbrechung && g != d->pfiff_seite) return;
    uint32_t art = SPIEL_EREIGNIS_SCHUSS | SPIEL_EREIGNIS_TOR;
    if (d->hoher_ball) art |= SPIEL_EREIGNIS_HOCH;
    // Possession was with the conceding side, so a pass noted earlier is no assist unless
    // torwart_beruehrt is set. Possession is corrected before the event is written.
    if (d->ballbesitz != s) {
        if (!d->torwart_beruehrt) d->passgeber = -1;
        d->ballbesitz = static_cast<int8_t>(s);
    }
    ++d->tore[s];
    if (g == 1) art |= SPIEL_EREIGNIS_HEIM;
    if (d->schuetze == d->passgeber) d->passgeber = -1;
    Spielfeld_Ereignis(d, art, d->schuetze, d->passgeber);
    // Only a conceding goalkeeper who is on the field is charged; counter 7 enters his grade in
    // Spielfeld_Get_Spielernote.
    for (int k = g * SPIELFELD_SEITE; k < (g + 1) * SPIELFELD_SEITE; ++k)
        if (d->objekt[k].torwart && d->spieler[k].status == SF_STATUS_FELD) ++d->statistik[k][7];
    d->unterbrechung = 0;
    const int liegend[2] = {d->pfiff_taeter, d->pfiff_opfer};
    // The goal ends the interruption, so neither player of the foul may stay in his foul or injury
    // action. An index outside the record is skipped.
    for (const int k : liegend) {
        if (k < 0 || k >= SPIELFELD_SPIELER) continue;
        Spielfeld_Objekt& ob = d->objekt[k];
        if (ob.aktion == AKTION_NACH_FOUL || ob.aktion == AKTION_VERLETZT) {
            ob.aktion = 0;
            d->spieler[k].status &= SF_STATUS_BEHALTEN;
        }
    }
}
// The score is 100 minus the deductions gathered in S, and the threshold table turns it into a
// grade. The result is -1, with noten untouched, when the entry has no player or shows nothing to
// grade. The score pointer may be null.
int Spielfeld_Get_Spielernote(Spielfeld_Daten* d, int e, float* score)
{
    if (!Spielfeld_Modul.initialisiert) return -1;
    if (!d || e < 0 || e >= SPIELFELD_SPIELER) {
        Msg_Debug("Spielfeld_Get_Spielernote: Falsche Parameter");
        return -1;
    }
    if (score) *score = 0.0f;
    const int p = d->spieler[e].spieler;
    if (p < 0) return -1;
    const int t = spieler_art(p);
    // L is a divisor below, so a factor of 0 or less counts as 1.
    const float L = d->laengenfaktor > 0.0f ? d->laengenfaktor : 1.0f;
    const uint8_t* c = d->statistik[e];
    const float c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3], c4 = c[4], c5 = c[5], c6 = c[6], c7 = c[7];
    // S gathers what went wrong: failed passes, lost duels, too few shots or contacts,
    // goals let in.
    float S = 0.0f;
    bool benotbar = false;
    // The added ones soften small counts: a defender with c0 = 2 and c1 = 9 loses 25 * 3 / 10 =
    // 7.5. With c1 = 0 the deduction is a flat 30 percent of the weight.
    if (c1 > 0) {
        S += GEWICHT_A[t] * (c0 + 1) / (c1 + 1);
        benotbar = true;
    } else {
        S += 30 * GEWICHT_A[t] / 100;
    }
    if (c4 > 0) {
        S += GEWICHT_B[t] * (c3 + 1) / (c4 + 1);
        benotbar = true;
    } else {
        S += 30 * GEWICHT_B[t] / 100;
    }
    // Each shot takes 15 off the allowance: a forward with two keeps 55 - 30 = 25 and loses 25 *
    // 45 / 100 = 11.25 at L = 1. From his fourth shot on he loses nothing.
    const float m = std::max(0.0f, std::trunc(GEWICHT_C[t] - 15 * c2));
    S += m * GEWICHT_D[t] / L / 100;
    benotbar = benotbar || c2 > 0;
    // Contacts are scaled by match length: a midfielder with 8 at L = 2 loses (60 - 40) * 30 / 100
    // = 6.
    const float n = std::max(0.0f, std::trunc(GEWICHT_E[t] - 10 * c5 / L));
    S += n * GEWICHT_F[t] / 100;
    benotbar = benotbar || c5 > 0;
    if (t == 0) {
        if (c7 > 0) {
            // c6 = 3 and c7 = 5 give 100 - 600 / 8 = 25, a deduction of 12.5.
            S += GEWICHT_G * std::trunc(100 - (c6 + 3) * 100 / (c7 + 3)) / 100;
            benotbar = true;
        } else {
            S += 30 * GEWICHT_G / 100;
        }
        const float q = std::max(0.0f, std::trunc(50 - 10 * c6));
        S += q * GEWICHT_H / 100;
        benotbar = benotbar || c6 > 0;
    }
    if (!benotbar) return -1;
    const float wert = 100 - S;
    // A longer match makes the top grades harder to reach and the bottom ones harder to get.
    int j = 0;
    while (j < 10) {
        // At L = 1 a score of 80 misses 94, 88 and 83 but reaches 78, which is grade 25. The loop
        // ends at index 10, so the worst grade needs no threshold.
        float schwelle = static_cast<float>(NOTEN_SCHWELLE[j]);
        if (j < 5) schwelle += L;
        if (j > 6) schwelle -= L;
        if (schwelle <= wert) break;
        ++j;
    }
    d->noten[e] = static_cast<uint8_t>(NOTEN[j]);
    if (score) *score = wert;
    return NOTEN[j];
}

void Spielfeld_Spieler_Einsatzserie_Loeschen(int spieler) { Spieler_Wert(SP_EINSATZSERIE, spieler, 0, WRITE); }

void Spielfeld_Spieler_Einsatzserie_Erhoehen(int team, int spieler)
{
    // The series stops at 9. It is written after the possible injury, so the new length stands
    // whatever Spieler_Verletzen does to it.
    const int v = std::min(9, Spieler_Wert(SP_EINSATZSERIE, spieler, 0, READ) + 1);
    if (SortMisch_Zufall(0, 30) == 3 && !Attribute_Hat_Attribut(spieler, 32)) Spieler_Verletzen(team, spieler, 4);
    Spieler_Wert(SP_EINSATZSERIE, spieler, v, WRITE);
}

void Spielfeld_Spieltag_Auswertung(int wettbewerb)
{
    Spielfeld_Modul_Zustand& modul = Spielfeld_Modul;
    if (!modul.initialisiert) return;
    elf_leeren();
    for (Liste_Element* le = Liste_First_Element(&modul.liste); le; le = Liste_Next_Element(&modul.liste, le)) {
        auto* d = static_cast<Spielfeld_Daten*>(le->data);
        if (!d || d->wettbewerb != wettbewerb || !d->voll) continue;
        const Spiele_Datensatz* m = Spiele_Get_Spiel(d->spiel, 1);
        if (!m) continue;
        const int w = m->wettbewerb;
        Elf_Eintrag* e = elf_eintrag(w);
        int mit_minuten[2] = {0, 0};
        for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
            // Home entries come first, so the home count is complete at the first away entry.
            if (i == SPIELFELD_SEITE) strafe_unterzahl(d->team[0], mit_minuten[0]);
            eintrag_auswerten(d, i, w, e, mit_minuten);
        }
        strafe_unterzahl(d->team[1], mit_minuten[1]);
    }
    // Booked only after the last match, since a later one can still push a player out of his slot.
    for (const Elf_Eintrag& e : elf) {
        if (e.wettbewerb == -1) continue;
        for (const Spielfeld_Elf_Platz& p : e.platz)
            if (p.spieler >= 0) Spiele_Set_Wettbewerb_Ereignis(e.wettbewerb, p.spieler, SPIELE_ZAEHLER_ELF_DES_TAGES, -1);
    }
}

// plaetze needs room for eleven entries; null only asks whether the competition has a team.
int Spielfeld_Get_Elf_Des_Tages(int wettbewerb, Spielfeld_Elf_Platz* plaetze)
{
    if (wettbewerb == -1 || !elf_gefuellt) return 0;
    for (const Elf_Eintrag& e : elf) {
        if (e.wettbewerb != wettbewerb) continue;
        if (plaetze) std::copy(e.platz.begin(), e.platz.end(), plaetze);
        return 1;
    }
    return 0;
}

// Noting an attribute takes at least two calls: one sets 64, a later one replaces it with the
// attribute plus 1, so attribute 11 is kept as 12.
void Spielfeld_Attribut_Merken(int v, Spielfeld_Daten* d, int e)
{
    if (!d || e < 0 || e >= SPIELFELD_SPIELER) return;
    uint8_t& merker = d->spieler[e].form_merker;
    if (SortMisch_Zufall(0, 10) == 2 && (merker & 0x40)) {
        merker = static_cast<uint8_t>(v + 1);
        return;
    }
    if (SortMisch_Zufall(0, 1) == 1 && merker == 0) merker = 64;
}
