// Network play: the mode, the session and the remote calls.
#pragma once
#include "net/net.h"
#include "transport/verbindung.h"

#include <cstdarg>
#include <cstdint>

