// The image cache: composed pictures (faces, crests, trophies) kept while screens
// show them, keyed by a kind tag and a vector of integers. An entry not looked up
// during a whole frame is freed at the end of that frame.
#pragma once
#include "gfx/gfx.h"
#include <cstdint>

struct Rastport;

constexpr int BILDCACHE_ANZAHL = 256;
constexpr uint32_t BILDCACHE_GESICHT = 0xFEFEFEFA;
constexpr uint32_t BILDCACHE_WAPPEN = 0xFDFDFDFD;
constexpr uint32_t BILDCACHE_POKAL = 0xF5FDFDFD;

// The first entry of that kind and key; marks it used. The cache keeps the rastport.
Rastport* Bildcache_Suchen(const int* key, int count, uint32_t kind);
// Stores the rastport (the cache then owns it) under a copy of the key; 1, or 0 when
// the table is full or the key cannot be copied (the caller keeps the rastport).
int Bildcache_Einfuegen(Rastport* rp, const int* key, int count, uint32_t kind);
