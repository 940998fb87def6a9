// Builds the work directory's content: the 22 resource files, the animation container
// and the intro and outro films in resfile/, and the background music.
#pragma once
#include <string>

namespace datakit {

// Where the DejaVu faces are looked for (TESSAROL_FONTS overrides it).
std::string schriftordner();

// 0 on success; messages on stderr.
int arbeitsverzeichnis_bauen(const std::string& daten, const std::string& arbeit);

} // namespace datakit
