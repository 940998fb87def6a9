// Network play: the mode, the session and the remote calls.
#pragma once
#include "net/net.h"
#include "net/verbindung.h"

#include <cstdarg>
#include <cstdint>

