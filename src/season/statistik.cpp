/*
 * Holds the players' records in one heap array sorted by player number and the final league tables
 * as a list of packed blocks; both exist between Statistik_Init and Statistik_Free. A change to a
 * player is looked up by bisection and added to his record, or a new record is inserted at its
 * sorted place. A table is turned into 16-bit words, packed and filed under year and competition,
 * and reading it back reverses those steps. Saving writes list, counts and records in a fixed
 * order; loading gathers them aside and swaps them in once the checks have passed.
 */
#include "season/statistik.h"
#include "season/statistik_test.h"

#include "os/os_text.h"
#include "platform/io.h"
#include "platform/liste.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "season/kalender.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool init = false;
// Strictly ascending by player number, without duplicates: both bisections depend on it. Growing,
// inserting and loading move records, so a pointer or index into the array does not outlast them.
Statistik_Spieler* satz = nullptr;
int32_t anzahl = 0;
int32_t kapazitaet = 0;
// The final tables of the leagues, newest first.
Liste_Element tabellenarchiv{};

const char* owner() { return "Statistik_Spieler"; }

// Room for one more record; false when the memory is not there.
bool platz()
{
    // Growing starts one record early, so a spare place remains after the insertion.
    if (anzahl + 1 < kapazitaet) return true;
    Msg_Debug("Statistik_Spieler-Array von %d ist zu klein!\n", kapazitaet);
    int64_t neu = static_cast<int64_t>(kapazitaet) * 120 / 100;
    // A fifth more is nothing for tiny arrays: a loaded capacity of 1 holding 1 record stays 1 by
    // the percentage, and this lifts it to 3.
    if (neu <= anzahl + 1) neu = anzahl + 2;
    // The same ceiling as in Statistik_Laden, so a capacity reached here is not refused when the
    // game is loaded again.
    if (neu > STATISTIK_MAX_SPIELER) {
        Msg_Debug("Statistik_Spieler: mehr als %d Spieler werden nicht gehalten", STATISTIK_MAX_SPIELER);
        return false;
    }
    auto* n = W32_Memory_H_New<Statistik_Spieler>(static_cast<size_t>(neu), owner());
    if (!n) {
        Util_End_Program("Speicher für Statistik_Spieler nicht vorhanden\n"_cp);
        return false;
    }
    // The old array is given up only after its records are in the new one; a failed allocation
    // leaves it in use.
    if (anzahl > 0) std::memcpy(n, satz, sizeof(Statistik_Spieler) * static_cast<size_t>(anzahl));
    W32_Memory_H_Free(satz);
    satz = n;
    kapazitaet = static_cast<int32_t>(neu);
    return true;
}

// Inserts a blank record at its sorted place. The caller must have searched first: a number
// already present would get a second record in front of the old one.
Statistik_Spieler* anlegen(int spieler)
{
    if (!platz()) return nullptr;
    // Finds the first record whose number is not smaller. With 3, 7, 9 and a new 8 the bounds go
    // from 0..3 to 2..3 to 2..2, so 9 moves up and 8 takes index 2.
    int lo = 0, hi = anzahl;
    while (lo < hi) {
        const int m = lo + (hi - lo) / 2;
        if (satz[m].spieler < spieler) lo = m + 1;
        else hi = m;
    }
    std::memmove(&satz[lo + 1], &satz[lo], sizeof(Statistik_Spieler) * static_cast<size_t>(anzahl - lo));
    Statistik_Spieler& s = satz[lo];
    s = Statistik_Keine_Aenderung();
    s.spieler = spieler;
    // These four are running sums that Statistik_Spieler_Eintragen adds to, so they have to start
    // at zero and not at a no-change marker.
    s.tore = s.einsaetze = s.einsaetze_international = s.minuten = 0;
    ++anzahl;
    return &s;
}

// Histories run newest first: {5, 4, 3} with a new 6 becomes {6, 5, 4}, and the oldest value drops
// out.
template <typename T, size_t N> void schieben(T (&verlauf)[N], T neu)
{
    // From the back to the front, otherwise the first value would be copied over all the others.
    for (size_t i = N - 1; i > 0; --i) verlauf[i] = verlauf[i - 1];
    verlauf[0] = neu;
}

} // namespace

int Statistik_Ist_Init()
{
    if (init) return 1;
    Msg_Debug("%s", "Statistik-Modul muß initialisiert werden"_cp);
    return 0;
}

void Statistik_Init()
{
    if (init) Statistik_Free();
    Liste_Init(&tabellenarchiv);
    satz = W32_Memory_H_New<Statistik_Spieler>(STATISTIK_START, owner());
    // Without the array the init flag stays false, and the other calls turn away instead of
    // touching a null array.
    if (!satz) {
        Liste_Delete_All(&tabellenarchiv);
        return;
    }
    anzahl = 0;
    kapazitaet = STATISTIK_START;
    init = true;
    // The pre-match texts print only with the arguments they were checked for.
    Statistik_Texte_Pruefen();
}

void Statistik_Free()
{
    if (!init) return;
    Liste_Delete_All(&tabellenarchiv);
    tabellenarchiv = Liste_Element{};
    W32_Memory_H_Free(satz);
    satz = nullptr;
    anzahl = kapazitaet = 0;
    init = false;
}

int Statistik_Spieler_Suchen(int spieler)
{
    if (!Statistik_Ist_Init()) return -1;
    // Inclusive bounds: an empty array gives hi = -1 and the loop does not run.
    int lo = 0, hi = anzahl - 1;
    while (lo <= hi) {
        const int m = lo + (hi - lo) / 2;
        if (satz[m].spieler == spieler) return m;
        if (satz[m].spieler < spieler) lo = m + 1;
        else hi = m - 1;
    }
    return -1;
}

const Statistik_Spieler* Statistik_Get_Spieler(int spieler)
{
    const int i = Statistik_Spieler_Suchen(spieler);
    return i < 0 ? nullptr : &satz[i];
}

int Statistik_Anzahl() { return init ? anzahl : 0; }
Liste_Element* Statistik_Get_Tabellenarchiv() { return init ? &tabellenarchiv : nullptr; }
int Statistik_Kapazitaet() { return init ? kapazitaet : 0; }

// The record passed in is a set of changes: -1 in a sum or in the strength, and STATISTIK_LEER in
// the other histories, means leave it alone. Of the histories just entry 0 is read. An unknown
// player is skipped unless anlegen_erlaubt is set.
void Statistik_Spieler_Eintragen(int spieler, const Statistik_Spieler* a, int anlegen_erlaubt)
{
    if (!Statistik_Ist_Init() || spieler < 0 || !a) return;
    const int i = Statistik_Spieler_Suchen(spieler);
    Statistik_Spieler* s = i >= 0 ? &satz[i] : (anlegen_erlaubt ? anlegen(spieler) : nullptr);
    if (!s) return;
    if (a->tore != -1) s->tore = static_cast<int16_t>(s->tore + a->tore);
    if (a->einsaetze != -1) s->einsaetze = static_cast<int16_t>(s->einsaetze + a->einsaetze);
    if (a->einsaetze_international != -1)
        s->einsaetze_international = static_cast<int16_t>(s->einsaetze_international + a->einsaetze_international);
    if (a->minuten != -1) s->minuten = static_cast<int16_t>(s->minuten + a->minuten);
    if (a->saisontore[0] != STATISTIK_LEER) schieben(s->saisontore, a->saisontore[0]);
    if (a->staerke[0] != -1) schieben(s->staerke, a->staerke[0]);
    if (a->spielminuten[0] != STATISTIK_LEER) schieben(s->spielminuten, a->spielminuten[0]);
    const uint8_t note = a->noten[0];
    if (note == STATISTIK_LEER) return;
    // The newest entry is the match in progress until its mark completes it.
    if (s->noten[0] == STATISTIK_LEER) s->noten[0] = 0;
    else if (s->noten[0] & STATISTIK_NOTE_FERTIG) schieben(s->noten, uint8_t{0});
    // The low three bits are the mark. Setting it replaces those bits, keeps substitution flags
    // noted earlier and closes the entry. So a flag for coming on, then a mark of 3, share one
    // entry, and the next call with a note opens a new one.
    if (note & 7) s->noten[0] = static_cast<uint8_t>((s->noten[0] & ~7) | (note & 7) | STATISTIK_NOTE_FERTIG);
    s->noten[0] |= note & (STATISTIK_NOTE_EINGEWECHSELT | STATISTIK_NOTE_AUSGEWECHSELT);
}

// ---------------------------------------------------------------- the final-table archive

namespace {

// The matchdays the compact form holds bits for: those of the competition, as far as the
// table's per-round regions reach.
int archiv_spieltage(int wettbewerb)
{
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
    if (!info) return -1;
    // Packing and unpacking both size the bit regions by this number. If a competition's matchday
    // count changes, tables archived before no longer have the length or bit positions expected
    // here.
    return std::clamp(info->spieltage, 0, TABELLE_RUNDEN_EINTRAEGE / TABELLE_RUNDEN_PLAETZE);
}

// Rounded up to whole words: 18 teams over 34 matchdays are 612 places, which take 39 words of 16
// home bits and 77 words of 8 results.
int bit_worte(int bits, int pro_wort) { return (bits + pro_wort - 1) / pro_wort; }

// Where the per-round values of a place and matchday lie, -1 outside the table's regions.
int runden_stelle(int platz, int spieltag)
{
    // A higher place would run into the row of the next matchday.
    if (platz >= TABELLE_RUNDEN_PLAETZE) return -1;
    const int stelle = spieltag * TABELLE_RUNDEN_PLAETZE + platz;
    return stelle < TABELLE_RUNDEN_EINTRAEGE ? stelle : -1;
}

} // namespace

int Statistik_Tabelle_Packen(const Wettbewerb_Tabelle* t, int16_t* worte, int kapazitaet)
{
    if (!t || !worte) return 0;
    const int spieltage = archiv_spieltage(t->wettbewerb);
    const int n = t->anzahl;
    if (spieltage < 0 || n < 0 || n > WETTBEWERB_MAX_TEAMS) return 0;
    const int bits = n * spieltage;
    // Two head words, then 15 per place: three orders and numbers plus four values for each table
    // part, which holds for three parts. Eighteen teams and 34 matchdays give 2 + 270 + 39 + 77 =
    // 388 words.
    const int gesamt = 2 + 15 * n + bit_worte(bits, 16) + bit_worte(bits, 8);
    if (gesamt > kapazitaet) return 0;
    int w = 0;
    // Values wider than 16 bits keep their low 16 bits.
    auto wort = [&](int32_t v) { worte[w++] = static_cast<int16_t>(static_cast<uint16_t>(v)); };
    wort(t->wettbewerb);
    wort(n);
    for (int j = 0; j < n; ++j) {
        wort(t->reihenfolge[j]);
        wort(t->vorher[j]);
        wort(t->teams[j]);
        for (int teil = 0; teil < TABELLE_TEILE; ++teil) {
            wort(t->spiele[teil][j]);
            wort(t->punkte[teil][j]);
            wort(t->tore[teil][j]);
            wort(t->gegentore[teil][j]);
        }
    }
    const int heim_start = w, ergebnis_start = w + bit_worte(bits, 16);
    // The bits are ORed in below, so the words must start at zero.
    std::fill(worte + heim_start, worte + gesamt, int16_t{0});
    // b counts on through places and matchdays without gaps; place k and matchday l own number k *
    // spieltage + l in both regions.
    int b = 0;
    for (int k = 0; k < n; ++k)
        for (int l = 0; l < spieltage; ++l, ++b) {
            // Places outside the table's regions still use up their bits, as no home match and no
            // result, so that the count stays in step with the reader.
            const int stelle = runden_stelle(k, l);
            const int heim = stelle >= 0 && t->heim[stelle] == 1 ? 1 : 0;
            // A matchday without a counted match keeps the spare code 3.
            const int e = stelle >= 0 && t->ergebnis[stelle] >= 0 && t->ergebnis[stelle] <= 2 ? t->ergebnis[stelle] : 3;
            // Number 20, for example, is bit 4 of home word 1, and its result sits in word 2,
            // shifted by 8.
            worte[heim_start + b / 16] = static_cast<int16_t>(worte[heim_start + b / 16] | (heim << (b % 16)));
            worte[ergebnis_start + b / 8] =
                static_cast<int16_t>(worte[ergebnis_start + b / 8] | (e << (2 * (b % 8))));
        }
    return 2 * gesamt;
}

int Statistik_Tabelle_Entpacken(Wettbewerb_Tabelle* t, const int16_t* worte, int laenge)
{
    if (!t || !worte || laenge < 4) return 0;
    const int verfuegbar = laenge / 2;
    const int wettbewerb = worte[0], n = worte[1];
    if (n < 0 || n > WETTBEWERB_MAX_TEAMS) return 0;
    const int spieltage = archiv_spieltage(wettbewerb);
    // An unknown competition is told by -1; a known one with 0 matchdays goes on and simply has no
    // bits.
    if (spieltage < 0) {
        // A competition the game no longer knows keeps only its number and size.
        t->wettbewerb = wettbewerb;
        t->anzahl = n;
        return 4;
    }
    const int bits = n * spieltage;
    const int gesamt = 2 + 15 * n + bit_worte(bits, 16) + bit_worte(bits, 8);
    if (gesamt > verfuegbar) return 0;
    // The orders name places of this table; anything else is damage.
    for (int j = 0; j < n; ++j) {
        // Checked in a pass of its own before the table is written, so a refused form leaves it
        // untouched. The previous place alone may be -1.
        const int r = worte[2 + 15 * j], v = worte[3 + 15 * j];
        if (r < 0 || r >= n || v < -1 || v >= n) return 0;
    }
    t->wettbewerb = wettbewerb;
    t->anzahl = n;
    int w = 2;
    for (int j = 0; j < n; ++j) {
        t->reihenfolge[j] = worte[w++];
        t->vorher[j] = worte[w++];
        t->teams[j] = worte[w++];
        for (int teil = 0; teil < TABELLE_TEILE; ++teil) {
            t->spiele[teil][j] = worte[w++];
            t->punkte[teil][j] = worte[w++];
            t->tore[teil][j] = worte[w++];
            t->gegentore[teil][j] = worte[w++];
        }
    }
    const int heim_start = w, ergebnis_start = w + bit_worte(bits, 16);
    int b = 0;
    for (int k = 0; k < n; ++k)
        for (int l = 0; l < spieltage; ++l, ++b) {
            const int stelle = runden_stelle(k, l);
            // The loop head still advances b, which steps over the filler bits.
            if (stelle < 0) continue;
            // Unsigned, so that a set top bit is not dragged along by the shift.
            const auto heim = static_cast<uint16_t>(worte[heim_start + b / 16]);
            const auto erg = static_cast<uint16_t>(worte[ergebnis_start + b / 8]);
            t->heim[stelle] = static_cast<uint8_t>((heim >> (b % 16)) & 1u);
            const int e = (erg >> (2 * (b % 8))) & 3;
            t->ergebnis[stelle] = static_cast<int16_t>(e == 3 ? -1 : e);
        }
    return 2 * gesamt;
}

int Statistik_Tabelle_Archivieren(const Wettbewerb_Tabelle* t)
{
    if (!Statistik_Ist_Init() || !t) return 0;
    const int c = t->wettbewerb;
    const Datum* heute = Kalender_Get_Datum();
    // Below 1200 the competition cannot spill into the year part of the key, which is what keeps
    // keys distinct.
    if (c < 0 || c >= 1200 || !heute) return 0;
    const int jahr = heute->jahr;
    const Datum* start = Kalender_Tag_Zu_Datum(0, 0);
    const int jahr0 = start ? start->jahr : jahr;
    // In 2030 the years up to 2009 go, leaving 2010 to 2030. The inner loop repeats because it
    // removes one element at a time.
    for (int y = jahr0; y <= jahr - STATISTIK_ARCHIV_JAHRE; ++y)
        while (Liste_Element* alt = Liste_Find_Key(&tabellenarchiv, y * 1200 + c))
            Liste_Delete_Element(&tabellenarchiv, alt);
    // A second table of the same competition in one year moves to the next free year: 2005 and
    // competition 7 give 2406007, and if that is taken, 2407207.
    int schluessel = jahr * 1200 + c;
    while (Liste_Find_Key(&tabellenarchiv, schluessel)) schluessel += 1200;
    if (Liste_Count(&tabellenarchiv) >= STATISTIK_MAX_ARCHIV) {
        Msg_Debug("Statistik_Tabelle_Archivieren: Archiv voll");
        return 0;
    }
    std::vector<int16_t> worte(STATISTIK_TABELLE_MAX_WORTE);
    const int bytes = Statistik_Tabelle_Packen(t, worte.data(), STATISTIK_TABELLE_MAX_WORTE);
    if (bytes <= 0) return 0;
    size_t gepackt = 0;
    void* block = App_Pack_Block(worte.data(), static_cast<size_t>(bytes), &gepackt);
    if (!block) return 0;
    // A larger block is not filed, since Statistik_Laden would reject the whole save over it.
    Liste_Element* e = gepackt <= STATISTIK_MAX_ARCHIV_BYTES
                           ? Liste_Insert(&tabellenarchiv, nullptr, block, static_cast<int>(gepackt), schluessel)
                           : nullptr;
    W32_Memory_H_Free(block);
    return e != nullptr;
}

int Statistik_Tabelle_Aus_Archiv(Wettbewerb_Tabelle* t, int wettbewerb, int jahr)
{
    if (!Statistik_Ist_Init() || !t) return 0;
    Liste_Element* e = Liste_Find_Key(&tabellenarchiv, jahr * 1200 + wettbewerb);
    if (!e) return 0;
    size_t roh = 0;
    // The element's total size includes the list node, so the node's size is taken off to get the
    // packed bytes.
    void* block = App_Unpack_Block(e->data, static_cast<size_t>(e->total_size - LISTE_KNOTEN_GROESSE), &roh);
    if (!block) return 0;
    // Nothing longer than the largest form is handed on, which also keeps the size within an int.
    const int ok = roh <= static_cast<size_t>(2 * STATISTIK_TABELLE_MAX_WORTE) &&
                   Statistik_Tabelle_Entpacken(t, static_cast<const int16_t*>(block), static_cast<int>(roh)) > 0;
    W32_Memory_H_Free(block);
    return ok;
}

// ---------------------------------------------------------------- the save-game block

int Statistik_Speichern(FILE* stream)
{
    if (!Statistik_Ist_Init() || !stream) return 0;
    // Statistik_Laden reads in exactly this order; the first failed write ends the chain and gives
    // 0.
    return Liste_Save_File(stream, &tabellenarchiv) && IO_Write(stream, &anzahl, 4) &&
           IO_Write(stream, &kapazitaet, 4) &&
           IO_Write_Packed(stream, satz, sizeof(Statistik_Spieler) * static_cast<size_t>(anzahl));
}

int Statistik_Laden(FILE* stream)
{
    if (!Statistik_Ist_Init() || !stream) return 0;
    // The archive is read into a list of its own, so that the current one survives a damaged
    // block.
    Liste_Element archiv{};
    Liste_Init(&archiv);
    // Clears up on every way out. The lookup leaves alone a list head that is not registered.
    struct Aufraeumen {
        Liste_Element* l;
        void* block = nullptr;
        ~Aufraeumen()
        {
            if (Liste_Lookup(l) >= 0) Liste_Delete_All(l);
            if (block) W32_Memory_H_Free(block);
        }
    } auf{&archiv};

    if (!Liste_Load_File(stream, &archiv)) return 0;
    int elemente = 0;
    for (Liste_Element* e = archiv.next; e; e = e->next)
        if (++elemente > STATISTIK_MAX_ARCHIV || e->total_size - LISTE_KNOTEN_GROESSE > STATISTIK_MAX_ARCHIV_BYTES) {
            Msg_Debug("Statistik_Laden: Tabellenarchiv defekt");
            return 0;
        }
    int32_t n = 0, k = 0;
    if (!IO_Read(stream, &n, 4) || !IO_Read(stream, &k, 4)) return 0;
    // Tested before the byte count is worked out from n, so a damaged number cannot ask for a huge
    // read.
    if (n < 0 || k < 1 || n > k || k > STATISTIK_MAX_SPIELER) {
        Msg_Debug("Statistik_Laden: %d von %d Spielern", n, k);
        return 0;
    }
    const size_t bytes = sizeof(Statistik_Spieler) * static_cast<size_t>(n);
    size_t roh = 0;
    auf.block = IO_Read_Packed_Block(stream, bytes, &roh);
    if (!auf.block || roh != bytes) return 0;
    const auto* gelesen = static_cast<const Statistik_Spieler*>(auf.block);
    // Bisection needs strictly rising numbers; 4, 9, 9 is refused just as 9, 4 is.
    for (int i = 0; i < n; ++i)
        if (gelesen[i].spieler < 0 || (i > 0 && gelesen[i].spieler <= gelesen[i - 1].spieler)) {
            Msg_Debug("Statistik_Laden: Spieler %d an Stelle %d", gelesen[i].spieler, i);
            return 0;
        }

    // The array grows to the saved capacity but does not shrink to it. The old one is freed only
    // when the new one is there.
    if (k > kapazitaet) {
        auto* neu = W32_Memory_H_New<Statistik_Spieler>(static_cast<size_t>(k), owner());
        if (!neu) {
            Util_End_Program("Statistik_Spieler: Out of Memory\n");
            return 0;
        }
        W32_Memory_H_Free(satz);
        satz = neu;
        kapazitaet = k;
    } else {
        std::memset(satz, 0, sizeof(Statistik_Spieler) * static_cast<size_t>(kapazitaet));
    }
    if (n > 0) std::memcpy(satz, gelesen, bytes);
    anzahl = n;
    // Nothing after this point can refuse the block, so the old archive may go and the loaded one
    // takes its place.
    Liste_Delete_All(&tabellenarchiv);
    Liste_Move_Head(&archiv, &tabellenarchiv);
    return 1;
}
