// The live record of one match under the real-time engine and its parts. The record
// is saved whole with the game and sent whole to a network client, so every layout
// here is a storage and wire format: packed, little-endian, checked field by field.
// Coordinates are centimetres on a pitch 10800 long (x) and 6806 wide (y), centre
// (5400, 3403), z upwards; speeds are cm/s. Entries and objects 0..16 belong to the
// home side, 17..33 to the away side.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int SPIELFELD_SPIELER = 34;        // player entries and player objects
constexpr int SPIELFELD_SEITE = 17;          // places per side: keeper, 10 starters, 6 substitutes
constexpr int SPIELFELD_OBJEKTE = 53;
constexpr int SPIELFELD_ANWEISUNGEN = 4;     // instruction ring per object
constexpr int SPIELFELD_BEFEHLE = 10;        // queued network commands
constexpr int SPIELFELD_PRUEFMINUTEN = 140;  // minutes with a position checksum pair
constexpr int SPIELFELD_WECHSEL_PLAETZE = 7; // substitution queue places per side
constexpr int SPIELFELD_MAX_SPIELE = 200;    // match records at a time
constexpr int SPIELFELD_BANKPLAETZE = 8;     // bench seats per side

// Object numbers.
constexpr int OBJ_SCHIRI = 34;
constexpr int OBJ_LINIENRICHTER_1 = 35;
constexpr int OBJ_LINIENRICHTER_2 = 36;
constexpr int OBJ_BALL = 37;
constexpr int OBJ_OFFIZIELLER = 38;
constexpr int OBJ_ECKFAHNE = 39;  // 39..42
constexpr int OBJ_TORTEIL = 43;   // 43..50: 43..46 the goal at x = 0, 47..50 the goal at x = 10800
constexpr int OBJ_TRAINER = 51;   // 51 home, 52 away

// The task of a player object (its `aktion`; 0 none). A set piece walks its taker, his
// partner and the wall through their states; substitutes walk on and off; a keeper's
// restart and a foul's fallen players have theirs. The keeper's restarts share values
// with the throw-in's run, which never fall on one player at one time.
enum Spielfeld_Aktion : uint8_t {
    AKTION_KEINE = 0,
    AKTION_BALL_1 = 1,  // 1 and 2: short ball tasks, cleared when the ball changes hands
    AKTION_BALL_2 = 2,
    AKTION_BALL_3 = 3,
    AKTION_ABSTOSS = 4,
    AKTION_ABSTOSS_WARTEN = 5,
    AKTION_ABSTOSS_ANLAUF = 6,
    AKTION_ECKE = 7,
    AKTION_ECKE_WARTEN = 8,
    AKTION_ECKE_ANLAUF = 9,
    AKTION_EINWURF = 10,
    AKTION_EINWURF_WARTEN = 11,
    AKTION_EINWURF_PARTNER = 14,
    AKTION_ANSTOSS = 15,
    AKTION_ANSTOSS_PARTNER = 16,
    AKTION_ANSTOSS_PUNKT = 17,
    AKTION_ELFMETER = 18,
    AKTION_ELFMETER_WARTEN = 19,
    AKTION_ELFMETER_ANLAUF = 20,
    AKTION_FREISTOSS = 21,
    AKTION_FREISTOSS_WARTEN = 22,  // the taker waits at the ball: nobody takes it from him
    AKTION_FREISTOSS_BALL = 23,
    AKTION_PARTNER = 25,           // the free kick's partner (variants 1 and 2)
    AKTION_PARTNER_WARTEN = 26,
    AKTION_PARTNER_BALL = 27,      // a duel does not send him deciding anew
    AKTION_MAUER_0 = 29,           // the wall's places 29..34
    AKTION_MAUER_5 = 34,
    AKTION_MAUER_STEHT = 35,
    AKTION_EINLAUFEN = 36,         // 36, 37: a substitute walking on
    AKTION_EINGELAUFEN = 37,
    AKTION_AUSLAUFEN = 38,         // 38, 39: a substituted player walking off
    AKTION_AUSGELAUFEN = 39,
    AKTION_EINWURF_LAEUFT = 40,
    AKTION_TW_BODEN = 40,          // a keeper's kick from the ground
    AKTION_TW_ABSCHLAG = 41,       // a keeper's punt
    AKTION_TW_ABWURF = 42,         // a keeper's throw
    AKTION_NACH_FOUL = 43,         // 43, 44: lying after a foul
    AKTION_VERLETZT = 44,
    AKTION_VERLETZT_LIEGT = 45,
    AKTION_VERLETZT_GEHT = 46,     // 46, 48: an injured player leaving
    AKTION_VERLETZT_RAUS = 48,
    AKTION_TORWART_BRINGEN = 50,
};

// The skills of a player entry (`faehigkeit`, 0..1300), drawn from his strength and
// the special attributes behind them before the match. A skill is raised when it is
// above his match strength: he has its attribute. Only the skills the engine reads
// carry a name; the others are computed and stored with the record all the same.
constexpr int SPIELFELD_FAEHIGKEITEN = 37;
enum Spielfeld_Faehigkeit : int {
    FAEHIGKEIT_GRUNDWERT = 0,         // the strength the side-wide effects give him
    FAEHIGKEIT_SCHUSSKRAFT = 1,       // shot power; a short pass keeps possession
    FAEHIGKEIT_AUSDAUER = 2,          // stamina at the start of a period
    FAEHIGKEIT_ZWEIKAMPF = 3,         // a challenger's strength in a duel
    FAEHIGKEIT_TECHNIK = 4,           // chipped shots, the length of a pass run
    FAEHIGKEIT_LAUFWEGE = 5,          // how far an attacker's runs leave his zone
    FAEHIGKEIT_PASSSPIEL = 6,         // the pass search's weight
    FAEHIGKEIT_TEMPO = 7,             // running speed
    FAEHIGKEIT_BALLFUEHRUNG = 8,      // the holder's strength on the ball
    FAEHIGKEIT_ABSCHLUSS = 9,         // shots from close range
    FAEHIGKEIT_FERNSCHUSS = 10,
    FAEHIGKEIT_FLANKE = 11,           // crosses, and a dribble out to the wing
    FAEHIGKEIT_FREISTOSS = 12,
    FAEHIGKEIT_STANDARDSCHUSS = 13,   // the aim of a penalty or a set piece shot
    FAEHIGKEIT_ECKE = 14,
    FAEHIGKEIT_INSTINKT = 15,         // shot power bonus, a rebound off the post
    FAEHIGKEIT_ROBUSTHEIT = 16,       // against injury
    FAEHIGKEIT_KOPFBALL = 17,         // reach and duels in the air
    FAEHIGKEIT_NERVEN = 18,           // calm while the score is close
    FAEHIGKEIT_TACKLING = 19,
    FAEHIGKEIT_WEITE_BAELLE = 20,     // long balls keep possession
    FAEHIGKEIT_MANNDECKUNG = 21,      // against the man he marks
    FAEHIGKEIT_TW_REFLEXE = 22,       // a keeper's reaction to a shot
    FAEHIGKEIT_ELFMETER = 23,         // a penalty taker who fools the keeper
    FAEHIGKEIT_TW_HERAUSLAUFEN = 24,  // how far a keeper comes out; also his 3 and 7
    FAEHIGKEIT_TW_ABWURF = 26,        // the length of a keeper's pass run
    FAEHIGKEIT_EINSATZSERIE = 27,     // tiredness from matches in a row
    FAEHIGKEIT_BALLANNAHME = 28,      // taking a high ball down
    FAEHIGKEIT_VERSTECKTE_FOULS = 32, // fouls the referee does not see
    FAEHIGKEIT_SCHWALBE = 33,         // diving
};

// Pitch.
constexpr int SPIELFELD_LAENGE = 10800;
constexpr int SPIELFELD_BREITE = 6806;
constexpr int SPIELFELD_MITTE_X = 5400;
constexpr int SPIELFELD_MITTE_Y = 3403;
// How far beside the pitch a point of a record may lie, and the highest speed (cm/s) in it.
constexpr float SPIELFELD_RAND = SPIELFELD_LAENGE;
constexpr float SPIELFELD_TEMPO_MAX = 100000.0f;

// Player entry status bits. A player still playing is exactly SF_STATUS_FELD, a
// substitute exactly SF_STATUS_BANK; any further bit takes him out of every search.
constexpr int32_t SF_STATUS_FELD = 0x10;
constexpr int32_t SF_STATUS_BANK = 0x20;
constexpr int32_t SF_STATUS_VERLETZT = 0x40;
// The card marks: 0x80 a yellow-card mark (brought along, never set by the match),
// yellow-red and red (sent off in this match).
constexpr int32_t SF_STATUS_GELB = 0x80;
constexpr int32_t SF_STATUS_GELBROT = 0x100;
constexpr int32_t SF_STATUS_ROT = 0x200;
constexpr int32_t SF_STATUS_AUSGEWECHSELT = 0x100000; // left the pitch for good
// Sent off: yellow-red or red.
constexpr int32_t SF_STATUS_PLATZVERWEIS = SF_STATUS_GELBROT | SF_STATUS_ROT;
// Any card mark.
constexpr int32_t SF_STATUS_KARTEN = SF_STATUS_GELB | SF_STATUS_PLATZVERWEIS;
// Injured or sent off: a player leaving with one of these still counts as on the pitch.
constexpr int32_t SF_STATUS_BLEIBT_AUF_FELD = SF_STATUS_VERLETZT | SF_STATUS_PLATZVERWEIS;
// Not to be picked for a substitution: a card mark or substituted.
constexpr int32_t SF_STATUS_NICHT_WAEHLBAR = SF_STATUS_KARTEN | SF_STATUS_AUSGEWECHSELT;
// Out of the play: injured, a card mark or substituted.
constexpr int32_t SF_STATUS_RAUS = SF_STATUS_VERLETZT | SF_STATUS_NICHT_WAEHLBAR;
// What survives the end of a period: on the pitch or the bench, and the marks above.
constexpr int32_t SF_STATUS_BEHALTEN = SF_STATUS_FELD | SF_STATUS_BANK | SF_STATUS_RAUS;
// The low bits a substitute taken off while already off the pitch keeps.
constexpr int32_t SF_STATUS_UNTERE_BITS = 0x0F;
static_assert(SF_STATUS_KARTEN == 0x380 && SF_STATUS_PLATZVERWEIS == 0x300 && SF_STATUS_BLEIBT_AUF_FELD == 0x340);
static_assert(SF_STATUS_RAUS == 0x1003C0 && SF_STATUS_NICHT_WAEHLBAR == 0x100380 && SF_STATUS_BEHALTEN == 0x1003F0);

// Game phases.
enum Spielfeld_Phase : int32_t {
    PHASE_SPIEL = 0,
    PHASE_EINWURF = 1,
    PHASE_ABSTOSS = 2,
    PHASE_ECKE = 3,
    PHASE_ANSTOSS = 4,
    PHASE_HALBZEITENDE = 5,
    PHASE_ELFMETER = 6,
    PHASE_ELFERSCHIESSEN = 7,
    PHASE_FREISTOSS = 8,
    PHASE_WECHSEL = 9,
    PHASE_VERLETZUNG = 10,
    PHASE_JUBEL = 11,
};
constexpr int SPIELFELD_PHASEN = 12;

// Weather codes.
constexpr uint8_t WETTER_TROCKEN = 0;
constexpr uint8_t WETTER_REGEN = 1;
constexpr uint8_t WETTER_STARKREGEN = 3;
constexpr uint8_t WETTER_SCHNEE_DACH = 4;
constexpr uint8_t WETTER_SCHNEE = 5;
constexpr uint8_t WETTER_STARKSCHNEE = 6;

#pragma pack(push, 1)

// One instruction of an object's ring: where to go, how fast, which animation.
struct Anweisung {
    float phasendauer;        // ms per phase; 0 = still picture
    uint8_t erste_phase;
    uint8_t phasen;
    uint8_t letzte_phase;
    int8_t wiederholungen;    // -1 endless; 255 in a free slot
    float tempo;
    float steig_tempo;
    float ziel_x, ziel_y, ziel_z;
    float ziel_dx, ziel_dy;   // target step per frame while a change of target is smoothed
    int8_t phasenschritt;
    uint8_t merker;           // 0 interruptible, else busy
    uint8_t halten;
    uint8_t ziel_links, ziel_unten;
    uint8_t frei_41[3];
    int32_t animation;        // -1 free slot
    int8_t anim_phase;
    uint8_t richtung;         // facing sector, written by the match view
    int16_t blick;            // object faced (37 the ball), -1 the target
};

// One player entry; entry i goes with object i.
struct Spielfeld_Spieler {
    int32_t spieler;          // player number, -1 empty place
    int32_t bedraengung;
    uint8_t ki_merker;
    int8_t deckt;
    int8_t gedeckt_von;
    uint8_t karten;
    int32_t kondition;        // 0..10000
    int16_t ermuedung;        // 0..1000
    uint8_t minuten_gespielt;
    uint8_t form_merker;
    int32_t laufzone[4];      // x from, x to, y from, y to
    int32_t aktionszone[4];   // defending x, attacking x, defending y, attacking y
    uint8_t frei_52[8];
    int32_t status;
    int16_t staerke;
    int16_t faehigkeit[SPIELFELD_FAEHIGKEITEN];
    uint8_t bankplatz;
    uint8_t einsatz;
    uint8_t rolle;
    uint8_t position;         // shirt number
    uint8_t anweisung[7];
    uint8_t ansicht;
    uint8_t spielwerte[25];          // presence grid: 100 cells of 2 bits (cell c: byte c / 4, bits 2 (c % 4))
    uint8_t sonder[12];
    uint8_t aufenthalt_zelle[2];     // column and row of the grid cell last counted; 255 none
    uint8_t anzeige_merker;
    uint8_t duell_merker;
    uint8_t frei_193[3];
    int32_t ansicht_wert;
    uint8_t ausdauer_stufe;
    uint8_t frei_201[3];
};

// One movable object: a player, an official, the ball, a corner flag, a goal part or a coach.
struct Spielfeld_Objekt {
    float vx, vy, vz;
    float dvx, dvy;
    float luft_bremse_x, boden_bremse_x, luft_bremse_y, boden_bremse_y;
    float reaktion;
    float anim_zeit;
    float sperre_a, sperre_b;
    float flug_start, flug_zeit;
    int32_t laufweg;
    uint8_t neu;
    uint8_t entscheiden;
    uint8_t abbrechen;
    uint8_t ist_ball;
    uint8_t am_ball;
    uint8_t torwart;
    uint8_t aktion;
    int8_t glaett_schritt, glaett_rest, glaett_min;
    uint8_t frei_74[2];
    int32_t ansicht_x, ansicht_y;  // screen point, kept by the match view
    float x, y, z;
    float mess_x, mess_y;
    int8_t slot;
    uint8_t nummer;                // the object's own number, written by the match view
    uint8_t frei_106[2];
    Anweisung anweisungen[SPIELFELD_ANWEISUNGEN];
    uint8_t aktiv;
    uint8_t ohne_ball_link;
    uint8_t frei_318[2];
    int32_t darstellung;           // palette number of the view; -1 not drawn
    uint8_t ansicht_merker[3];     // shown animation and phase, kept by the view
    uint8_t torwart_merker;        // the view's shown sector; 255 makes it turn at once
    uint8_t ansicht_halten[8];     // hold time and held animation, kept by the view
};

// One tactic command of the network lock-step.
struct Netz_Befehl {
    uint8_t frei_0[8];
    int16_t faellig_minute[2];     // 0 = free for that side
    uint8_t faellig_halbzeit[2];
    uint8_t frei_14;
    uint8_t aenderung[2];          // 1 effort, 2 tactics, 4 substitution queues, 0x10 home points
    uint8_t wechsel_ki[2];
    uint8_t taktik[2][12];
    uint8_t einsatzwert[2];
    uint8_t ki_taktik[2];
    uint8_t sync_fehler[2];
    int8_t einwechseln[14];
    int8_t auswechseln[14];
    uint8_t auto_wechsel[2];
    uint8_t frei_79;
    int32_t aktionszone[SPIELFELD_SPIELER][4];
};

// The live record of one match.
struct Spielfeld_Daten {
    uint8_t letztes_ereignis[12];
    Spielfeld_Spieler spieler[SPIELFELD_SPIELER];
    uint8_t frei_6948[16];
    float ball_ziel_x, ball_ziel_y;
    float einwurf_x;                 // where the ball crossed a touch line on its way out
    uint8_t frei_6976[100];
    Spielfeld_Objekt objekt[SPIELFELD_OBJEKTE];
    int32_t team[2];
    int32_t deckung[2];
    int32_t letzter_frame;
    int32_t frame_zaehler;
    int32_t phase;
    int8_t ballbesitz;
    int8_t ballhalter;
    int8_t letzter_ballhalter;
    uint8_t angehalten;
    int32_t ballholer_ziel;
    int32_t naechster[2][2];         // [side][0]; [side][1] reserved
    float naechster_abstand[2][2];   // [side][0]; [side][1] reserved
    float abstand_torlinie;
    int32_t ball_zustand;
    int32_t spiel;
    int32_t wettbewerb;
    int16_t minute;
    int16_t sekunde;
    float minuten_rest;
    int32_t halbzeit;
    int32_t weck_index;
    int32_t weck_takt;
    int32_t tor_x[2];
    int32_t tor_y[2];
    float abseits_spieler;
    float abwehrlinie_x, abwehrlinie_y;
    float foul_x, foul_y;
    int32_t foul_seite;
    int32_t foul_spieler;
    float pfiff_x, pfiff_y;
    uint8_t jubel;
    uint8_t pfiff_seite;
    int8_t pfiff_taeter;
    int8_t pfiff_opfer;
    uint8_t pfiff_schwalbe;
    uint8_t foul_zaehler;
    uint8_t schiri_karten;
    uint8_t schiri_fouls;
    int32_t frei_25048;
    int32_t ball_empfaenger;
    float empfang_wert;
    int32_t empfang_merker[2];
    int32_t spezialwert[3][2];
    int32_t ballholer[2];
    int32_t schuetze;
    int32_t passgeber;
    int32_t pass_von;
    uint8_t freistoss_wert[2];
    uint8_t abwehr_wert;
    uint8_t foul;
    uint8_t unterbrechung;
    uint8_t seiten_getauscht;
    uint8_t ballholer_frei;
    uint8_t neu_angestossen;
    uint8_t torwart_standard;
    uint8_t pass_unterwegs;
    uint8_t torchance;
    uint8_t hoher_ball;
    uint8_t torwart_beruehrt;
    uint8_t angestossen[SPIELFELD_SPIELER];
    uint8_t langer_ball;
    uint8_t halbzeit_ende;
    uint8_t frei_25161;
    uint8_t elfmeterschiessen;
    uint8_t minute_halten;
    uint8_t mauer;
    uint8_t tore[2];
    uint8_t angezeigt;
    uint8_t ende_takt;
    uint8_t halter_am_ball;
    uint8_t zweikampf_takt[2];
    uint8_t standard_zaehler[2];
    uint8_t standard_laeuft;
    uint8_t duell_anzeige;
    int32_t spezialist[3][2];
    uint8_t standard_merker[4];
    int32_t kamera_objekt;
    float kamera_fix_x, kamera_fix_y;
    float kamera_x, kamera_y, kamera_z;
    int32_t kamera_ist_x, kamera_ist_y;
    int32_t ansicht_merker;
    uint8_t frei_25240[4];
    uint8_t merker_fd;
    uint8_t frei_25245[2];
    uint8_t anstoss_seite;
    uint8_t frei_25248[304];
    float bodenfaktor;
    uint8_t frei_25556[772];
    uint8_t ki_taktik[2];
    uint8_t auto_wechsel[2];
    uint8_t einsatzwert[2];
    uint8_t staerke_prozent[2];
    int32_t teamstaerke[2];
    uint8_t taktik[2][12];
    uint8_t taktik_abgeleitet[2][12];
    uint8_t taktik_regler[2][12];
    uint8_t frei_26416[2];
    uint8_t wechsel_stand[2];
    int8_t einwechseln[2 * SPIELFELD_WECHSEL_PLAETZE];
    int8_t auswechseln[2 * SPIELFELD_WECHSEL_PLAETZE];
    uint8_t voll;
    int8_t ball_traeger;
    uint8_t erzeugt_merker;
    uint8_t scan_richtung;
    int32_t zufall_index;
    int32_t ansicht_wert;
    uint8_t spielzug[86];
    uint8_t spielzuege[2][2320];
    uint8_t noten[SPIELFELD_SPIELER];
    float kondition_takt;
    float kondition_takt_neu;
    float laengenfaktor;
    int32_t angriffs_torlinie;
    uint8_t wechsel_frei[2];
    int8_t wechsel_laeuft;
    uint8_t ballbesitz_wert;
    uint8_t schwalben[2];
    uint8_t karten_zaehler[6];
    uint8_t ecken[2];
    uint8_t freistoesse[2];
    uint8_t fouls[2];
    uint8_t wechsel_zahl[2];
    uint8_t elfmeter[2];
    uint8_t seite_merker[2];
    uint8_t frei_31260[34];
    uint8_t statistik[SPIELFELD_SPIELER][8];
    // Set to 1 with every event that goes to the ticker. Nothing of this game reads it
    // (the ticker takes the event's own valid byte), but it is part of the record that
    // goes whole into a save and to a client, and it keeps its value there.
    uint8_t ereignis_art;
    uint8_t tor_gefallen;
    uint8_t ball_frei;
    uint8_t tor_reaktion;
    uint8_t tor_reaktion_seite;
    uint8_t wetter;
    uint8_t frei_31572;
    uint8_t frost;
    uint8_t frei_31574[2];
    uint8_t regen;
    int8_t tribuene[6];
    uint8_t frei_31583;
    int32_t fuellung[6];
    int32_t zuschauer;
    int32_t banden[14];
    int32_t zuschauerklasse;
    int32_t stimmung_anlass[2];
    int32_t stimmung[2];
    uint8_t frei_31688[20];
    int32_t netz_gesendet;
    int32_t netz_wert;
    int32_t netz_minute[2];
    int32_t netz_halbzeit[2];
    int32_t netz_merker;
    uint8_t frei_31736[2396];
    uint8_t frame_bereit;
    uint8_t frei_34133[3];
    Netz_Befehl befehl_neu;
    Netz_Befehl befehle[SPIELFELD_BEFEHLE];
    uint8_t warte_bits;
    uint8_t ballplan_merker;
    uint8_t frei_41002[2];
    int32_t ballplan_x, ballplan_y;
    uint8_t stufe[2];
    uint8_t wechsel_ki[2];
    uint8_t frei_41016[12];
    uint8_t sound_erlaubt;
    uint8_t halbzeit_neu;
    uint8_t periode_begonnen;
    uint8_t aufprall;
    uint8_t spielerwert_merker[76];
    uint8_t frei_41108[20];
    int32_t anstoss_offen;
    int32_t pruefsummen[SPIELFELD_PRUEFMINUTEN][2];
    int32_t debug_werte[6];
};

// The control block that all shown matches share; its first 44 bytes go into the
// save game. The three pointer slots hold 1 while the thing they stand for exists;
// the buffers themselves live beside the block in the match module.
struct Spielfeld_Steuerung {
    uint32_t tabellenpuffer;   // the live table buffer (26508 bytes)
    uint8_t frei_4;
    uint8_t tor_gefallen;
    uint8_t frei_6[2];
    int32_t frame_basis;       // 0x7FFFFFFF while no view runs
    int32_t frame_ms;
    uint8_t frei_16[13];
    uint8_t pause;
    uint8_t frei_30[4];
    uint8_t anzeige_merker;
    uint8_t fast;              // bit 0 the user's switch, bit 1 nothing was drawn
    uint8_t frei_36[8];
    uint32_t wiederholung;     // the replay ring
    uint32_t einzel_spiel;     // the match whose player strengths were computed last
    uint8_t frei_52[8];
    int32_t gespeicherter_wert;
    int32_t frame_jetzt;
};

// The fixed pitch measures that every behaviour reads; index 0 is the goal on x = 0,
// index 1 the goal on x = 10800.
struct Spielfeld_Geometrie {
    int32_t laenge;
    int32_t breite;
    int32_t pfosten_links_y[2];
    int32_t pfosten_rechts_y[2];
    int32_t latte[2];
    int32_t elfmeter_x[2];
    int32_t elfmeter_y[2];
    int32_t strafraum_y1[2];
    int32_t strafraum_y2[2];
    int32_t strafraum_x[2];
    int32_t torraum_y1[2];
    int32_t torraum_y2[2];
    int32_t torraum_x[2];
    int32_t frei_y[2];
};

#pragma pack(pop)

static_assert(sizeof(Anweisung) == 52);
static_assert(offsetof(Anweisung, tempo) == 8);
static_assert(offsetof(Anweisung, ziel_x) == 16);
static_assert(offsetof(Anweisung, ziel_dx) == 28);
static_assert(offsetof(Anweisung, phasenschritt) == 36);
static_assert(offsetof(Anweisung, animation) == 44);
static_assert(offsetof(Anweisung, anim_phase) == 48);
static_assert(offsetof(Anweisung, richtung) == 49);
static_assert(offsetof(Anweisung, blick) == 50);

static_assert(sizeof(Spielfeld_Spieler) == 204);
static_assert(offsetof(Spielfeld_Spieler, kondition) == 12);
static_assert(offsetof(Spielfeld_Spieler, laufzone) == 20);
static_assert(offsetof(Spielfeld_Spieler, aktionszone) == 36);
static_assert(offsetof(Spielfeld_Spieler, status) == 60);
static_assert(offsetof(Spielfeld_Spieler, faehigkeit) == 66);
static_assert(offsetof(Spielfeld_Spieler, bankplatz) == 140);
static_assert(offsetof(Spielfeld_Spieler, position) == 143);
static_assert(offsetof(Spielfeld_Spieler, anweisung) == 144);
static_assert(offsetof(Spielfeld_Spieler, ansicht) == 151);
static_assert(offsetof(Spielfeld_Spieler, sonder) == 177);
static_assert(offsetof(Spielfeld_Spieler, aufenthalt_zelle) == 189);
static_assert(offsetof(Spielfeld_Spieler, duell_merker) == 192);
static_assert(offsetof(Spielfeld_Spieler, ansicht_wert) == 196);
static_assert(offsetof(Spielfeld_Spieler, ausdauer_stufe) == 200);

static_assert(sizeof(Spielfeld_Objekt) == 336);
static_assert(offsetof(Spielfeld_Objekt, reaktion) == 36);
static_assert(offsetof(Spielfeld_Objekt, laufweg) == 60);
static_assert(offsetof(Spielfeld_Objekt, neu) == 64);
static_assert(offsetof(Spielfeld_Objekt, torwart) == 69);
static_assert(offsetof(Spielfeld_Objekt, glaett_schritt) == 71);
static_assert(offsetof(Spielfeld_Objekt, glaett_rest) == 72);
static_assert(offsetof(Spielfeld_Objekt, ansicht_x) == 76);
static_assert(offsetof(Spielfeld_Objekt, x) == 84);
static_assert(offsetof(Spielfeld_Objekt, mess_x) == 96);
static_assert(offsetof(Spielfeld_Objekt, slot) == 104);
static_assert(offsetof(Spielfeld_Objekt, anweisungen) == 108);
static_assert(offsetof(Spielfeld_Objekt, aktiv) == 316);
static_assert(offsetof(Spielfeld_Objekt, ohne_ball_link) == 317);
static_assert(offsetof(Spielfeld_Objekt, darstellung) == 320);
static_assert(offsetof(Spielfeld_Objekt, torwart_merker) == 327);

static_assert(sizeof(Netz_Befehl) == 624);
static_assert(offsetof(Netz_Befehl, faellig_minute) == 8);
static_assert(offsetof(Netz_Befehl, faellig_halbzeit) == 12);
static_assert(offsetof(Netz_Befehl, aenderung) == 15);
static_assert(offsetof(Netz_Befehl, wechsel_ki) == 17);
static_assert(offsetof(Netz_Befehl, taktik) == 19);
static_assert(offsetof(Netz_Befehl, einsatzwert) == 43);
static_assert(offsetof(Netz_Befehl, ki_taktik) == 45);
static_assert(offsetof(Netz_Befehl, sync_fehler) == 47);
static_assert(offsetof(Netz_Befehl, einwechseln) == 49);
static_assert(offsetof(Netz_Befehl, auswechseln) == 63);
static_assert(offsetof(Netz_Befehl, auto_wechsel) == 77);
static_assert(offsetof(Netz_Befehl, aktionszone) == 80);

static_assert(sizeof(Spielfeld_Daten) == 42276);
static_assert(offsetof(Spielfeld_Daten, spieler) == 12);
static_assert(offsetof(Spielfeld_Daten, ball_ziel_x) == 6964);
static_assert(offsetof(Spielfeld_Daten, einwurf_x) == 6972);
static_assert(offsetof(Spielfeld_Daten, objekt) == 7076);
static_assert(offsetof(Spielfeld_Daten, team) == 24884);
static_assert(offsetof(Spielfeld_Daten, letzter_frame) == 24900);
static_assert(offsetof(Spielfeld_Daten, frame_zaehler) == 24904);
static_assert(offsetof(Spielfeld_Daten, phase) == 24908);
static_assert(offsetof(Spielfeld_Daten, ballhalter) == 24913);
static_assert(offsetof(Spielfeld_Daten, naechster) == 24920);
static_assert(offsetof(Spielfeld_Daten, naechster_abstand) == 24936);
static_assert(offsetof(Spielfeld_Daten, abstand_torlinie) == 24952);
static_assert(offsetof(Spielfeld_Daten, ball_zustand) == 24956);
static_assert(offsetof(Spielfeld_Daten, spiel) == 24960);
static_assert(offsetof(Spielfeld_Daten, minute) == 24968);
static_assert(offsetof(Spielfeld_Daten, tor_x) == 24988);
static_assert(offsetof(Spielfeld_Daten, abseits_spieler) == 25004);
static_assert(offsetof(Spielfeld_Daten, jubel) == 25040);
static_assert(offsetof(Spielfeld_Daten, schiri_karten) == 25046);
static_assert(offsetof(Spielfeld_Daten, ball_empfaenger) == 25052);
static_assert(offsetof(Spielfeld_Daten, spezialwert) == 25068);
static_assert(offsetof(Spielfeld_Daten, freistoss_wert) == 25112);
static_assert(offsetof(Spielfeld_Daten, seiten_getauscht) == 25117);
static_assert(offsetof(Spielfeld_Daten, angestossen) == 25125);
static_assert(offsetof(Spielfeld_Daten, elfmeterschiessen) == 25162);
static_assert(offsetof(Spielfeld_Daten, tore) == 25165);
static_assert(offsetof(Spielfeld_Daten, angezeigt) == 25167);
static_assert(offsetof(Spielfeld_Daten, duell_anzeige) == 25175);
static_assert(offsetof(Spielfeld_Daten, spezialist) == 25176);
static_assert(offsetof(Spielfeld_Daten, kamera_objekt) == 25204);
static_assert(offsetof(Spielfeld_Daten, kamera_x) == 25216);
static_assert(offsetof(Spielfeld_Daten, kamera_ist_x) == 25228);
static_assert(offsetof(Spielfeld_Daten, ansicht_merker) == 25236);
static_assert(offsetof(Spielfeld_Daten, merker_fd) == 25244);
static_assert(offsetof(Spielfeld_Daten, anstoss_seite) == 25247);
static_assert(offsetof(Spielfeld_Daten, bodenfaktor) == 25552);
static_assert(offsetof(Spielfeld_Daten, ki_taktik) == 26328);
static_assert(offsetof(Spielfeld_Daten, teamstaerke) == 26336);
static_assert(offsetof(Spielfeld_Daten, taktik) == 26344);
static_assert(offsetof(Spielfeld_Daten, taktik_abgeleitet) == 26368);
static_assert(offsetof(Spielfeld_Daten, taktik_regler) == 26392);
static_assert(offsetof(Spielfeld_Daten, wechsel_stand) == 26418);
static_assert(offsetof(Spielfeld_Daten, einwechseln) == 26420);
static_assert(offsetof(Spielfeld_Daten, auswechseln) == 26434);
static_assert(offsetof(Spielfeld_Daten, voll) == 26448);
static_assert(offsetof(Spielfeld_Daten, zufall_index) == 26452);
static_assert(offsetof(Spielfeld_Daten, spielzug) == 26460);
static_assert(offsetof(Spielfeld_Daten, spielzuege) == 26546);
static_assert(offsetof(Spielfeld_Daten, noten) == 31186);
static_assert(offsetof(Spielfeld_Daten, kondition_takt) == 31220);
static_assert(offsetof(Spielfeld_Daten, laengenfaktor) == 31228);
static_assert(offsetof(Spielfeld_Daten, wechsel_frei) == 31236);
static_assert(offsetof(Spielfeld_Daten, karten_zaehler) == 31242);
static_assert(offsetof(Spielfeld_Daten, seite_merker) == 31258);
static_assert(offsetof(Spielfeld_Daten, statistik) == 31294);
static_assert(offsetof(Spielfeld_Daten, wetter) == 31571);
static_assert(offsetof(Spielfeld_Daten, frost) == 31573);
static_assert(offsetof(Spielfeld_Daten, regen) == 31576);
static_assert(offsetof(Spielfeld_Daten, tribuene) == 31577);
static_assert(offsetof(Spielfeld_Daten, fuellung) == 31584);
static_assert(offsetof(Spielfeld_Daten, zuschauer) == 31608);
static_assert(offsetof(Spielfeld_Daten, banden) == 31612);
static_assert(offsetof(Spielfeld_Daten, zuschauerklasse) == 31668);
static_assert(offsetof(Spielfeld_Daten, stimmung_anlass) == 31672);
static_assert(offsetof(Spielfeld_Daten, stimmung) == 31680);
static_assert(offsetof(Spielfeld_Daten, netz_gesendet) == 31708);
static_assert(offsetof(Spielfeld_Daten, netz_merker) == 31732);
static_assert(offsetof(Spielfeld_Daten, frame_bereit) == 34132);
static_assert(offsetof(Spielfeld_Daten, befehl_neu) == 34136);
static_assert(offsetof(Spielfeld_Daten, befehle) == 34760);
static_assert(offsetof(Spielfeld_Daten, warte_bits) == 41000);
static_assert(offsetof(Spielfeld_Daten, stufe) == 41012);
static_assert(offsetof(Spielfeld_Daten, sound_erlaubt) == 41028);
static_assert(offsetof(Spielfeld_Daten, periode_begonnen) == 41030);
static_assert(offsetof(Spielfeld_Daten, spielerwert_merker) == 41032);
static_assert(offsetof(Spielfeld_Daten, anstoss_offen) == 41128);
static_assert(offsetof(Spielfeld_Daten, pruefsummen) == 41132);
static_assert(offsetof(Spielfeld_Daten, debug_werte) == 42252);

static_assert(sizeof(Spielfeld_Steuerung) == 68);
static_assert(offsetof(Spielfeld_Steuerung, frame_basis) == 8);
static_assert(offsetof(Spielfeld_Steuerung, frame_ms) == 12);
static_assert(offsetof(Spielfeld_Steuerung, pause) == 29);
static_assert(offsetof(Spielfeld_Steuerung, anzeige_merker) == 34);
static_assert(offsetof(Spielfeld_Steuerung, fast) == 35);
static_assert(offsetof(Spielfeld_Steuerung, wiederholung) == 44);
static_assert(offsetof(Spielfeld_Steuerung, einzel_spiel) == 48);
static_assert(offsetof(Spielfeld_Steuerung, gespeicherter_wert) == 60);
static_assert(offsetof(Spielfeld_Steuerung, frame_jetzt) == 64);
constexpr size_t SPIELFELD_STEUERUNG_GESPEICHERT = 44;

static_assert(sizeof(Spielfeld_Geometrie) == 104);
static_assert(offsetof(Spielfeld_Geometrie, elfmeter_x) == 32);
static_assert(offsetof(Spielfeld_Geometrie, strafraum_x) == 64);
static_assert(offsetof(Spielfeld_Geometrie, torraum_x) == 88);
static_assert(offsetof(Spielfeld_Geometrie, frei_y) == 96);

// Small readers of the record that every part of the engine uses.
// The instruction an object follows now: the current slot of its ring.
inline Anweisung& aktuell(Spielfeld_Objekt& ob) { return ob.anweisungen[ob.slot & 3]; }
inline const Anweisung& aktuell(const Spielfeld_Objekt& ob) { return ob.anweisungen[ob.slot & 3]; }
// The side (0 home, 1 away) of a player entry or player object.
constexpr int seite_von(int eintrag) { return eintrag >= SPIELFELD_SEITE ? 1 : 0; }
// Whether a skill of the entry is raised (above his match strength: he has its attribute).
inline bool gehoben(const Spielfeld_Spieler& e, Spielfeld_Faehigkeit k) { return e.faehigkeit[k] > e.staerke; }
// The special attributes whose flags a player entry carries (`sonder`), in the order of its bytes.
constexpr int SPIELFELD_SONDER_ATTRIBUT[12] = {37, 36, 38, 35, 39, 34, 30, 40, 41, 43, 44, 46};
// Whether the entry has the flag of special attribute n set (false for one without a flag).
inline bool sonder_flagge(const Spielfeld_Spieler& e, int attribut)
{
    for (int f = 0; f < 12; ++f)
        if (SPIELFELD_SONDER_ATTRIBUT[f] == attribut) return e.sonder[f] != 0;
    return false;
}
