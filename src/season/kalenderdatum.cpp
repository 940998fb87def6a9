// The calendar's dates: day numbers, dates and their texts.
//
// Day 0 is 3 July of the start year; every date shown anywhere comes from a day number.
// The conversion runs over a count of days since 1 March of year 0 of the proleptic
// Gregorian calendar, so it costs the same for every day, back or forth, and the weekday
// is the real one of the date whatever the start year.
#include "season/kalenderintern.h"

#include "menu/texte.h"
#include "platform/msg.h"
#include "season/kalender_test.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace kalender_intern;

namespace {

// Kalender_Tag_Zu_Datum fills these two in turn, so two returned dates can be used side by side;
// the third call overwrites the first.
Datum ergebnisse[2];
int ergebnis_nr = 0;

bool schaltjahr(int j) { return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0; }

// Rounds towards minus infinity where / cuts towards zero, so the remainder the callers derive is
// never negative: boden_div(-1, 400) is -1, not 0.
int64_t boden_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1 January 1970 to the date (negative before it).
int64_t tage_seit_1970(int64_t j, int m, int t)
{
    // January and February count with the year before, which puts the leap day at the year's end,
    // behind every month start.
    j -= m <= 2;
    const int64_t era = boden_div(j, 400);
    const int64_t jde = j - era * 400;
    // Days since 1 March, with March as month 0. For 3 July: (153 * 4 + 2) / 5 = 122 days for
    // March to June, plus 2, gives 124.
    const int64_t tdj = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t - 1;
    const int64_t tde = jde * 365 + jde / 4 - jde / 100 + tdj;
    return era * 146097 + tde - 719468;
}

void datum_aus_tagen(int64_t z, int* j, int* m, int* t)
{
    z += 719468;
    const int64_t era = boden_div(z, 146097);
    const int64_t tde = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term keeps the era's closing 29
    // February (tde 146096) in year 399; without it the result would be 400.
    const int64_t jde = (tde - tde / 1460 + tde / 36524 - tde / 146096) / 365;
    const int64_t tdj = tde - (365 * jde + jde / 4 - jde / 100);
    // Undoes the month formula: day 124 gives 622 / 153 = 4, which is July, and 124 - 122 + 1 = 3.
    const int64_t mp = (5 * tdj + 2) / 153;
    *t = static_cast<int>(tdj - (153 * mp + 2) / 5 + 1);
    *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    *j = static_cast<int>(jde + era * 400 + (*m <= 2));
}

// Worked out on each call, so a changed startjahr moves the date behind every day number at once.
int64_t tag_null() { return tage_seit_1970(startjahr, 7, 3); }

// 1 January 1970 was a Thursday (index 4, Sunday being 0).
int wochentag_von(int64_t tage) { return static_cast<int>(((tage + 4) % 7 + 7) % 7); }

// Cuts by bytes to the smaller of both limits. groesse must be at least 1, as groesse - 1 would
// wrap at 0.
void kopiere(char* ziel, size_t groesse, const char* quelle, size_t hoechstens)
{
    const size_t n = std::min({std::strlen(quelle), hoechstens, groesse - 1});
    std::memcpy(ziel, quelle, n);
    ziel[n] = 0;
}

// A template after its "#": d day, m month name, n month number, w weekday, y year.
void nach_vorlage(char* ziel, size_t groesse, const char* vorlage, const Datum& d)
{
    size_t pos = 0;
    auto anhaengen = [&](const char* s) {
        for (; *s && pos + 1 < groesse; ++s) ziel[pos++] = *s;
    };
    char zahl[16];
    for (const char* c = vorlage; *c; ++c) {
        switch (*c) {
        case 'd': std::snprintf(zahl, sizeof zahl, "%d", d.tag); anhaengen(zahl); break;
        case 'n': std::snprintf(zahl, sizeof zahl, "%d", d.monat); anhaengen(zahl); break;
        case 'y': std::snprintf(zahl, sizeof zahl, "%d", d.jahr); anhaengen(zahl); break;
        case 'm': anhaengen(d.monat_name); break;
        case 'w': anhaengen(d.wochentag_name); break;
        default:
            if (pos + 1 < groesse) ziel[pos++] = *c;
        }
    }
    ziel[pos] = 0;
}

} // namespace

namespace kalender_intern {

int startjahr = KALENDER_STARTJAHR_VORGABE;

const char* kalender_text(int n)
{
    return Screen_Text(TEXT_KALENDER_SCREEN, n);
}

// Needs wochentag, monat and the numbers set first. Texts 0 to 6 are the weekdays, 7 to 18 the
// months.
void texte_machen(Datum& d, int mit_wochentag)
{
    kopiere(d.wochentag_name, sizeof d.wochentag_name, kalender_text(d.wochentag), 14);
    kopiere(d.monat_name, sizeof d.monat_name, kalender_text(6 + d.monat), 14);
    // Text 21 alone decides whether templates are used, even for a date without weekday, which
    // then takes texts 23 and 24.
    const char* vorlage = kalender_text(21);
    if (vorlage[0] == '#') {
        const int n = mit_wochentag ? 21 : 23;
        const char* lang = kalender_text(n);
        const char* kurz = kalender_text(n + 1);
        nach_vorlage(d.text_lang, sizeof d.text_lang, lang[0] == '#' ? lang + 1 : lang, d);
        nach_vorlage(d.text_kurz, sizeof d.text_kurz, kurz[0] == '#' ? kurz + 1 : kurz, d);
    } else if (mit_wochentag) {
        std::snprintf(d.text_lang, sizeof d.text_lang, "%s, %d.%s %d", d.wochentag_name, d.tag, d.monat_name, d.jahr);
        std::snprintf(d.text_kurz, sizeof d.text_kurz, "%s, %d.%d.%d", d.wochentag_name, d.tag, d.monat, d.jahr);
    } else {
        std::snprintf(d.text_lang, sizeof d.text_lang, "%d.%s %d", d.tag, d.monat_name, d.jahr);
        std::snprintf(d.text_kurz, sizeof d.text_kurz, "%d.%d.%d", d.tag, d.monat, d.jahr);
    }
}

void datum_berechnen(Datum& d, int tag)
{
    std::memset(&d, 0, sizeof d);
    const int64_t z = tag_null() + tag;
    int j = 0, m = 0, t = 0;
    datum_aus_tagen(z, &j, &m, &t);
    d.tag_nummer = tag;
    d.tag = t;
    d.monat = m;
    d.jahr = j;
    d.wochentag = wochentag_von(z);
    // Set only from July to December before a leap year: 1 in July 2023, 0 in January 2024.
    d.schalt = (m >= 7 && schaltjahr(j + 1)) ? 1 : 0;
    monatslaengen[1] = schaltjahr(j) ? 29 : 28;
}

} // namespace kalender_intern

int Kalender_Set_Startjahr(int jahr)
{
    // A year outside 2000 to 2050 becomes the default, so callers should go by the returned year.
    startjahr = (jahr < 2000 || jahr > 2050) ? KALENDER_STARTJAHR_VORGABE : jahr;
    return startjahr;
}

int Kalender_Get_Startjahr() { return startjahr; }

Datum* Kalender_Tag_Zu_Datum(int tag, int mit_wochentag)
{
    Datum& d = ergebnisse[ergebnis_nr];
    ergebnis_nr ^= 1;
    // -1 means today, so the day before day 0 cannot be asked for here.
    if (tag == -1) tag = daten.datum.tag_nummer;
    // Copying today's date skips datum_berechnen and so leaves monatslaengen alone; any other day
    // sets February to that day's year.
    if (initialisiert && tag == daten.datum.tag_nummer)
        d = daten.datum;
    else
        datum_berechnen(d, tag);
    texte_machen(d, mit_wochentag);
    return &d;
}

// Gives -1 for a date that does not exist, such as 29 February 2023, or lies too far ahead. Dates
// before day 0 give 0, so 0 need not mean 3 July.
int Kalender_Datum_Zu_Tag(int tag, int monat, int jahr)
{
    if (monat < 1 || monat > 12 || tag < 1) return -1;
    const int laenge = MONATSLAENGEN[monat - 1] + (monat == 2 && schaltjahr(jahr) ? 1 : 0);
    if (tag > laenge) return -1;
    const int64_t n = tage_seit_1970(jahr, monat, tag) - tag_null();
    if (n < 0) return 0;
    return n > 0x7fffffff ? -1 : static_cast<int>(n);
}

const char* Kalender_Datum_Text(int tag, int mit_wochentag)
{
    // Uses up one of the two shared results, like a direct call.
    return Msg_Format("%s", Kalender_Tag_Zu_Datum(tag, mit_wochentag)->text_lang);
}

const char* Kalender_Datum_Text_Kurz(int tag, int mit_wochentag)
{
    return Msg_Format("%s", Kalender_Tag_Zu_Datum(tag, mit_wochentag)->text_kurz);
}

const char* Kalender_Wochentag_Text(int index) { return kalender_text(((index % 7) + 7) % 7); }

// Moves only the weekday number, either way round the week: 6 plus 2 gives 1. Names and texts stay
// until texte_machen runs again.
void Kalender_Wochentag_Verschieben(Datum* datum, int tage)
{
    if (!datum) return;
    datum->wochentag = ((datum->wochentag + tage) % 7 + 7) % 7;
}
