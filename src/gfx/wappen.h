// Club crests and competition trophies: a picture scaled into a box, drawn with an
// optional drop shadow, and the drawn area (background included) kept in the image
// cache so that a later frame repaints it in one copy.
#pragma once
#include "gfx/gfx.h"

struct Rastport;
struct Schatten_Parameter;

constexpr int WAPPEN_BOX = 66;
constexpr int WAPPEN_MAX_NUMMER = 999;
constexpr int POKAL_ERSTER_EINTRAG = 135;

// 1 when drawn anew, 0 when drawn from the cache or not drawn. Box sides <= 0 mean 66.
int Wappen_Zeichnen(int team, Rastport* target, int x, int y, int box_w, int box_h, const Schatten_Parameter* schatten);
// The crest of a club whose data are not loaded (the start screen's saved games): its own
// picture when it has one, else crest `nummer` of the crests file.
int Wappen_Zeichnen_Nummer(int team, int nummer, Rastport* target, int x, int y, int box_w, int box_h,
                           const Schatten_Parameter* schatten);
// The competition's trophy; competition -1 takes the team's competition.
int Pokal_Zeichnen(int wettbewerb, int team, Rastport* target, int x, int y, int box_w, int box_h,
                   const Schatten_Parameter* schatten);
