// The data editor: its header band, list rows and their marks, the field frames, the
// pickers' entries, and the windows of attributes, faces and club appearance. Same look
// as the office screens: slate, teal for what is under the pointer, gold for what is chosen.
#pragma once
#include "datakit/kunst.h"

namespace datakit {

Leinwand editor_kopf();                              // 794 x 30: the column headings' band
Leinwand editor_zeile(int w, int art);               // w x 17: 0 plain, 1 chosen, 2 under the pointer, 3 marked, 4 held, 5 dimmed
Leinwand editor_rahmen(int w, int h);                // a field's frame (gold rim, dark inside)
Leinwand editor_typ(int typ);                        // 32 x 17: the position plate, keeper .. forward
Leinwand editor_bahn(int h);                         // 10 x h: a scrollbar's track
Leinwand editor_eintrag(bool an, bool letzter);      // 170 x 22 (24): a picker's entry
Leinwand editor_fenster(int w, int h);               // a window's panel
Leinwand editor_pfeil(bool vor, bool gedrueckt);     // 22 x 22
Leinwand editor_symbol(int art, bool gedrueckt);     // 28 x 24: 0 previous, 1 next, 2 back to the opening, 3 grid, 4 spare
Leinwand editor_raster(int spalten, int zeilen, int zw, int zh, int x0, int y0, int w, int h); // cells of a sample grid
Leinwand editor_zellrahmen(int w, int h, bool gewaehlt); // one cell's frame
Leinwand editor_marke(int w, int h);                 // the selected item's marker
Leinwand editor_gesicht_rahmen();
Leinwand editor_schloss();                           // 14 x 12: a locked attribute                    // 100 x 115: behind a face shown beside a row

} // namespace datakit
