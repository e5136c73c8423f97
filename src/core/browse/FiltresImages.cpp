/*
 * Turns the stored filter text into description and pattern pairs, and pulls the patterns out of a
 * filter label.
 */
#include "FiltresImages.h"

#include <QStringList>

QList<FiltreImages> construitFiltres(const QString& texteStocke, const QString& masque) {
    QString texte = texteStocke;
    if (masque != QStringLiteral("*"))
        texte.replace(u'*', masque);
    const QStringList champs = texte.split(u'|');
    QList<FiltreImages> filtres;
    // Fields are taken two at a time, and an odd last field is dropped: "a|b|c" gives one filter.
    for (qsizetype i = 0; i + 1 < champs.size(); i += 2)
        filtres.append({champs.at(i), champs.at(i + 1)});
    return filtres;
}

QString motifsDuFiltre(const QString& filtre) {
    const qsizetype debut = filtre.lastIndexOf(u'(');
    const qsizetype fin = filtre.lastIndexOf(u')');
    if (debut < 0 || fin <= debut)
        return QStringLiteral("*");
    // Simplified first, so "Pictures (*.jpg   *.png)" gives "*.jpg;*.png" with one separator.
    return filtre.mid(debut + 1, fin - debut - 1).simplified().replace(u' ', u';');
}
