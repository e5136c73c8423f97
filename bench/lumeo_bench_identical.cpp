// lumeo-bench-identical REFERENCE FOLDER [TIMES]: the identical-picture search of REFERENCE in
// FOLDER and its subfolders as the search window runs it (the same search, the same header
// reader), TIMES times in one process whose libraries are loaded already, as they are in the
// running program. Prints the copies found once, then the fastest, median and slowest search.
// bench/run_identical_bench.sh runs it beside `jdupes -r` and the whole lumeo-cli process.
#include "core/recherche/RechercheImages.h"
#include "core/shell/NomsOctets.h"
#include "imaging/HeaderReader.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: lumeo-bench-identical REFERENCE FOLDER [TIMES]\n");
        return 2;
    }
    const int times = std::max(argc == 4 ? std::atoi(argv[3]) : 20, 1);
    DemandeRecherche request;
    request.reference = nomDepuisOctets(argv[1]);
    request.dossier = nomDepuisOctets(argv[2]);
    request.sousDossiers = true;
    const RechercheImages search(request, imaging::readFileSize);
    const std::atomic<bool> never{false};
    std::vector<double> ms;
    QStringList found;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer timer;
        timer.start();
        found = search.lance(never);
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    for (const QString& relative : found)
        std::printf("%s\n", octetsDuNom(relative).constData());
    std::sort(ms.begin(), ms.end());
    std::printf("%lld copies; search in %.1f ms (fastest), %.1f ms (median), %.1f ms (slowest) "
                "over %d runs\n",
                static_cast<long long>(found.size()), ms.front(), ms[ms.size() / 2], ms.back(),
                times);
    return 0;
}
