// Preview sheets of the match view's art: figures in every direction, the pitch with
// its stands and spectators, boards and the score banner.
#pragma once
#include <string>

namespace datakit {

int stadion_vorschau(const std::string& dir);

} // namespace datakit
