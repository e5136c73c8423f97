/*
 * Derives the wallpaper bitmap's path from the shown picture's name.
 */
#include "PapierPeint.h"

#include "core/fichiers/NomsFichiers.h"

QString cheminPapierPeint(const QString& dossier, const QString& nomFichier) {
    return dossier + nomSansExtension(nomFichier) + QStringLiteral(".bmp");
}
