#!/usr/bin/env python3
"""Counts what two copies of the game say to each other.

    python3 scripts/netz_zaehler.py LISTEN_GAME_PORT SERVER_GAME_PORT LOG

sits on loopback between a client and its server: the client is started with
TESSAROL_PORT=LISTEN_GAME_PORT, the server with TESSAROL_PORT=SERVER_GAME_PORT (game ports as
the game takes them; the TCP port is the game port with its two bytes swapped). Every
frame that passes is forwarded unchanged and written to LOG as one line

    <wall-clock seconds> <c>|<s> <connection> <request id or SIG or ?> <bytes on the wire>

c: client to server, s: server to client; the id is read from the frame's payload (a
remote call's block or its answer); SIG marks a minute signal. Summaries:

    python3 scripts/netz_zaehler.py --summe LOG [[FROM [TO]]]

prints the bytes per request id (both directions) and the total between the two
wall-clock times (seconds since the epoch, as `date +%s.%N` gives them).
"""
import asyncio
import struct
import sys
import time

BLOCK_MARKER = 0xAAAAAAAA
SIGNAL_MARKER = 0xCFCECDCC


def tcp_port(game_port):
    return ((game_port & 0xFF) << 8) | (game_port >> 8)


def rle_anfang(block, n):
    """The first n bytes of a remote call's packed block (an 8-byte header, then records:
    a count byte with bit 7 set and that many bytes as they are, or a count byte and one
    byte repeated)."""
    if len(block) < 8:
        return b""
    gepackt = min(struct.unpack_from("<I", block, 4)[0], len(block))
    aus = bytearray()
    pos = 8
    while pos < gepackt and len(aus) < n:
        c = block[pos]
        anzahl = c & 0x7F
        if anzahl == 0:
            break
        if c & 0x80:
            aus += block[pos + 1:pos + 1 + anzahl]
            pos += 1 + anzahl
        else:
            if pos + 1 >= gepackt:
                break
            aus += bytes([block[pos + 1]]) * anzahl
            pos += 2
    return bytes(aus[:n])


class Zaehler:
    def __init__(self, log_path):
        self.log = open(log_path, "w", buffering=1)
        self.verbindungen = 0

    def frame(self, richtung, nummer, kopf_und_daten):
        art = "?"
        daten = kopf_und_daten[16:]
        if len(daten) >= 8 and struct.unpack_from("<I", daten, 0)[0] == SIGNAL_MARKER:
            art = "SIG"
        else:
            anfang = rle_anfang(daten, 8)
            if len(anfang) >= 8:
                marker, ident = struct.unpack_from("<II", anfang, 0)
                if marker == BLOCK_MARKER:
                    art = str(ident)
        self.log.write("%.3f %s %d %s %d\n" % (time.time(), richtung, nummer, art, len(kopf_und_daten)))


async def weiterleiten(zaehler, richtung, nummer, leser, schreiber):
    puffer = b""
    try:
        while True:
            daten = await leser.read(65536)
            if not daten:
                break
            schreiber.write(daten)
            await schreiber.drain()
            puffer += daten
            while len(puffer) >= 4:
                gesamt = struct.unpack_from("<I", puffer, 0)[0]
                if gesamt < 16:
                    zaehler.log.write("# %s %d: broken frame length %d\n" % (richtung, nummer, gesamt))
                    puffer = b""
                    break
                if len(puffer) < gesamt:
                    break
                zaehler.frame(richtung, nummer, puffer[:gesamt])
                puffer = puffer[gesamt:]
    except (ConnectionError, asyncio.IncompleteReadError):
        pass
    finally:
        try:
            schreiber.close()
        except Exception:
            pass


async def laufen(lauschen, server, log_path):
    zaehler = Zaehler(log_path)

    async def neu(c_leser, c_schreiber):
        zaehler.verbindungen += 1
        nummer = zaehler.verbindungen
        try:
            s_leser, s_schreiber = await asyncio.open_connection("127.0.0.1", tcp_port(server))
        except OSError:
            c_schreiber.close()
            return
        await asyncio.gather(weiterleiten(zaehler, "c", nummer, c_leser, s_schreiber),
                             weiterleiten(zaehler, "s", nummer, s_leser, c_schreiber))

    srv = await asyncio.start_server(neu, "127.0.0.1", tcp_port(lauschen))
    async with srv:
        await srv.serve_forever()


def summe(log_path, von=0.0, bis=float("inf")):
    je_id = {}
    gesamt = 0
    for zeile in open(log_path):
        if zeile.startswith("#"):
            continue
        t, richtung, _, art, n = zeile.split()
        if not von <= float(t) < bis:
            continue
        je_id.setdefault(art, [0, 0, 0])
        je_id[art][0 if richtung == "c" else 1] += int(n)
        if richtung == "c":
            je_id[art][2] += 1
        gesamt += int(n)
    for art in sorted(je_id, key=lambda a: -(je_id[a][0] + je_id[a][1])):
        c, s, anzahl = je_id[art]
        print("%6s %6d requests %10d bytes out %10d bytes back" % (art, anzahl, c, s))
    print("total %d bytes" % gesamt)


if __name__ == "__main__":
    if len(sys.argv) >= 3 and sys.argv[1] == "--summe":
        summe(sys.argv[2], *(float(a) for a in sys.argv[3:5]))
    elif len(sys.argv) == 4:
        asyncio.run(laufen(int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]))
    else:
        sys.exit(__doc__)
