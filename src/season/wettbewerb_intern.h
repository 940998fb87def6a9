// The competition records' small readers, shared by the source files of the competitions
// module (wettbewerb*.cpp). Nothing outside them includes it.
#pragma once
#include "season/wettbewerb.h"

namespace wettbewerb_intern {

// Whether i is an index into the records.
inline bool index_ok(int i) { return i >= 0 && i < WETTBEWERB_ANZAHL; }
// The record at index i (a valid index).
inline Wettbewerb_Struktur& rec(int i) { return Wettbewerb_Array[i]; }
// Whether index i holds a competition: a record with a name.
inline bool benutzt(int i) { return index_ok(i) && rec(i).name[0] != 0; }
inline bool benutzt(const Wettbewerb_Struktur& w) { return w.name[0] != 0; }

} // namespace wettbewerb_intern
