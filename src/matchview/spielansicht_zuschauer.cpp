// The spectators. When a viewport's pitch picture is composed, every seat of the zones
// of its stands gets a record: filled or empty by the stand's attendance, one of the
// 15 spectator figures (sitting, standing, waving, with scarf or flag...), a facing, a
// place and the colours of the home or away fans, or of some other club. Every frame
// the filled seats are drawn and moved on: the fans of set 0 keep waving once the
// excitement of their side has caught them, those of sets 1..6 jump up once when their
// side cheers. Their clock is the match time, so they freeze while the match is paused.
#include "matchview/spielansicht.h"
#include "matchview/spielansicht_zuschauer.h"
#include "matchview/spielansicht_zuschauer_test.h"

#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "match/spielfeld_daten.h"
#include "matchview/stadion_geometrie.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int zone_plaetze(const Zuschauer_Zone& z)
{
    int n = 0;
    for (int r = 0; r < z.reihen; ++r) n += z.plaetze[r];
    return n;
}
constexpr int meiste_plaetze()
{
    int n = 0;
    for (int q = 0; q < ZUSCHAUER_ZONEN; ++q) n += std::max(zone_plaetze(ZUSCHAUER_ZONEN_A[q]), zone_plaetze(ZUSCHAUER_ZONEN_B[q]));
    return n;
}
static_assert(meiste_plaetze() == ZUSCHAUER_PLAETZE);

// The largest phase count a spectator set may claim.
constexpr uint32_t SATZ_MAX_PHASEN = 256;

struct Figurensatz {
    uint8_t* block = nullptr;
    const uint8_t** bilder = nullptr; // 16 x phases, sector-major
    int phasen = 0;
};
Figurensatz saetze[ZUSCHAUER_SAETZE];
int saetze_geladen = 0;
// How far any spectator frame reaches from its point (full-scale pixels).
int reichweite = 0;

const void* besitzer() { return reinterpret_cast<const void*>(&Spielansicht_Zuschaueranimationen_Laden); }

uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

void satz_freigeben(Figurensatz& s)
{
    if (s.block) W32_Memory_H_Free(s.block);
    if (s.bilder) W32_Memory_H_Free(s.bilder);
    s = Figurensatz{};
}

// The figure set by a draw r of 0..100 for a seat of an ordinary (1) or large (2) stand.
int satz_waehlen(int art, int r)
{
    if (art == 1) {
        if (r < 30) return 14;
        if (r < 50) return 1;
        if (r < 60) return 2;
        if (r < 70) return 5;
        if (r < 80) return 6;
        if (r < 85) return 7;
        if (r < 90) return 8;
        if (r < 100) return 9;
        return 0;
    }
    if (art == 2) {
        if (r < 30) return 3;
        if (r < 70) return 4;
        if (r < 80) return 10;
        if (r < 90) return 11;
        if (r < 100) return 12;
        return 0;
    }
    return 0;
}

} // namespace

int Spielansicht_Zufall(int a, int b)
{
    const int z = SortMisch_Ansicht_Zufall(0, 32767);
    const int spanne = b - a + 1;
    if (spanne <= 0) return a;
    return a + z % spanne;
}

// ---- the animation sets -------------------------------------------------------------------

int Spielansicht_Zuschauersatz_Aus_Speicher(int n, const uint8_t* daten, size_t groesse)
{
    if (n < 0 || n >= ZUSCHAUER_SAETZE || !daten || groesse < 12) return 0;
    Figurensatz& s = saetze[n];
    satz_freigeben(s);
    const uint32_t bytes = le32(daten), f = le32(daten + 4), anzahl = le32(daten + 8);
    if (f == 0 || f > SATZ_MAX_PHASEN || anzahl != 16 * f || bytes < sizeof(RLE_Kopf) ||
        12ull + 4ull * anzahl + bytes > groesse) {
        Msg_Debug("Spielansicht_Zuschaueranimationen_Laden: Figurensatz %d passt nicht in seinen Eintrag", n);
        return 0;
    }
    const uint8_t* tabelle = daten + 12;
    const uint8_t* quelle = tabelle + 4 * anzahl;
    std::vector<uint32_t> offsets(anzahl);
    for (uint32_t i = 0; i < anzahl; ++i) offsets[i] = le32(tabelle + 4 * i);
    std::vector<uint32_t> einzeln(offsets);
    std::sort(einzeln.begin(), einzeln.end());
    einzeln.erase(std::unique(einzeln.begin(), einzeln.end()), einzeln.end());
    for (uint32_t off : einzeln)
        if (off > bytes - sizeof(RLE_Kopf) || !RLE_Block_Pruefen(quelle + off, bytes - off, 8)) {
            Msg_Debug("Spielansicht_Zuschaueranimationen_Laden: Figurensatz %d: Bild bei %u beschaedigt", n, off);
            return 0;
        }
    s.block = static_cast<uint8_t*>(W32_Memory_H_Alloc(bytes, besitzer()));
    s.bilder = static_cast<const uint8_t**>(W32_Memory_H_Alloc(sizeof(uint8_t*) * anzahl, besitzer()));
    if (!s.block || !s.bilder) {
        satz_freigeben(s);
        return 0;
    }
    std::memcpy(s.block, quelle, bytes);
    for (uint32_t off : einzeln) {
        s.block[off + offsetof(RLE_Kopf, mirrored)] = 0;
        RLE_Kopf k;
        std::memcpy(&k, s.block + off, sizeof k);
        reichweite = std::max({reichweite, std::abs(k.x_offset) + k.width, std::abs(k.y_offset) + k.height});
    }
    for (uint32_t i = 0; i < anzahl; ++i) s.bilder[i] = s.block + offsets[i];
    s.phasen = static_cast<int>(f);
    return 1;
}

int Spielansicht_Zuschaueranimationen_Laden()
{
    if (saetze_geladen) return 1;
    const int slot = Resdateien_Tabelle.handle[RESDATEI_STADION_GFX];
    for (int n = 0; n < ZUSCHAUER_SAETZE; ++n) {
        const int eintrag = ZUSCHAUER_SATZ_EINTRAG[n];
        int typ = -1;
        const int datei = Resf_Eintrag_Suchen(slot, eintrag, &typ);
        const long groesse = datei >= 0 && typ == RESF_TYP_FRAMES ? Resf_Eintrag_Groesse(slot, eintrag) : -1;
        std::vector<uint8_t> daten(groesse >= 12 ? static_cast<size_t>(groesse) : 0);
        const bool gelesen = !daten.empty() && W32_File_Read(daten.data(), 1, daten.size(), datei) == daten.size();
        if (!gelesen || !Spielansicht_Zuschauersatz_Aus_Speicher(n, daten.data(), daten.size())) {
            Msg_Debug("Spielansicht_Zuschaueranimationen_Laden: Figurensatz %d (Eintrag %d) fehlt", n, eintrag);
            Spielansicht_Zuschaueranimationen_Freigeben();
            return 0;
        }
    }
    saetze_geladen = 1;
    return 1;
}

void Spielansicht_Zuschaueranimationen_Freigeben()
{
    for (Figurensatz& s : saetze) satz_freigeben(s);
    saetze_geladen = 0;
    reichweite = 0;
}

int Spielansicht_Zuschaueranimationen_Geladen() { return saetze_geladen; }

int Spielansicht_Zuschauer_Phasen(int satz)
{
    return satz >= 0 && satz < ZUSCHAUER_SAETZE ? saetze[satz].phasen : 0;
}

// ---- placing -------------------------------------------------------------------------------

void Spielansicht_Zuschauer_Setzen(Spielansicht_Daten* v)
{
    if (!v) return;
    v->zuschauer_anzahl = 0;
    const Spielfeld_Daten* spiel = v->spiel;
    if (!spiel) return;
    const int32_t zeit = spiel->letzter_frame;
    int anzahl = 0;
    for (int q = 0; q < ZUSCHAUER_ZONEN; ++q) {
        const int platz = ZONE_TRIBUENE[q];
        const int t = v->tribuenen[platz];
        if (t < 1 || t > 4) continue;
        const bool gross = t == 1;
        const Zuschauer_Zone& zone = gross ? ZUSCHAUER_ZONEN_B[q] : ZUSCHAUER_ZONEN_A[q];
        const int fuellung = spiel->fuellung[platz];
        for (int r = 0; r < zone.reihen; ++r) {
            int x = zone.start[r][0], y = zone.start[r][1];
            for (int j = 0; j < zone.plaetze[r] && anzahl < ZUSCHAUER_PLAETZE; ++j) {
                Spielansicht_Zuschauer z{};
                // A stand nobody came to stays empty; otherwise a seat is taken with the
                // attendance's chance.
                const int frei = Spielansicht_Zufall(0, 100);
                z.art = static_cast<uint8_t>(fuellung <= 0 || fuellung < frei ? 0 : gross ? 2 : 1);
                const int wahl = Spielansicht_Zufall(0, 100);
                z.satz = static_cast<uint8_t>(satz_waehlen(z.art, wahl));
                z.sektor = static_cast<uint8_t>(zone.sektor);
                z.x = x;
                z.y = y;
                if (z.art == 1) {
                    z.x += ZUSCHAUER_A_VERSATZ_X;
                    z.y += ZUSCHAUER_A_VERSATZ_Y;
                }
                z.phase = 0;
                z.wechsel = zeit;
                z.intervall = 50 + Spielansicht_Zufall(0, 300);
                z.spaeter = zeit + Spielansicht_Zufall(50, 5000);
                // The right part of the far stand and the right end (zones 2..5) hold the
                // away fans, the rest the home fans; some seats go to fans of other clubs.
                const bool gast = q >= 2 && q <= 5;
                const int fremd = Spielansicht_Zufall(0, 100);
                if (fremd >= (gast ? 30 : 70)) z.palette = static_cast<uint8_t>(PALETTE_PUBLIKUM + Spielansicht_Zufall(0, 4));
                else z.palette = static_cast<uint8_t>(gast ? Spielansicht_Zufall(20, 34) : Spielansicht_Zufall(3, 17));
                z.seite = gast ? 1 : 0;
                const bool gang = j % 4 == 3;
                x += gang ? zone.schritt_b[0] : zone.schritt_a[0];
                y += gang ? zone.schritt_b[1] : zone.schritt_a[1];
                v->zuschauer[anzahl++] = z;
            }
        }
    }
    v->zuschauer_anzahl = anzahl;
}

// ---- drawing and moving ----------------------------------------------------------------------

int Spielansicht_Zuschauer_Animieren(const Spielfeld_Daten* spiel, Spielansicht_Zuschauer* z)
{
    if (!z) return 0;
    const int p = z->phase;
    if (!spiel || z->satz >= ZUSCHAUER_SAETZE || z->seite > 1) return p;
    const int letzte = Spielansicht_Zuschauer_Phasen(z->satz) - 1;
    const int32_t zeit = spiel->letzter_frame;
    const int naechste = p + 1;
    if (z->satz == 0) {
        // Waving: once the excitement has caught a fan, he keeps waving.
        if (Spielansicht_Zufall(0, 100) < spiel->stimmung[z->seite]) z->animieren = 1;
        if (z->animieren && z->wechsel + z->intervall < zeit) {
            z->wechsel = zeit;
            return naechste > letzte ? 0 : naechste;
        }
        return p;
    }
    if (z->satz <= 6) {
        // Jumping up: while the side cheers, every other fan starts; the jump plays
        // once through and he sits down again.
        if (spiel->stimmung_anlass[z->seite] & 1) z->animieren = Spielansicht_Zufall(0, 100) < 50 ? 1 : 0;
        if (z->animieren && z->wechsel + z->intervall < zeit) {
            z->wechsel = zeit;
            if (naechste > letzte) {
                z->animieren = 0;
                return 0;
            }
            return naechste;
        }
    }
    return p;
}

void Spielansicht_Zuschauer_Zeichnen(Spielansicht_Daten* v)
{
    // Without their figures there is nothing to draw, and nobody moves on.
    if (!v || !saetze_geladen) return;
    const bool halb = v->groesse != ANSICHT_VOLL;
    // Only those near the visible window are handed to the sprite routine; all move on.
    const int links = v->scroll[0] - reichweite, rechts = v->scroll[0] + v->fenster[2] + reichweite;
    const int oben = v->scroll[1] - reichweite, unten = v->scroll[1] + v->fenster[3] + reichweite;
    for (int i = 0; i < v->zuschauer_anzahl && i < ZUSCHAUER_PLAETZE; ++i) {
        Spielansicht_Zuschauer& z = v->zuschauer[i];
        if (z.art == 0 || z.satz >= ZUSCHAUER_SAETZE) continue;
        const int x = halb ? z.x / 2 : z.x, y = halb ? z.y / 2 : z.y;
        if (x >= links && x < rechts && y >= oben && y < unten) {
            const Figurensatz& s = saetze[z.satz];
            const int phase = std::min<int>(z.phase, s.phasen - 1);
            Spielansicht_Sprite_Zeichnen(v, s.bilder[(z.sektor & 15) * s.phasen + phase], z.palette, x, y);
        }
        z.phase = static_cast<uint8_t>(Spielansicht_Zuschauer_Animieren(v->spiel, &z));
    }
}
