// Inputs the benchmarks share: the real players file of the game's data.
#pragma once
#include <fstream>
#include <iterator>
#include <vector>

// The players file as shipped in data/config; empty when it cannot be read.
inline std::vector<unsigned char> Bench_Spielerdatei()
{
    std::ifstream in(TESSAROL_SOURCE_DIR "/data/config/1_spieler.cfg", std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
