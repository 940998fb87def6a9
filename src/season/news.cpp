#include "season/news.h"

namespace {
News_Optionen_Fn optionen_hook = nullptr;
}

// No club is active before the game keeps manager records, so every option
// answers with the caller's value.
int News_Optionen(int code, int mode, int value)
{
    if (optionen_hook) return optionen_hook(code, mode, value);
    return value;
}

void News_Optionen_Set_Hook(News_Optionen_Fn fn) { optionen_hook = fn; }
