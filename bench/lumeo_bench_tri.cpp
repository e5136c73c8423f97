// The sorted view's "[Largeur]" read of a whole folder: every file's width from its header, on
// every core, as the view does before it groups them. Prints the number of files read.
//   lumeo-bench-tri DIR
#include "core/shell/NomsOctets.h"
#include "ui/browse/RecolteTri.h"

#include <QCoreApplication>

#include <cstdio>
#include <dirent.h>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: lumeo-bench-tri DIR\n", stderr);
        return 2;
    }
    QCoreApplication application(argc, argv);
    const QByteArray octets = argv[1];
    QStringList noms;
    if (DIR* d = ::opendir(octets.constData())) {
        while (const dirent* e = ::readdir(d))
            if (e->d_type == DT_REG)
                noms << nomDepuisOctets(e->d_name);
        ::closedir(d);
    }
    const QList<FaitsFichier> faits = RecolteTri::lis(
        CritereTri::Largeur, nomDepuisOctets(octets) + u'/', noms, 0, [](int) { return true; });
    qint64 lues = 0;
    for (const FaitsFichier& f : faits)
        lues += f.dimension > 0;
    std::printf("%lld of %lld widths read\n", static_cast<long long>(lues),
                static_cast<long long>(faits.size()));
    return 0;
}
