/*
 * Checks that the reference is a regular file and the folder a folder, then runs the picture
 * search to its end. Each match is written to stdout as the raw bytes of the full folder path
 * followed by the relative name.
 */
#include "IdenticalCommand.h"

#include "core/recherche/RechercheImages.h"
#include "core/shell/NomsOctets.h"
#include "imaging/HeaderReader.h"

#include <cstdio>
#include <utility>

#include <sys/stat.h>

namespace {

bool readable(const QString& path, bool folder) {
    struct stat info;
    return stat(octetsDuNom(path).constData(), &info) == 0 &&
           (folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode));
}

} // namespace

int runIdentical(const QStringList& arguments) {
    QStringList positional;
    bool recursive = false;
    // --recursive may appear anywhere; every other argument, even one starting with dashes, counts
    // as positional.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--recursive"))
            recursive = true;
        else
            positional.append(argument);
    }
    if (positional.size() != 2) {
        std::fputs("usage: lumeo-cli identical REFERENCE FOLDER [--recursive]\n", stderr);
        return 2;
    }
    DemandeRecherche request;
    request.reference = positional.at(0);
    request.dossier = positional.at(1);
    request.sousDossiers = recursive;
    for (const auto& [path, folder] :
         {std::pair{request.reference, false}, {request.dossier, true}}) {
        if (!readable(path, folder)) {
            std::fprintf(stderr, "lumeo-cli: cannot read %s\n", octetsDuNom(path).constData());
            return 1;
        }
    }
    const QByteArray folder = octetsDuNom(request.dossierComplet());
    // The stop flag given to the search stays false, so it always runs over the whole folder.
    const std::atomic<bool> never{false};
    // Each copy is printed as it is confirmed, by its own bytes.
    RechercheImages(request, imaging::readFileSize)
        .lance(never, {{}, [&](const QString& relative) {
                           const QByteArray line = folder + octetsDuNom(relative) + '\n';
                           std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
                       }});
    // The exit status is 0 whether or not any copy was found.
    return 0;
}
