// How closely the leagues follow strength: the built game plays ten seasons headless
// (3 July 2009 to 3 July 2019, seed 4711), and its log gives each club's strength as a
// season begins (the lines "SAISONSTAERKE <club>: <half stars of the eleven strongest>")
// and each league's table after its last matchday (the national leagues, whose names end
// in " Liga"; cups and group stages are left out). Per league and season the rank
// correlation (Spearman, ties ranked by their mean) between strength and final place,
// signed so that 1 means the strongest club finished first and every club in the order
// of its strength.
//
// League_Strength_Follows: counters "rho" (the mean over all leagues and seasons),
// "rho_<n>" per season, "tabellen" (the leagues counted); on stderr the mean per league
// and per season the spread of the league clubs' strengths.
// Not a timing: its own program, build-rel/bench_liga_staerke (about two minutes).
#include "saisonlauf_home.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr int SAISONS = 10;

struct Saison {
    std::map<std::string, int> staerke;                          // club -> strength
    std::map<std::string, std::vector<std::string>> abschluss;  // league -> clubs by place (last table)
};

std::vector<Saison> lesen(const std::filesystem::path& log)
{
    std::vector<Saison> saisons(1);
    std::ifstream in(log, std::ios::binary);
    const std::regex staerke(R"(^SAISONSTAERKE (.+): (-?\d+)$)");
    const std::regex kopf(R"(^Tabelle (.+), (\d+)\.Spieltag$)");
    const std::regex zeile(R"(^\s*\d+\.\((?:---|\s*\d+\.)\)\s*(.+?)\s+-?\d+\s+\d+:\s*\d+\s*$)");
    std::vector<std::string>* offen = nullptr;
    for (std::string s; std::getline(in, s);) {
        if (!s.empty() && s.back() == '\r') s.pop_back();
        std::smatch m;
        if (s == "JEDES JAHR") {
            saisons.emplace_back();
            offen = nullptr;
        } else if (std::regex_match(s, m, staerke)) {
            saisons.back().staerke[m[1]] = std::stoi(m[2]);
        } else if (std::regex_match(s, m, kopf)) {
            // Each table of a league replaces the one before: the last is the final one.
            offen = &saisons.back().abschluss[m[1]];
            offen->clear();
        } else if (offen && std::regex_match(s, m, zeile)) {
            offen->push_back(m[1]);
        } else if (!s.empty()) {
            offen = nullptr;
        }
    }
    return saisons;
}

// Ranks 1..n of the values, largest first, tied values sharing the mean of their ranks.
std::vector<double> raenge(const std::vector<int>& werte)
{
    std::vector<size_t> ordnung(werte.size());
    std::iota(ordnung.begin(), ordnung.end(), size_t{0});
    std::stable_sort(ordnung.begin(), ordnung.end(), [&](size_t a, size_t b) { return werte[a] > werte[b]; });
    std::vector<double> r(werte.size());
    for (size_t i = 0; i < ordnung.size();) {
        size_t j = i;
        while (j + 1 < ordnung.size() && werte[ordnung[j + 1]] == werte[ordnung[i]]) ++j;
        for (size_t k = i; k <= j; ++k) r[ordnung[k]] = (static_cast<double>(i + j) / 2.0) + 1.0;
        i = j + 1;
    }
    return r;
}

double pearson(const std::vector<double>& a, const std::vector<double>& b)
{
    const double n = static_cast<double>(a.size());
    const double ma = std::accumulate(a.begin(), a.end(), 0.0) / n, mb = std::accumulate(b.begin(), b.end(), 0.0) / n;
    double sab = 0, saa = 0, sbb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0.0;
}

void League_Strength_Follows(benchmark::State& state)
{
    static const Saisonlauf_Home home("liga_staerke");
    if (!home.ok) {
        state.SkipWithError("work directory not prepared");
        return;
    }
    for (auto _ : state) {
        const int status = std::system(home.befehl(365 * SAISONS + 3, true).c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("game run failed");
            return;
        }
    }
    const std::vector<Saison> saisons = lesen(home.log());
    double summe = 0;
    int tabellen = 0;
    std::map<std::string, std::pair<double, int>> je_liga;
    for (size_t s = 0; s < saisons.size() && s < SAISONS; ++s) {
        double saison_summe = 0;
        int saison_n = 0;
        std::vector<int> alle;
        for (const auto& [liga, plaetze] : saisons[s].abschluss) {
            const std::string endung = " Liga";
            if (liga.size() <= endung.size() || liga.compare(liga.size() - endung.size(), endung.size(), endung) != 0)
                continue;
            std::vector<int> staerke;
            std::vector<double> platz;
            for (size_t p = 0; p < plaetze.size(); ++p) {
                const auto it = saisons[s].staerke.find(plaetze[p]);
                if (it == saisons[s].staerke.end()) continue;
                staerke.push_back(it->second);
                platz.push_back(static_cast<double>(p + 1));
            }
            if (staerke.size() < 4) continue;
            alle.insert(alle.end(), staerke.begin(), staerke.end());
            const double rho = pearson(raenge(staerke), platz);
            saison_summe += rho;
            ++saison_n;
            je_liga[liga].first += rho;
            ++je_liga[liga].second;
        }
        if (saison_n) {
            state.counters["rho_" + std::to_string(s + 1)] = saison_summe / saison_n;
            std::sort(alle.begin(), alle.end());
            std::fprintf(stderr, "season %zu: rho %.2f over %d leagues; strengths %d .. %d, median %d\n", s + 1,
                         saison_summe / saison_n, saison_n, alle.front(), alle.back(), alle[alle.size() / 2]);
        }
        summe += saison_summe;
        tabellen += saison_n;
    }
    if (tabellen == 0) {
        state.SkipWithError("no league table or no strength in the log");
        return;
    }
    state.counters["rho"] = summe / tabellen;
    state.counters["tabellen"] = tabellen;
    for (const auto& [liga, w] : je_liga)
        std::fprintf(stderr, "%-28s rho %.2f over %d seasons\n", liga.c_str(), w.first / w.second, w.second);
}
BENCHMARK(League_Strength_Follows)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
