#include "game/news_anzeige.h"

#include "club/bank.h"
#include "club/club.h"
#include "club/spielerdaten.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "matchview/spielankuendigung.h"
#include "menu/meldung.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "menu/texte.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "screens/einsetzen_1.h"
#include "screens/screens.h"
#include "season/kalender.h"
#include "season/news_intern.h"

#include <algorithm>
#include <cstdint>

using namespace news_intern;

namespace {

int warten = 0;
constexpr int EREIGNIS_FRAGE = 11;

// A turn notice is shown while the notice means something to the manager who reads it.
bool zug_ende_zeigen(int index, const Satz& s)
{
    Screen_Icon* status = Menue_Screen_Icon_Aus_Nummer(MENUE_ICON_STATUSZEILE);
    if (!status || !Menue_Screen_Icon_Ist_Vorhanden(MENUE_ICON_STATUSZEILE)) return true;
    if (status->status & ICON_DEAKTIVIERT) return false;
    const uint8_t* d = s.e.kopf.daten;
    const bool ohne_block = std::all_of(d, d + NEWS_DATEN, [](uint8_t b) { return b == 0xff; });
    (void)index;
    return ohne_block || (s.e.kopf.tag == Kalender_Get_Tag() && !Team_Hat_Aktiven_Manager(s.e.kopf.sender));
}

void antworten(const int* werte, int antwort)
{
    if (!werte) return;
    const int team = werte[0], id = werte[1];
    if (!Netzwerk_Ist_Client()) {
        News_Antwort_Geben(id, team, antwort);
        return;
    }
    // A client names the question by its id; the server builds the reply from the
    // question it stored. The client's copy of the question goes at once.
    const int index = News_Index_Von_Id(id);
    const int flags = News_Get_Flags(index, team);
    if (index < 0 || flags < 0 || !(flags & NEWS_FRAGE)) return;
    client_set_senden(id, -1, antwort, NEWS_SET_ANTWORT);
    set_intern(index, -1, -1, NEWS_SET_LOESCHEN, false);
}

} // namespace

int News_Zeige_Neue(int team)
{
    if (Netzwerk_Ist_Server()) {
        int zeilen = 0;
        Team_Internet_Server_Send_Startteams(Mitspieler_Tabelle, &zeilen);
        E1_Screen_Aktualisieren();
    }
    if (Menue_Ist_Modal()) {
        warten = 1;
        return 1;
    }
    if (warten > 0) {
        --warten;
        return 1;
    }
    if (!News_Ist_Init() || team < 0) return 0;
    if (Netzwerk_Ist_Client()) {
        // Each look (every few seconds while the manager sits in his office) asks the server
        // for the club's money and its new news, which bring the server's day and the
        // club's next opponent. The records of every club and their squads change with
        // the day, a new opponent or what a news tells (a shown news fetches the club's
        // own players, below); only then are they fetched again.
        const int tag = Kalender_Get_Tag(), saison = Kalender_Get_Saison(), gegner = Team_Globale.gegner;
        Bank_Internet_Client_Refresh(team);
        News_Internet_Client_Hole(team);
        if (Kalender_Get_Tag() != tag || Kalender_Get_Saison() != saison || Team_Globale.gegner != gegner)
            Team_Internet_Client_Refresh();
        E1_Screen_Aktualisieren();
    }
    // Announcements a client took from the server in this pass run from the next frame on,
    // before the menus; a dialog put up now would stand beneath them and be cleared with
    // the screen that follows them, unread. It waits for them.
    bool angekuendigt = false;
    for (int runden = 0; runden <= NEWS_MAX; ++runden) {
        const int index = News_Finde(team, -1, NEWS_ZEIGEN, NEWS_NICHT_ZEIGEN);
        if (index < 0) return 0;
        const int flags = iter.flags;
        Satz s;
        if (!satz_lesen(index, &s, true)) {
            set_intern(index, team, -1, NEWS_SET_LOESCHEN, true);
            continue;
        }
        if (flags & (NEWS_BINAER | NEWS_ANKUENDIGUNG)) {
            if (Netzwerk_Ist_Client() && !s.text.empty() &&
                Spielankuendigung_Aus_News_Uebernehmen(s.text.data(), static_cast<int>(s.text.size())))
                angekuendigt = true;
            News_Set(index, team, -1, NEWS_SET_LOESCHEN);
            continue;
        }
        if (angekuendigt) return 1;
        if (flags & NEWS_ZUG_ENDE) {
            if (!zug_ende_zeigen(index, s)) {
                News_Set(index, -1, -1, NEWS_SET_LOESCHEN);
                continue;
            }
        } else if (flags & NEWS_FRAGE) {
            const int32_t art = block_int(s.e.kopf.daten, 0);
            const int32_t klang = block_int(s.e.kopf.daten, 8);
            Menue_Meldung_Klang_Setzen(art == EREIGNIS_FRAGE && klang != 0 ? klang : -1);
            const int werte[2] = {team, s.e.id};
            Menue_Meldung_Anzeigen(2, team, text_von(s).c_str(),
                                   Screen_Text(TEXT_WERBUNG_SCREEN, TEXT_WERBUNG_JA),
                                   Screen_Text(TEXT_WERBUNG_SCREEN, TEXT_WERBUNG_NEIN), News_Antwort_Ja, News_Antwort_Nein,
                                   2, werte, 2, werte);
            Menue_Meldung_Klang_Setzen(-1);
            Msg_Debug("NEWS %d gezeigt", s.e.id);
            return 1;
        }
        // The text is shown as it is: it came from a file, a peer or a name, never a format.
        Msg_To_Manager(0, team, "%s", text_von(s).c_str());
        Msg_Debug("NEWS %d gezeigt", s.e.id);
        News_Set(index, team, -1, NEWS_SET_LOESCHEN);
        if (Netzwerk_Ist_Client()) {
            // What the news told of may have changed the club's squad and players.
            Team_Internet_Client_Get_Spielerblock(-1, team);
            Internet_Client_Hole_Teamspieler(team);
            Bank_Internet_Client_Get_Daten_2(team);
        }
        return 1;
    }
    return 0;
}

void News_Antwort_Ja(int* werte, int*) { antworten(werte, 1); }
void News_Antwort_Nein(int* werte, int*) { antworten(werte, 0); }
