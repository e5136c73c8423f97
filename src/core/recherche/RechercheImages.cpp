/*
 * Runs a picture search. The folder walk lists the files the request's mask accepts, then each
 * file is filtered in turn. In identical mode a candidate must match the reference's size, then
 * its header dimensions, then its bytes, with the cheapest check first. One ContenuReference reads
 * the reference once for all candidates.
 */
#include "RechercheImages.h"

#include "ContenuReference.h"
#include "FichiersRecherches.h"
#include "core/shell/NomsOctets.h"

#include <sys/stat.h>

namespace {

// Everything after the last "/"; with no "/" lastIndexOf gives -1, so the whole text is kept.
QString nomDuFichier(const QString& chemin) {
    return chemin.mid(chemin.lastIndexOf(u'/') + 1);
}

} // namespace

QString DemandeRecherche::dossierComplet() const {
    return dossier.endsWith(u'/') ? dossier : dossier + u'/';
}

QString DemandeRecherche::masque() const {
    const QString nom = nomDuFichier(reference);
    if (nomSeulement)
        return nom;
    if (mode == Mode::Nom)
        return reference;
    // The extension runs from the last dot: "a.b.jpg" gives "*.jpg", and a name without a dot
    // gives "*" alone.
    const qsizetype point = nom.lastIndexOf(u'.');
    return u'*' + (point >= 0 ? nom.mid(point) : QString());
}

QStringList RechercheImages::lance(const std::atomic<bool>& arret, const Rappels& rappels) const {
    const QString dossier = demande_.dossierComplet();
    const QList<FichierTrouve> fichiers =
        fichiersRecherches(dossier, Masque(demande_.masque()), demande_.sousDossiers, arret);
    const bool identiques = demande_.mode == DemandeRecherche::Mode::Identiques;
    struct stat reference;
    // In name mode the typed name is looked up inside the search folder, so that file can be
    // recognised and left out below; a failed stat leaves referenceLue false and excludes nothing.
    const bool referenceLue =
        stat(
            octetsDuNom(identiques ? demande_.reference : dossier + demande_.reference).constData(),
            &reference) == 0 &&
        S_ISREG(reference.st_mode);
    // A reference that cannot be read has no copies to find.
    if (identiques && !referenceLue)
        return {};
    const QSize dimensions = identiques ? lisDimensions_(demande_.reference) : QSize();
    ContenuReference contenu(demande_.reference);

    QStringList resultats;
    for (int i = 0; i < fichiers.size() && !arret; ++i) {
        if (identiques && rappels.verification)
            rappels.verification(int(fichiers.size()), i);
        const FichierTrouve& f = fichiers.at(i);
        // The same device and inode mean the reference itself, even when it is reached under
        // another name or by a hard link.
        if (referenceLue && f.appareil == reference.st_dev && f.noeud == reference.st_ino)
            continue;
        if (identiques) {
            const QString chemin = dossier + f.relatif;
            if (f.taille != reference.st_size || lisDimensions_(chemin) != dimensions ||
                !contenu.identique(chemin, arret))
                continue;
        }
        resultats.append(f.relatif);
        if (rappels.trouve)
            rappels.trouve(f.relatif);
    }
    return resultats;
}

QString texteVerification(int nombreFichiers, int index) {
    return QStringLiteral("%1 Fichier(s). Vérification du fichier %2")
        .arg(nombreFichiers - 1)
        .arg(index);
}

QString texteFinRecherche(int nombreResultats) {
    return QStringLiteral("Fin de Recherche - %1 Fichier(s) trouvé(s) ").arg(nombreResultats);
}
