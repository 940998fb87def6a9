// The event file: its events are read, their texts checked against what their
// categories print, and every trigger then runs over a small world with the texts that
// were kept, at a handful of places of the random table.
#include "ziel.h"
#include "welt.h"

#include "club/bank.h"
#include "club/stadion.h"
#include "platform/sortmisch.h"
#include "season/ereignis.h"
#include "season/ereignis_test.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/richter.h"

namespace {

// Needs the world that lauf has built and at least one event. The modules are opened here and
// closed in reverse order at the end, so nothing of them is left for the next input.
void ausloesen()
{
    Bank_Init();
    Stadion_Init();
    for (int t = 1; t < FUZZ_TEAMS; ++t) {
        Bank_Konto_Eroeffnen(t, 1000000, 0);
        Stadion_Daten v{};
        v.kapazitaet = 20000;
        v.komfort = 60;
        v.modell = 5;
        Stadion_Neu(t, &v);
    }
    Kalender_Init(nullptr);
    News_Init();
    // Every category's trigger at places of the table where its draws come out.
    for (int p = 0; p < 6000; p += 97) {
        // Set anew in each pass, so where a pass starts depends on p alone and not on how many
        // draws the pass before used up. The places run 0, 97, 194 and so on up to 5917, which
        // makes 62 passes.
        SortMisch_Set_Index(p, 0);
        Ereignis_Nach_Spiel(1, 10, 0);
        Ereignis_Nach_Spiel(1, 0, 5);
        Ereignis_Nach_Spiel(2, 3, 4);
        Ereignis_Spielerentwicklung(1, 0, 0, 2);
        Ereignis_Spieler_Nicht_Eingesetzt(1, 2);
        Ereignis_Stadionalter(2);
        Ereignis_Jeden_Tag();
    }
    for (int n = 0; n < Ereignis_Anzahl(); ++n) {
        const Ereignis_Eintrag* e = Ereignis_Get(n);
        if (!e) continue;
        // Answers each event directly, whether or not a trigger above has asked its question.
        // Index, category and sound come from the same entry so that the request fits the event.
        // The values are given by position and follow the field order of Richter_Anfrage.
        const Richter_Anfrage a{RICHTER_EREIGNIS, 1, 2, 40, e->kategorie, 6, n, 1000, e->sound, 1};
        Ereignis_Antwort(&a);
    }
    News_Free();
    Kalender_Free();
    Stadion_DeInit();
    Bank_DeInit();
}

int lauf(const uint8_t* daten, size_t groesse)
{
    Fuzz_Welt_Bauen();
    // The input has no terminating zero, so its length has to go along.
    Ereignis_Aus_Text(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    // Runs even when no event was read, so the choice is also asked for categories that have none.
    for (int k = 0; k < EREIGNIS_KATEGORIEN; ++k) Ereignis_Zufall(k);
    if (Ereignis_Anzahl() > 0) ausloesen();
    // Has to be taken before Ereignis_Free, because the count is what tells whether the input was
    // accepted.
    const int ok = Ereignis_Anzahl() > 0;
    Ereignis_Free();
    Fuzz_Welt_Abbauen();
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    // One event for each of fifteen categories. The placeholders differ from category to category,
    // and a JA_TEXT may take fewer than its TEXT: "%s %d->%d fuer %s?" is answered by "%s bis %d".
    // WERT1 and WERT2 also appear with negative values, and some events leave them out.
    const std::string text =
        "; Ereignisse\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE RANDALE\r\n  TEXT \"Schaden %s, Komfort %d\"\r\n  WERT1 1000\r\n  WERT2 5\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE SERIEN_SIEGE\r\n  TEXT \"Bonus %s\"\r\n  WERT1 100000\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE SERIEN_NIEDERLAGEN\r\n  TEXT \"Strafe %s\"\r\n  WERT1 50000\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE SPIELER_NEGATIVES_ATTRIBUT_WEG\r\n  TEXT \"%s fuer %s ohne %s?\"\r\n"
        "  JA_TEXT \"%s ohne %s\"\r\n  NEIN_TEXT \"%s mit %s\"\r\n  WERT1 60\r\n  SOUND 3\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE SPIELER_BEENDET_AKTUELLES_TRAINING\r\n  TEXT \"%s lernt %s fuer %s?\"\r\n"
        "  JA_TEXT \"%s kann %s\"\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE SPIELER_NEGATIVES_ATTRIBUT_DAZU\r\n  TEXT \"%s hat %s\"\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE ZUSCHAUER_EUPHORIE\r\n  TEXT \"Fieber\"\r\n  WERT1 120\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE SPIELER_NICHT_EINGESETZT\r\n  TEXT \"%s ist sauer\"\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE SPIELERGEWERKSCHAFT_UNZUFRIEDEN\r\n  TEXT \"-%d%%\"\r\n  WERT1 -20\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE SPIELERGEWERKSCHAFT_ZUFRIEDEN\r\n  TEXT \"+%d\"\r\n  WERT1 20\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE SPIELER_TALENT_JETZT_ERLERNBAR\r\n  TEXT \"%s kann %s lernen\"\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE SPIELER_TALENT_NICHT_MEHR_ERLERNBAR\r\n  TEXT \"%s nie fuer %s\"\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE SPIELERGEWERKSCHAFT_WAHL\r\n  TEXT \"%s gewaehlt, %d\"\r\n  WERT1 1\r\n"
        "  WERT2 -10\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE SPIELER_MAXSTAEKE_VERAENDERT\r\n  TEXT \"%s %d->%d fuer %s?\"\r\n"
        "  JA_TEXT \"%s bis %d\"\r\n"
        "NEUES_EREIGNIS\r\n  KATEGORIE STADIONALTER\r\n  TEXT \"Komfort %d\"\r\n  WERT2 4\r\n";
    // Copies the characters without the string's closing zero, the same form in which lauf
    // receives its input.
    return {Fuzz_Bytes(text.begin(), text.end())};
}

} // namespace

FUZZ_ZIEL(ereignis, lauf, saat)
