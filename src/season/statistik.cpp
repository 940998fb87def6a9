#include "season/statistik.h"

#include "os/os_text.h"
#include "platform/io.h"
#include "platform/liste.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_memory.h"

#include <cstring>

namespace {

bool init = false;
Statistik_Spieler* satz = nullptr;
int32_t anzahl = 0;
int32_t kapazitaet = 0;
// The final tables of the leagues, newest first.
Liste_Element tabellenarchiv{};

const char* owner() { return "Statistik_Spieler"; }

// Room for one more record; false when the memory is not there.
bool platz()
{
    if (anzahl + 1 < kapazitaet) return true;
    Msg_Debug("Statistik_Spieler-Array von %d ist zu klein!\n", kapazitaet);
    int64_t neu = static_cast<int64_t>(kapazitaet) * 120 / 100;
    if (neu <= anzahl + 1) neu = anzahl + 2;
    if (neu > STATISTIK_MAX_SPIELER) {
        Msg_Debug("Statistik_Spieler: mehr als %d Spieler werden nicht gehalten", STATISTIK_MAX_SPIELER);
        return false;
    }
    auto* n = W32_Memory_H_New<Statistik_Spieler>(static_cast<size_t>(neu), owner());
    if (!n) {
        Util_End_Program("Speicher für Statistik_Spieler nicht vorhanden\n"_cp);
        return false;
    }
    if (anzahl > 0) std::memcpy(n, satz, sizeof(Statistik_Spieler) * static_cast<size_t>(anzahl));
    W32_Memory_H_Free(satz);
    satz = n;
    kapazitaet = static_cast<int32_t>(neu);
    return true;
}

Statistik_Spieler* anlegen(int spieler)
{
    if (!platz()) return nullptr;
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
    s.tore = s.einsaetze = s.einsaetze_international = s.minuten = 0;
    ++anzahl;
    return &s;
}

template <typename T, size_t N> void schieben(T (&verlauf)[N], T neu)
{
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
    if (!satz) {
        Liste_Delete_All(&tabellenarchiv);
        return;
    }
    anzahl = 0;
    kapazitaet = STATISTIK_START;
    init = true;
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
    if (note & 7) s->noten[0] = static_cast<uint8_t>((s->noten[0] & ~7) | (note & 7) | STATISTIK_NOTE_FERTIG);
    s->noten[0] |= note & (STATISTIK_NOTE_EINGEWECHSELT | STATISTIK_NOTE_AUSGEWECHSELT);
}

// ---------------------------------------------------------------- the save-game block

int Statistik_Speichern(FILE* stream)
{
    if (!Statistik_Ist_Init() || !stream) return 0;
    return Liste_Save_File(stream, &tabellenarchiv) && IO_Write(stream, &anzahl, 4) &&
           IO_Write(stream, &kapazitaet, 4) &&
           IO_Write_Packed(stream, satz, sizeof(Statistik_Spieler) * static_cast<size_t>(anzahl));
}

int Statistik_Laden(FILE* stream)
{
    if (!Statistik_Ist_Init() || !stream) return 0;
    Liste_Element archiv{};
    Liste_Init(&archiv);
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
    if (n < 0 || k < 1 || n > k || k > STATISTIK_MAX_SPIELER) {
        Msg_Debug("Statistik_Laden: %d von %d Spielern", n, k);
        return 0;
    }
    const size_t bytes = sizeof(Statistik_Spieler) * static_cast<size_t>(n);
    size_t roh = 0;
    auf.block = IO_Read_Packed_Block(stream, bytes, &roh);
    if (!auf.block || roh != bytes) return 0;
    const auto* gelesen = static_cast<const Statistik_Spieler*>(auf.block);
    for (int i = 0; i < n; ++i)
        if (gelesen[i].spieler < 0 || (i > 0 && gelesen[i].spieler <= gelesen[i - 1].spieler)) {
            Msg_Debug("Statistik_Laden: Spieler %d an Stelle %d", gelesen[i].spieler, i);
            return 0;
        }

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
    Liste_Delete_All(&tabellenarchiv);
    Liste_Move_Head(&archiv, &tabellenarchiv);
    return 1;
}
