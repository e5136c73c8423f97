#include "TitreListe.h"

// 0 and 1 take the singular: "image¤" gives "image" for 1 and "images" for 2.
QString accordePluriel(const QString& libelle, int nombre) {
    QString texte = libelle;
    texte.replace(u'¤', nombre < 2 ? QString() : QStringLiteral("s"));
    return texte;
}

QString titreListe(const QString& titre, int nbEntrees, const QString& libelle403,
                   int nbSelectionnes, const QString& libelle404) {
    // With 1 entry and 3 selected, the result reads "<title> [ 1 <singular> / 3 <plural> ]".
    return QStringLiteral("%1 [ %2 %3 / %4 %5 ]")
        .arg(titre)
        .arg(nbEntrees)
        .arg(accordePluriel(libelle403, nbEntrees))
        .arg(nbSelectionnes)
        .arg(accordePluriel(libelle404, nbSelectionnes));
}
