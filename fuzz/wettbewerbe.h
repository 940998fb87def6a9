// What the competition targets read into: the record block, set up before a run and
// freed after it, with the reader's memory of the last good set forgotten and a
// requested program end taken back, so that every run starts alike. A small
// competitions file with every kind of record gives the seeds their content.
#pragma once
#include "vereine.h"
#include "ziel.h"

#include "platform/app.h"
#include "platform/rle.h"
#include "platform/w32_memory.h"
#include "season/wettbewerb.h"
#include "season/wettbewerbconfig.h"
#include "season/wettbewerbconfig_test.h"

inline void Fuzz_Wettbewerbe_Auf()
{
    Fuzz_Behaltenes_Abbauen();
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Wettbewerb_Config_Zuruecksetzen();
    Wettbewerb_Anlegen();
}

inline void Fuzz_Wettbewerbe_Ab()
{
    Wettbewerb_Alias_Listen_Free();
    Wettbewerb_Free();
    Wettbewerb_Config_Zuruecksetzen();
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    W32_Win_Quit_Status = 0;
}

// Leagues in a system, a cup with a pairing list, groups before a final, quotas,
// fill-up lines, qualification lists and the alias file's names.
inline std::string Fuzz_Wettbewerbsdatei()
{
    return "VERSION 201\r\n"
           "NEUER_WETTBEWERB\r\nIDENTIFIKATION L1\r\nNAME \"Liga Eins\"\r\nTEAMS 6\r\nBASISLIGA JA\r\nLAND #Land\r\n"
           "VISUELL_NACHFOLGER L2\r\nSUPER_ART LIGA\r\nSTARTTEILNEHMER 10,11,12,13,14,15\r\n"
           "QUALI_FUER L1,L1,L1,L1,L2,L2\r\nQUALI_FUER POKAL,POKAL\r\nMODUS ENGLISCHE_TABELLE\r\n"
           "NEUER_WETTBEWERB\r\nIDENTIFIKATION L2\r\nNAME \"Liga Zwei\"\r\nTEAMS 5\r\nBASISLIGA JA\r\nSUPER_ART LIGA\r\n"
           "STARTTEILNEHMER 16,17,18,19,#Verein\r\nQUALI_FUER L1,L1,L2,L2,L2\r\n"
           "NEUER_WETTBEWERB\r\nIDENTIFIKATION POKAL\r\nNAME Pokal\r\nTEAMS 8\r\nMODUS KO_SYSTEM\r\nMODUS RUECKSPIELE\r\n"
           "WER_GEGEN_WEN 1,0,3,2,5,4,7,6\r\nRUNDENTEXT VIERTELFINALE\r\nRUNDENTEXT HALBFINALE\r\nRUNDENTEXT FINALE\r\n"
           "AUFFUELL_MIT_TEAMS 20,40,4\r\nSTARTTEILNEHMER 10,16\r\n"
           "NEUER_WETTBEWERB\r\nIDENTIFIKATION GA\r\nNAME Turnier\r\nGRUPPEN_NAME \"Gruppe A\"\r\nTEAMS 4\r\n"
           "PARALLELGRUPPE GB\r\nNACHFOLGERUNDE END\r\nQUALI_LAND 3,2\r\nSTARTTEILNEHMER 21,22,23,24\r\n"
           "QUALI_FUER END,END\r\nSUPER_ART TURNIER\r\nWEITERKOMM_ANZ 4\r\nQUALIFIKANTEN_MISCHEN JA\r\n"
           "NEUER_WETTBEWERB\r\nIDENTIFIKATION GB\r\nGRUPPEN_NAME \"Gruppe B\"\r\nTEAMS 4\r\nNACHFOLGERUNDE END\r\n"
           "STARTTEILNEHMER 25,26,27,28\r\nQUALI_FUER END,END\r\nSUPER_ART TURNIER\r\n"
           "NEUER_WETTBEWERB\r\nIDENTIFIKATION END\r\nNAME Endrunde\r\nTEAMS 4\r\nMODUS KO_SYSTEM\r\nALLE_X_JAHRE 2\r\n"
           "SUPER_ART TURNIER\r\nGRAFIK_NUMMER 9\r\n";
}

// Writes the small file (or another) and its alias file and reads them; true when read.
inline bool Fuzz_Wettbewerbe_Lesen(const std::string& text = Fuzz_Wettbewerbsdatei())
{
    const std::string alias = "Land\t\t 3\r\nVerein\t\t 29\r\n";
    Fuzz_Config_Schreiben("1_wettbewerb.cfg", text.data(), text.size());
    Fuzz_Config_Schreiben("1_wettbewerb_alias.cfg", alias.data(), alias.size());
    Wettbewerb_Alias_Listen_Init();
    const int ok = Wettbewerb_Config_Lesen(0, 0);
    Wettbewerb_Alias_Listen_Free();
    return ok == 1;
}

// Asks the records what the game asks them, so that a record that got in is used.
inline void Fuzz_Wettbewerbe_Befragen()
{
    int liste[WETTBEWERB_ANZAHL];
    Wettbewerb_Aktive_Wettbewerbe(liste, -1, -1);
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        const int id = Wettbewerb_Array[i].id;
        if (!Wettbewerb_Array[i].name[0]) continue;
        Wettbewerb_Get_Info(id);
        Wettbewerb_Get_Teams(id, liste);
        Wettbewerb_Get_System_Teams(id, liste);
        Wettbewerb_Get_Wurzel(id);
        Wettbewerb_Ist_International(id);
        Wettbewerb_Spieltag_Name(id, -1, -1);
        Wettbewerb_Get_Name(id, 1);
        for (int e = Wettbewerb_Hierarchie_Spitze(id); e != -1; e = Wettbewerb_Hierarchie_Naechste())
            for (int r = Visuell_Horizontal(e); r != -1; r = Hierarchien()) Wettbewerb_Get_Info(r);
    }
    void* block = nullptr;
    Wettbewerb_Internet_Server_Init(&block, nullptr, nullptr);
    if (block) W32_Memory_H_Free(block);
}
