// Synthesised sounds: the menu's sound effects, the stadium's sounds and the calm
// background music, as 16-bit mono WAV files at 22050 Hz.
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

// Entry n (0 .. STADION_KLAENGE-1) of the stadium sound file as samples; the crowd's
// murmurs and chants (entries 17..22) loop without a seam, the others end in silence.
constexpr int STADION_KLAENGE = 35;
std::vector<float> stadion_klang(int n);
bool stadion_klang_schleife(int n);
// Menu effect 7 plays looping under the result and table pages.
constexpr int KLANG_EFFEKT_SCHLEIFE = 7;

// The background music: a loop whose end joins its start without a seam.
std::vector<float> hintergrundmusik();

} // namespace datakit
