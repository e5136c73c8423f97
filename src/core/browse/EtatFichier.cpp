/*
 * Fills an EtatFichier from stat on the path's own bytes. When stat fails, every field keeps its
 * default, so `existe` stays false.
 */
#include "EtatFichier.h"

#include "core/shell/NomsOctets.h"

#include <sys/stat.h>

EtatFichier etatFichier(const QString& chemin) {
    EtatFichier etat;
    struct stat s;
    if (::stat(octetsDuNom(chemin).constData(), &s) != 0)
        return etat;
    etat.existe = true;
    etat.regulier = S_ISREG(s.st_mode);
    etat.taille = static_cast<qint64>(s.st_size);
    etat.modification = QDateTime::fromMSecsSinceEpoch(
        static_cast<qint64>(s.st_mtim.tv_sec) * 1000 + s.st_mtim.tv_nsec / 1000000);
    return etat;
}
