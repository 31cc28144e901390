// The same three workloads natively and as WebAssembly (under node and in the browser): a short
// complete run, the longest run, and raw instruction steps. bench/web/messen.mjs compares them.
#include "Maschine.h"
#include "Programme.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

namespace {

TMaschine LangeMaschine()
{
    TMaschine M;
    M.FormCreate();
    Messprogramm::Schreibe(M, Messprogramm::Zaehlen());
    return M;
}

volatile unsigned Senke = 0;

double Sekunden(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

}

extern "C" {

// Nanoseconds per operation over n operations. Art 0: a click on Start, 17 steps to stp;
// 1: the longest run, 3,804 steps to stp; 2: one instruction step.
EMSCRIPTEN_KEEPALIVE double brimlo_messen(int Art, int n)
{
    using Uhr = std::chrono::steady_clock;
    Uhr::duration Zeit {};
    if (Art == 0) {
        TMaschine M = Messprogramm::GemischteMaschine();
        const auto t0 = Uhr::now();
        for (int i = 0; i < n; ++i)
            M.BitBtnStartClick();
        Zeit = Uhr::now() - t0;
        Senke = Senke + M.Register1Zaehler;
    } else if (Art == 1) {
        // Prepared beforehand: a browser's clock is too coarse to time one run on its own.
        TMaschine M = LangeMaschine();
        Messprogramm::ZaehlenVorbereiten(M);
        std::vector<TMaschine> Laeufe(static_cast<std::size_t>(n), M);
        const auto t0 = Uhr::now();
        for (TMaschine& L : Laeufe)
            L.BitBtnStartClick();
        Zeit = Uhr::now() - t0;
        Senke = Senke + Laeufe.back().Register1Zaehler;
    } else {
        TMaschine M = Messprogramm::GemischteMaschine();
        const auto t0 = Uhr::now();
        for (int i = 0; i < n; ++i)
            Messprogramm::Schritt(M);
        Zeit = Uhr::now() - t0;
        Senke = Senke + M.Register1Zaehler;
    }
    return Sekunden(Zeit) * 1e9 / n;
}
}

#ifndef __EMSCRIPTEN__
// Natively: each workload's median of seven rounds, as JSON.
int main()
{
    const int Anzahl[] = { 20000, 200, 2000000 };
    std::printf("[");
    for (int Art = 0; Art < 3; ++Art) {
        std::vector<double> Runden;
        for (int r = 0; r < 7; ++r)
            Runden.push_back(brimlo_messen(Art, Anzahl[Art]));
        std::sort(Runden.begin(), Runden.end());
        std::printf("%s%.3f", Art ? "," : "", Runden[3]);
    }
    std::printf("]\n");
}
#endif
