#include "menu/menue_refresh.h"

#include "club/club.h"
#include "gfx/blit.h"
#include "gfx/farbe.h"
#include "gfx/font.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "menu/menue_bildcache.h"
#include "menu/menue_icon.h"
#include "menu/menue_input.h"
#include "menu/menue_scroll.h"
#include "os/os_video.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "transport/fernaufruf.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int MAX_SCROLLBUTTONS = 199;
constexpr int FEHLER_FARBE = 50055;

// Bitmaps of plain-colour icons that left the screen. A screen built anew every day
// gives up its plain rows and tokens each time and asks for the same sizes again; a
// kept bitmap goes to the next icon of its size, whose colour then fills all of it.
constexpr int VORRAT_PLAETZE = 64;
constexpr uint64_t VORRAT_BYTES = 4u << 20;  // a few screens' worth, never dozens of full screens
Rastport* vorrat[VORRAT_PLAETZE];
int vorrat_anzahl = 0;
uint64_t vorrat_bytes = 0;

Rastport* vorrat_nehmen(int breite, int hoehe, int tiefe)
{
    // Only where the fill reaches every pixel.
    if (tiefe != 15 && tiefe != 16) return nullptr;
    for (int i = vorrat_anzahl - 1; i >= 0; --i) {
        Rastport* rp = vorrat[i];
        if (rp->width != breite || rp->height != hoehe || rp->bitmap->depth != tiefe) continue;
        vorrat[i] = vorrat[--vorrat_anzahl];
        vorrat[vorrat_anzahl] = nullptr;
        vorrat_bytes -= rp->bitmap->raw_size;
        return rp;
    }
    return nullptr;
}

// Plain bitmaps handed to their icons but not filled yet. A screen built anew every day
// asks for its plain rows and tokens each time, and in a headless season nobody ever
// looks at them; the colour goes in when the bitmap is first drawn or handed out to be
// read, so whoever sees its pixels sees them as a fill at the icon's making gives them.
struct Ausstehend {
    Screen_Icon* icon;
    Rastport* rp;
    int breite, hoehe, farbe;
};
std::vector<Ausstehend> ausstehend;

// An icon waits at most once: its entry goes before it is given another bitmap.
void ausstehend_streichen(const Screen_Icon* icon)
{
    for (size_t i = 0; i < ausstehend.size(); ++i)
        if (ausstehend[i].icon == icon) {
            ausstehend[i] = ausstehend.back();
            ausstehend.pop_back();
            return;
        }
}

// The bitmap goes back or away: whatever it was still to get, nobody reads it any more.
// Every entry naming it goes, a stale one left by a bitmap freed elsewhere at the same
// address among them.
void ausstehend_streichen_bild(const Rastport* rp)
{
    std::erase_if(ausstehend, [rp](const Ausstehend& a) { return a.rp == rp; });
}

void ausstehend_fuellen(Screen_Icon* icon)
{
    for (size_t i = 0; i < ausstehend.size(); ++i) {
        if (ausstehend[i].icon != icon) continue;
        const Ausstehend a = ausstehend[i];
        ausstehend[i] = ausstehend.back();
        ausstehend.pop_back();
        // Only the bitmap it was made for: one put there from outside is its owner's.
        if (!(icon->flags & ICON_FLAG_BILDNAME) && icon->bitmap_oder_name.bitmap == a.rp)
            Blit_Fill(a.rp, 0, 0, a.breite, a.hoehe, a.farbe, nullptr);
        return;
    }
}

// The picture that dims the screen copy behind a dialog.
constexpr int BILD_ABDUNKELN = 8331;

// Dimmed screen copies made since the last refresh. A copy made when its dialog is
// added shows the frame before, which may be another manager's screen (a question at the
// start of a turn) or money before the payment the dialog reports; the refresh makes it
// again when it reaches the copy, over what this frame has drawn beneath it.
std::vector<Screen_Icon*> neue_kopien;

void kopie_machen(Rastport* neu)
{
    if (Screen_Rastport) Blit_Draw(Screen_Rastport, 0, 0, 800, 600, neu, 0, 0, Blit_Preset[0]);
    Rastport* dunkel = Menue_Get_Slave_Rastport(BILD_ABDUNKELN, nullptr);
    if (dunkel) Gfx_Blit_Transparent(dunkel, 0, 0, dunkel->width, dunkel->height, neu, 0, 0, 90);
}

bool ganz_im_clip(const Screen_Icon* icon)
{
    return icon->x >= icon->clip_links && icon->y >= icon->clip_oben &&
           icon->x + icon->breite - 1 <= icon->clip_rechts && icon->y + icon->hoehe - 1 <= icon->clip_unten;
}

bool beruehrt_scrollscreen(const Screen_Icon* icon)
{
    const Scrollscreen* ss = Menue_Get_Scrollscreen(icon->scroll_screen);
    if (!ss) return false;
    return icon->x <= ss->fenster_x + ss->fenster_breite && icon->x + icon->breite >= ss->fenster_x &&
           icon->y <= ss->fenster_y + ss->fenster_hoehe && icon->y + icon->hoehe >= ss->fenster_y;
}

bool ist_auf_screen(const Screen_Icon* icon)
{
    const int n = icon->nummer;
    return n >= 0 && n < ANZ_SCREEN_ICONS && Menue_Registry.auf_screen[n] && Menue_Registry.nach_nummer[n] == icon;
}

// The text a number item prints, as a printf field of the item's digits would.
void zahl_text(const Icon_Text_Eintrag* e, char* puffer, size_t groesse)
{
    if (e->stellen < 0)
        std::snprintf(puffer, groesse, "%-*d", -e->stellen, e->zahl);
    else
        std::snprintf(puffer, groesse, "%*d", e->stellen, e->zahl);
}

void text_items_zeichnen(Screen_Icon* icon)
{
    Rastport* ziel = Screen_Rastport;
    const bool deaktiviert = icon->status & ICON_DEAKTIVIERT;
    const uint16_t umriss = deaktiviert ? Farbe_Pixel_Aus_RGB(W32_Win_Display.depth, 150, 150, 150)
                                        : Farbe_Pixel_Aus_RGB(W32_Win_Display.depth, 185, 185, 60);
    for (auto* e = static_cast<Icon_Text_Eintrag*>(icon->extra); e; e = e->naechster) {
        if (e->callback) e->callback(icon, e);
        const bool an = Menue_Button_An(icon);
        const bool scharf = an || Menue_Get_Scharf_Icon() == icon;
        int fl = e->flags;
        const int farbe = (scharf ? e->farbe_an : e->farbe_aus) & 0xFFFF;
        if (scharf && (fl & ICON_TEXT_UMRANDET_WENN_AN)) fl |= ICON_TEXT_UMRANDET;
        FONT* font = Util_Get_Font(e->font);

        char zahl[32] = "";
        if (!e->text) zahl_text(e, zahl, sizeof zahl);
        const char* gedruckt = e->text ? e->text : zahl;
        const bool absolut = fl & ICON_TEXT_ABSOLUT;
        const int ix = absolut ? 0 : icon->x;
        const int iy = absolut ? 0 : icon->y;

        int x;
        if (fl & ICON_TEXT_ZENTRIERT_X) {
            const int w = Font_Text_Breite(font, gedruckt);
            x = absolut ? e->x - w / 2 : icon->x + icon->breite / 2 - w / 2 + e->x;
        } else if (fl & ICON_TEXT_LINKS) {
            x = e->x + ix;
        } else if (fl & ICON_TEXT_RECHTS) {
            const int w = Font_Text_Breite(font, gedruckt);
            x = e->x - w + (absolut ? 0 : icon->x + icon->breite);
        } else {
            x = e->x + ix;
        }
        int y;
        const int ascent = font ? font->ascent : 0;
        if (!(fl & ICON_TEXT_ZENTRIERT_Y))
            y = e->y + iy;
        else
            y = absolut ? e->y - ascent / 2 : icon->y + icon->hoehe / 2 - 1 + ascent / 2 + e->y;

        const bool gedrueckt_scharf = Menue_Get_Scharf_Icon() == icon && (icon->status & ICON_GEDRUECKT_BILD);
        const bool gedrueckt_toggle = (icon->status & ICON_TOGGLE) && (icon->status & ICON_GEDRUECKT_BILD) && an;
        if (gedrueckt_scharf || gedrueckt_toggle) {
            ++x;
            ++y;
        }

        if (e->text) {
            if (fl & ICON_TEXT_UMRANDET) {
                Font_Printf_Farbig(ziel, font, umriss, e->text, x - 1, y - 1);
                Font_Printf_Farbig(ziel, font, umriss, e->text, x - 1, y + 1);
                Font_Printf_Farbig(ziel, font, umriss, e->text, x + 1, y - 1);
                Font_Printf_Farbig(ziel, font, umriss, e->text, x + 1, y + 1);
            } else if (fl & ICON_TEXT_SCHATTEN) {
                Gfx_Text_Schatten_Printf(ziel, font, "^c%05d%s", x, y - 1, farbe, e->text);
                ++x;
            } else if (fl & ICON_TEXT_FETT) {
                Font_Printf_Farbig(ziel, font, farbe, e->text, x, y);
                ++x;
            }
            if (!(fl & ICON_TEXT_SCHATTEN)) Font_Printf_Farbig(ziel, font, farbe, e->text, x, y);
        } else {
            if (fl & ICON_TEXT_SCHATTEN) {
                Font_Printf_Farbig(ziel, font, 1, zahl, x, y);
                ++x;
            }
            if (fl & ICON_TEXT_FETT) {
                Font_Printf_Farbig(ziel, font, farbe, zahl, x, y);
                ++x;
            }
            Font_Printf_Farbig(ziel, font, farbe, zahl, x, y);
        }
    }
}

} // namespace

namespace {

bool ungesehen_auslassen = false;

// Pictures nobody will see: only pixels depend on them.
bool bilder_ungesehen() { return ungesehen_auslassen && Os_Video_Is_Null() && !Os_Video_Capture_Pending(); }

// On a client the remote calls' traffic, logged when it has grown since the last refresh.
void client_statistik_melden()
{
    static Internet_Client_Statistik zuletzt;
    if (!Netzwerk_Ist_Client()) return;
    const Internet_Client_Statistik s = Internet_Client_Statistik_Lesen();
    if (s.gesamt_out == zuletzt.gesamt_out && s.gesamt_in == zuletzt.gesamt_in) return;
    zuletzt = s;
    Msg_Debug("Gesamt_Out: %d, Max_Out_Block: %d / Gesamt_In: %d, Max_In_Block: %d", static_cast<int>(s.gesamt_out),
              s.max_out_block, static_cast<int>(s.gesamt_in), s.max_in_block);
}

} // namespace

namespace {

// One pass over the icons in drawing order: the icons the refresh heeds, or with
// `unter_dialog` those beneath the modal ones (the screen as it stands behind a dialog).
void icons_zeichnen(bool unter_dialog)
{
    Menue_Registry_Struct& r = Menue_Registry;
    Screen_Icon* buttons[MAX_SCROLLBUTTONS];
    int button_prioritaet[MAX_SCROLLBUTTONS];
    int anz_buttons = 0;
    bool scrollscreen_gezeigt = false;
    for (int p = 0; p <= MAX_SCREEN_ICON_PRIORITY; ++p)
        for (int s = r.top[p]; s >= 0; --s) {
            Screen_Icon* icon = r.slot[p][s];
            if (unter_dialog ? !icon || (icon->flags & ICON_FLAG_MODAL) : !Menue_Icon_Beachtet(icon)) continue;
            if (!Menue_Screen_Icon_Bitmap_Anlegen(icon, nullptr, nullptr)) {
                Msg_Debug("Menue_Screen_Refresh: Kein Base-Icon fuer Screen-Icon Nr. %d !\n", icon->nummer);
                continue;
            }
            const bool versteckt = icon->status & ICON_VERSTECKT;
            const bool sichtbar = icon->scroll_screen != -1 ? !versteckt && beruehrt_scrollscreen(icon)
                                                            : !versteckt && ganz_im_clip(icon);
            if (sichtbar) {
                if (icon->scroll_screen == 0) scrollscreen_gezeigt = true;
                if (icon->flags & ICON_FLAG_SCROLLBUTTON) {
                    if (anz_buttons < MAX_SCROLLBUTTONS) {
                        buttons[anz_buttons] = icon;
                        button_prioritaet[anz_buttons++] = p;
                    } else {
                        Msg_Debug("Menue_Screen_Refresh: anz_scrollbuttons zu klein!");
                    }
                }
            }
            Menue_Icon_Blit(icon);
        }
    if (scrollscreen_gezeigt) {
        Scrollscreen* ss = Menue_Get_Scrollscreen(0);
        if (ss && ss->callback) ss->callback(0);
    }
    // A callback may take buttons off the screen; only those still there are told.
    for (int p = 0; p <= MAX_SCREEN_ICON_PRIORITY; ++p)
        for (int i = 0; i < anz_buttons; ++i)
            if (button_prioritaet[i] == p && ist_auf_screen(buttons[i]))
                Menue_Scrollbar_Melden(buttons[i], SCROLL_EVENT_REFRESH);
}

} // namespace

void Menue_Screen_Refresh()
{
    client_statistik_melden();
    Menue_Registry_Struct& r = Menue_Registry;
    if (r.hintergrund != -1) {
        Rastport* bg = Menue_Get_Slave_Rastport(r.hintergrund, nullptr);
        if (bg && !bilder_ungesehen()) Blit_Draw(bg, 0, 0, bg->width, bg->height, Screen_Rastport, 0, 0, Blit_Preset[0]);
    }
    r.modal = 0;
    for (int p = MAX_SCREEN_ICON_PRIORITY; p >= 0 && !r.modal; --p)
        for (int s = r.top[p]; s >= 0; --s)
            if (r.slot[p][s] && (r.slot[p][s]->flags & ICON_FLAG_MODAL)) {
                r.modal = 1;
                break;
            }
    for (int p = MAX_SCREEN_ICON_PRIORITY; p >= 0; --p)
        for (int s = r.top[p]; s >= 0; --s)
            if (Menue_Icon_Beachtet(r.slot[p][s])) Menue_Scrollbar_Sichtbarkeit(r.slot[p][s]);
    // A dialog that came up since the last refresh: the screen beneath it is drawn once
    // more as it stands now (the draw handlers see the dialog open), and its dimmed copy
    // is made of that.
    if (r.modal && !neue_kopien.empty()) {
        icons_zeichnen(true);
        for (Screen_Icon* k : neue_kopien)
            if (k && ist_auf_screen(k) && k->bitmap_oder_name.bitmap) kopie_machen(k->bitmap_oder_name.bitmap);
    }
    neue_kopien.clear();
    icons_zeichnen(false);
}

void Menue_Bilder_Ungesehen_Auslassen(bool an)
{
    ungesehen_auslassen = an;
    W32_Win_Bilder_Ungesehen_Auslassen(an);
}

void Menue_Icon_Bitmap_Zuruecklegen(Rastport* rp)
{
    if (!rp) return;
    if (!ausstehend.empty()) ausstehend_streichen_bild(rp);
    if (vorrat_anzahl < VORRAT_PLAETZE && rp->bitmap && vorrat_bytes + rp->bitmap->raw_size <= VORRAT_BYTES &&
        Rastport_Wie_Erzeugt(rp, rp->width, rp->height, rp->bitmap->depth)) {
        for (int i = 0; i < vorrat_anzahl; ++i)
            if (vorrat[i] == rp) return;
        vorrat[vorrat_anzahl++] = rp;
        vorrat_bytes += rp->bitmap->raw_size;
        return;
    }
    Rastport_Befreien(rp);
}

void Menue_Icon_Bitmaps_Vorrat_Befreien()
{
    for (int i = 0; i < vorrat_anzahl; ++i) vorrat[i] = Rastport_Befreien(vorrat[i]);
    vorrat_anzahl = 0;
    vorrat_bytes = 0;
}

void Menue_Icon_Blit(Screen_Icon* icon)
{
    if (!icon) {
        Msg_Debug("Menue_Icon_Blit: icon=NULL!");
        return;
    }
    if (!ist_auf_screen(icon)) return;
    int breite = 0, hoehe = 0;
    Menue_Screen_Icon_Bitmap_Anlegen(icon, &breite, &hoehe);
    const bool versteckt = icon->status & ICON_VERSTECKT;
    const bool auf_ss = icon->scroll_screen != -1;
    const bool sichtbar = auf_ss || ((icon->status & ICON_UEBER_CLIP) && !versteckt) || (!versteckt && ganz_im_clip(icon));
    if (!versteckt) {
        if (!auf_ss && sichtbar) {
            Menue_Icon_Bild_Blit(icon, icon->status, 0, 0, breite, hoehe, Screen_Rastport, icon->x, icon->y);
        } else if (auf_ss && (icon->status & ICON_AUF_SCROLLSCREEN)) {
            int bx = 0, by = 0;
            Rastport* ziel = Menue_Blit_Rastport(icon, &bx, &by);
            if (ziel) Menue_Icon_Bild_Blit(icon, icon->status, 0, 0, breite, hoehe, ziel, bx, by);
        }
    }
    const bool handler_rufen = icon->draw_handler && (sichtbar || auf_ss);
    if ((icon->flags & ICON_FLAG_ZEICHNEN_VOR_TEXT) && handler_rufen) icon->draw_handler(icon, icon->x, icon->y, 0);
    if ((icon->flags & ICON_FLAG_TEXTE) && !versteckt) text_items_zeichnen(icon);
    if (!(icon->flags & ICON_FLAG_ZEICHNEN_VOR_TEXT) && handler_rufen && ist_auf_screen(icon))
        icon->draw_handler(icon, icon->x, icon->y, 0);
}

void Menue_Icon_Bild_Blit(Screen_Icon* icon, uint32_t status, int sx, int sy, int breite, int hoehe, Rastport* ziel,
                          int x, int y)
{
    if (!icon) return;
    const bool deaktiviert = status & ICON_DEAKTIVIERT;
    const bool transparent = status & ICON_TRANSPARENT;
    const bool ungesehen = bilder_ungesehen();
    if (Menue_Get_Scharf_Icon() == icon && (status & ICON_GEDRUECKT_BILD) && !deaktiviert) {
        // Held down: the pressed picture over the icon's own; without one nothing shows.
        if (icon->bild_gedrueckt == -1) return;
        const Blit_Parameter* preset = Blit_Preset[transparent ? 1 : 0];
        Rastport* eigen = Menue_Screen_Icon_Bitmap(icon, nullptr, nullptr);
        if (eigen && !ungesehen) Blit_Draw(eigen, sx, sy, breite, hoehe, ziel, x, y, preset);
        Rastport* gedrueckt = Menue_Get_Slave_Rastport(icon->bild_gedrueckt, nullptr);
        if (gedrueckt && !ungesehen)
            Blit_Draw(gedrueckt, 0, 0, gedrueckt->width, gedrueckt->height, ziel, x, y, preset);
        return;
    }
    Rastport* rp = Menue_Screen_Icon_Bitmap_Anlegen(icon, nullptr, nullptr);
    if ((status & ICON_TOGGLE) && icon->bild_an != -1 && Menue_Button_An(icon)) {
        Rastport* an = Menue_Get_Slave_Rastport(icon->bild_an, nullptr);
        if (an)
            rp = an;
        else
            Msg_Debug("Menue_Icon_Blit: AN-RP==NULL!");
    }
    if (!rp || ungesehen) return;
    if (!ausstehend.empty()) ausstehend_fuellen(icon);
    if (deaktiviert) {
        if (transparent)
            Gfx_Blit_Transparent(rp, sx, sy, breite, hoehe, ziel, x, y, 50);
        else
            Gfx_Blit_Alpha(rp, sx, sy, breite, hoehe, ziel, x, y, 50);
        return;
    }
    if (!transparent) {
        if (status & ICON_PULSIEREN)
            Gfx_Blit_Alpha_Pulsierend(rp, sx, sy, breite, hoehe, ziel, x, y);
        else if (status & ICON_HALBDURCHSICHTIG)
            Gfx_Blit_Alpha(rp, sx, sy, breite, hoehe, ziel, x, y, 50);
        else
            Blit_Draw(rp, sx, sy, breite, hoehe, ziel, x, y, Blit_Preset[0]);
        return;
    }
    if (status & ICON_SCHATTEN) Gfx_Schatten_Zeichnen(rp, sx, sy, breite, hoehe, ziel, x, y, 2);
    uint8_t* maske = rp->mask;
    if (status & ICON_OHNE_MASKE) rp->mask = nullptr;
    if (status & ICON_PULSIEREN)
        Gfx_Blit_Transparent_Pulsierend(rp, sx, sy, breite, hoehe, ziel, x, y);
    else if (status & ICON_HALBDURCHSICHTIG)
        Gfx_Blit_Transparent(rp, sx, sy, breite, hoehe, ziel, x, y, 50);
    else
        Blit_Draw(rp, sx, sy, breite, hoehe, ziel, x, y, Blit_Preset[1]);
    rp->mask = maske;
}

Rastport* Menue_Screen_Icon_Bitmap(Screen_Icon* icon, int* breite, int* hoehe)
{
    Rastport* rp = Menue_Screen_Icon_Bitmap_Anlegen(icon, breite, hoehe);
    if (rp && !ausstehend.empty()) ausstehend_fuellen(icon);
    return rp;
}

Rastport* Menue_Screen_Icon_Bitmap_Anlegen(Screen_Icon* icon, int* breite, int* hoehe)
{
    if (!icon) {
        Msg_Debug("Menue_Screen_Icon_Bitmap: s_icon=NULL!");
        return nullptr;
    }
    if (icon->flags & ICON_FLAG_ABGEDUNKELT) {
        icon->x = 0;
        icon->y = 0;
        icon->breite = 800;
        icon->hoehe = 600;
        icon->bild = -1;
    }
    Rastport* rp = nullptr;
    if (icon->bild == -1 && !(icon->flags & ICON_FLAG_BILDNAME)) {
        int farbe = static_cast<int>(icon->farbe & 0xFFFF);
        bool fehler = false;
        if (icon->breite < 0 || icon->hoehe < 0 || icon->breite > 800 || icon->hoehe > 600) {
            Msg_Debug("SCHWERER ICON-INIT-FEHLER!");
            farbe = FEHLER_FARBE;
            icon->breite = 25;
            icon->hoehe = 25;
            fehler = true;
        }
        if (!icon->bitmap_oder_name.bitmap) {
            const bool abgedunkelt = icon->flags & ICON_FLAG_ABGEDUNKELT;
            Rastport* neu = abgedunkelt ? nullptr : vorrat_nehmen(icon->breite, icon->hoehe, W32_Win_Display.depth);
            if (!neu) neu = Rastport_Erzeugen(icon->breite, icon->hoehe, W32_Win_Display.depth, 0, 0);
            ausstehend_streichen(icon);
            if (neu) {
                if (abgedunkelt) {
                    kopie_machen(neu);
                    neue_kopien.push_back(icon);
                } else {
                    const int f = (icon->status & ICON_TRANSPARENT) ? (fehler ? FEHLER_FARBE : 0) : farbe;
                    ausstehend.push_back({icon, neu, icon->breite, icon->hoehe, f});
                }
            }
            icon->bitmap_oder_name.bitmap = neu;
        }
        rp = icon->bitmap_oder_name.bitmap;
    } else {
        rp = Menue_Get_Slave_Rastport(icon->bild, icon);
        if (!rp) {
            Msg_Debug("Menue_Screen_Icon_Rastport: rp=NULL!");
        } else {
            icon->breite = static_cast<int16_t>(rp->width);
            icon->hoehe = static_cast<int16_t>(rp->height);
        }
    }
    if (breite) *breite = icon->breite;
    if (hoehe) *hoehe = icon->hoehe;
    return rp;
}

Rastport* Menue_Blit_Rastport(Screen_Icon* icon, int* x, int* y)
{
    if (!icon || !x || !y) {
        Msg_Debug("Menue_Blit_Rastport: x||y||s_icon==NULL!");
        return nullptr;
    }
    if (icon->scroll_screen != -1) {
        Scrollscreen* ss = Menue_Get_Scrollscreen(icon->scroll_screen);
        if (ss && ss->bitmap) {
            const bool waagerecht = ss->flags & 0x1;
            *x = icon->x - ss->fenster_x + (waagerecht ? ss->position : 0);
            *y = icon->y - ss->fenster_y + (waagerecht ? 0 : ss->position);
            return ss->bitmap;
        }
    }
    *x = icon->x;
    *y = icon->y;
    return Screen_Rastport;
}
