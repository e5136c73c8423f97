// lumeo-bench-copie DEST FILE...: copies each FILE into the folder DEST with the program's own
// copy (an unnamed file in DEST, named as the target once whole, keeping the modification date),
// with a progress callback as cheap as the program's, and stops at the first failure with its
// reason. Run by bench/run_copy_bench.sh against `cp`.
#include "core/fichiers/CopieFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lumeo-bench-copie DEST FILE...\n");
        return 2;
    }
    const QDir dest(QFile::decodeName(argv[1]));
    if (!dest.exists()) {
        std::fprintf(stderr, "lumeo-bench-copie: %s is not a folder\n", argv[1]);
        return 2;
    }
    // The program's callback only records how far the copy is; a counter keeps it as cheap.
    long long appels = 0;
    const auto progression = [&appels](qint64, qint64) {
        ++appels;
        return true;
    };
    for (int i = 2; i < argc; ++i) {
        const QString source = QFile::decodeName(argv[i]);
        const QString cible = dest.filePath(QFileInfo(source).fileName());
        const QString erreur = fichiers::copieFichier(source, cible, fichiers::nomPris(cible), progression);
        if (!erreur.isEmpty()) {
            std::fprintf(stderr, "lumeo-bench-copie: %s -> %s: %s\n", argv[i], qPrintable(cible),
                         qPrintable(erreur));
            return 1;
        }
    }
    return 0;
}
