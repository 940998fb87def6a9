// Synthesised sounds: the menu's sound effects and the calm background music,
// as 16-bit mono WAV files at 22050 Hz.
#pragma once
#include <cstdint>
#include <vector>

namespace datakit {

constexpr int KLANG_RATE = 22050;
constexpr int KLANG_EFFEKTE = 25;

// A complete WAV file of the samples (-1..1, clipped).
std::vector<uint8_t> wav_datei(const std::vector<float>& samples);

// Menu sound effect n (0 .. KLANG_EFFEKTE-1) as samples.
std::vector<float> effekt(int n);

// The background music: a loop whose end joins its start without a seam.
std::vector<float> hintergrundmusik();

} // namespace datakit
