// The image cache: decoded pictures kept while screens use them.
#pragma once

// Frees the entries not used since the previous frame.
void Bildcache_Aufraeumen();
