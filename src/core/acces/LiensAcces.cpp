/*
 * Splits and joins link lines at their first tab. It also derives a target's folder, finds a link
 * by target and proposes a target.
 */
#include "LiensAcces.h"

#include <QLocale>

namespace liens {

QString texte(const QString& ligne) {
    // Only the first tab splits: "Vacances\t/a\tb" gives text "Vacances" and target "/a\tb".
    const qsizetype tab = ligne.indexOf(kSeparateur);
    return tab < 0 ? ligne : ligne.left(tab);
}

QString cible(const QString& ligne) {
    const qsizetype tab = ligne.indexOf(kSeparateur);
    return tab < 0 ? ligne : ligne.mid(tab + 1);
}

QString ligne(const QString& texte, const QString& cible) { return texte + kSeparateur + cible; }

QString recible(const QString& ancienne, const QString& chemin) {
    // A line without a tab was its own text, so it becomes the bare new path, text included.
    return ancienne.contains(kSeparateur) ? ligne(texte(ancienne), chemin) : chemin;
}

bool estDossier(const QString& cible) { return cible.endsWith(u'/'); }

QString dossierDe(const QString& cible) {
    // "/a/b.jpg" gives "/a/"; a target without any "/" gives an empty text.
    return estDossier(cible) ? cible : cible.left(cible.lastIndexOf(u'/') + 1);
}

int ChercheCible(const ListeTriee& liste, const QString& chemin) {
    const QLocale locale;
    // Comparison ignores case by the locale's rules, and the first match wins.
    const QString cherche = locale.toUpper(chemin);
    for (int i = 0; i < liste.taille(); ++i)
        if (locale.toUpper(cible(liste.ligne(i))) == cherche)
            return i;
    return -1;
}

QString cibleProposee(const QString& imageAffichee, const QString& dossierCourant) {
    if (!imageAffichee.isEmpty())
        return imageAffichee;
    return dossierCourant.endsWith(u'/') ? dossierCourant : dossierCourant + u'/';
}

} // namespace liens
