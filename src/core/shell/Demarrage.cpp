/*
 * Pure start-up helpers: the command-line path, the restored window's bounds, and a folder's final
 * "/".
 */
#include "Demarrage.h"

#include <QDir>

QString cheminLigneCommande(const QStringList& arguments) {
    QString chemin;
    for (const QString& argument : arguments)
        chemin += argument + u' ';
    return chemin.trimmed();
}

Cadre corrigeCadreNormal(Cadre c, int largeurEcran, int hauteurEcran, int bordDroitPanneau,
                         int bordBasPanneau) {
    // For example, on a 1920x1080 screen a frame at x 1800 with width 300 ends at 2100, beyond
    // 1920, so it becomes 10,10 with size 1910 by 1070.
    if (c.gauche + c.largeur > largeurEcran || c.haut + c.hauteur > hauteurEcran ||
        c.gauche < 0 || c.haut < 0) {
        c.gauche = 10;
        c.haut = 10;
        c.hauteur = hauteurEcran - 10;
        c.largeur = largeurEcran - 10;
    }
    if (c.largeur < bordDroitPanneau)
        c.largeur = bordDroitPanneau + 3;
    if (c.hauteur < bordBasPanneau)
        c.hauteur = bordBasPanneau + 3;
    if (c.gauche < 1)
        c.gauche = 1;
    if (c.haut < 1)
        c.haut = 1;
    return c;
}

QString avecSeparateur(const QString& dossier) {
    return dossier.endsWith(u'/') ? dossier : dossier + u'/';
}

QString sansSeparateurFinal(QString dossier) {
    // The size test above 1 keeps a lone "/": "/a//" gives "/a", and "//" gives "/".
    while (dossier.size() > 1 && dossier.endsWith(u'/'))
        dossier.chop(1);
    return dossier;
}
