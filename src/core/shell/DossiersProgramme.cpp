/*
 * Picks the installed layout only when the language file lies in ../share/lumeo but not beside the
 * executable; otherwise both folders are the executable's.
 */
#include "DossiersProgramme.h"

#include "Demarrage.h"

#include <QDir>

DossiersProgramme dossiersProgramme(const QString& dossierExecutable, const QString& dossierDonnees,
                                    bool (*existe)(const QString& chemin)) {
    const QString executable = avecSeparateur(QDir::cleanPath(dossierExecutable));
    const QString langue = QStringLiteral("français.lng");
    // From "/usr/bin/", cleanPath gives "/usr/share/lumeo", and then "/" is added.
    const QString partage = avecSeparateur(QDir::cleanPath(executable + QStringLiteral("../share/lumeo")));
    if (!existe(executable + langue) && existe(partage + langue))
        return {partage, avecSeparateur(QDir::cleanPath(dossierDonnees))};
    return {executable, executable};
}
