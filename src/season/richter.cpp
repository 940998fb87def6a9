#include "season/richter.h"

#include "club/bank.h"
#include "club/spieler.h"
#include "club/spielervertrag.h"
#include "club/team.h"
#include "platform/netzmodus.h"
#include "os/os_text.h"
#include "platform/liste.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"
#include "season/ereignis.h"
#include "season/kalender.h"
#include "season/news.h"

#include <cstring>

namespace {

constexpr int FLAGS_KREDIT = NEWS_KAT_GELD | NEWS_MELDUNG; // 4100

Richter_Anfrage block(int index)
{
    Richter_Anfrage a;
    std::memcpy(&a, News_Get_Daten(index), sizeof a);
    return a;
}

const char* name(int team)
{
    if (team < 0 || team >= Team_Globale.anzahl_teams) return "";
    const char* n = Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ);
    return n ? n : "";
}

void kredit_nachricht(const Richter_Anfrage& a, const char* format)
{
    News_Neu(-1, a.team, -1, FLAGS_KREDIT, nullptr, format, name(a.anderes_team));
}

bool laeuft_ab(int typ) { return typ >= 5 && typ <= 13 && typ != 8; }

void frage_ablaufen(int index, const Richter_Anfrage& a)
{
    if (!laeuft_ab(a.typ)) return;
    News_Set(index, -1, -1, NEWS_SET_LOESCHEN);
    if (a.typ == RICHTER_KREDIT) kredit_nachricht(a, "Ihre Anfrage nach einem Kredit von %s wurde nicht beantwortet.");
}

void kredit(const Richter_Anfrage& a)
{
    if (a.antwort == 0) {
        kredit_nachricht(a, "Ihre Anfrage nach einem Kredit von %s wurde leider abgelehnt.");
        return;
    }
    if (Bank_Vertrag_Abschliessen(a.anderes_team, a.team, static_cast<float>(a.wert_16), a.wert_24, 0,
                                  static_cast<float>(a.wert_20), 0))
        kredit_nachricht(a, "%s stellte Ihnen den gewünschten Kredit zur Verfügung. Das Geld ist bereits auf Ihrem "
                            "Konto eingegangen."_cp);
    else
        kredit_nachricht(a, "%s wollte den gewünschten Kredit zur Verfügung stellen, das Konto war aber leider "
                            "nicht gedeckt."_cp);
}

void antwort_ausfuehren(int index, const Richter_Anfrage& a, int heute)
{
    const int sender = News_Get_Absender(index);
    News_Set(index, -1, -1, NEWS_SET_LOESCHEN);
    // Only the club the question was put to can have answered it: a reply from any other
    // sender is not one the news display made, and it changes nothing.
    const int gefragt = Richter_Gefragtes_Team(a);
    if (gefragt < 0) return;
    if (sender != gefragt) {
        Msg_Debug("Richter: Antwort von Team %d auf Anfrage %d an Team %d verworfen", sender, a.typ, gefragt);
        return;
    }
    switch (a.typ) {
    case RICHTER_KREDIT:
        if (heute < a.frist) kredit(a);
        break;
    case RICHTER_EREIGNIS:
        if (heute < a.frist) Ereignis_Antwort(&a);
        break;
    case RICHTER_VERTRAGSVERLAENGERUNG:
        Spieler_Richter_Vertragsverlaengerung(&a);
        break;
    case RICHTER_MANAGER_ANGEBOT:
        Spieler_Richter_Manager_Angebot(&a);
        break;
    default:
        break;
    }
}

} // namespace

int Richter_Gefragtes_Team(const Richter_Anfrage& anfrage)
{
    switch (anfrage.typ) {
    case RICHTER_KREDIT:
        return anfrage.anderes_team;
    case RICHTER_EREIGNIS:
    case RICHTER_VERTRAGSVERLAENGERUNG:
    case RICHTER_MANAGER_ANGEBOT:
        return anfrage.team;
    default:
        return -1;
    }
}

void Richter_Pruefe_Anfragen()
{
    if (Netzwerk_Ist_Client() || !News_Ist_Init()) return;
    const int heute = Kalender_Get_Tag();
    // Both walks delete as they go; the walk stays on the news after a deleted one.
    for (int i = News_Erste(-1, NEWS_FRAGE); i >= 0; i = News_Naechste()) {
        const Richter_Anfrage a = block(i);
        if (a.antwort == RICHTER_OFFEN && heute >= a.frist) frage_ablaufen(i, a);
    }
    for (int i = News_Erste(-1, NEWS_ANTWORT); i >= 0; i = News_Naechste()) {
        const Richter_Anfrage a = block(i);
        if (a.antwort != RICHTER_OFFEN) antwort_ausfuehren(i, a, heute);
    }
}

Liste_Element* Richter_Internet_Liste()
{
    static Liste_Element liste{};
    if (Liste_Lookup(&liste) < 0) Liste_Init(&liste);
    return &liste;
}

int Richter_Internet_Server_Send_Liste(void** ausgabe)
{
    if (!ausgabe) {
        Msg_Debug("Richter_Internet_Server_Send_Liste: NULL-Pointer!");
        return 0;
    }
    // Only elements of a known kind are sent, and no kind is known: every element is
    // passed over and the answer is the empty list, its end mark alone.
    Liste_Element* liste = Richter_Internet_Liste();
    for (Liste_Element* e = Liste_First_Element(liste); e; e = Liste_Next_Element(liste, e))
        Msg_Debug("Richter_Internet_Server_Send_Liste: Listentyp unbekannt!");
    auto* leer = static_cast<uint32_t*>(
        W32_Memory_H_Alloc(sizeof(uint32_t), reinterpret_cast<const void*>(&Richter_Internet_Server_Send_Liste)));
    if (!leer) return 0;
    *leer = LISTE_MARKE_ENDE;
    *ausgabe = leer;
    return static_cast<int>(sizeof(uint32_t));
}

int Richter_Internet_Server_Neues_Element(const void* daten, int laenge, int art)
{
    // Peers fill this list and nothing ever empties it, so it holds a bounded number of
    // elements, each no larger than a question's block: the list's bytes stay bounded.
    if (!daten || laenge <= 0 || laenge > RICHTER_ELEMENT_MAX) {
        Msg_Debug("Richter_Internet_Server_Neues_Element: Element von %d Bytes abgelehnt!", laenge);
        return 0;
    }
    Liste_Element* liste = Richter_Internet_Liste();
    if (Liste_Count(liste) >= RICHTER_LISTE_MAX) {
        Msg_Debug("Richter_Internet_Server_Neues_Element: Liste voll!");
        return 0;
    }
    return Liste_Insert(liste, nullptr, daten, laenge, art) ? 1 : 0;
}
