/*
 * Builds the Edit command for a file. A forced preferred editor wins outright; otherwise the
 * file's extension is looked up in one section of an INI file, and the program named there is put
 * before the path.
 */
#include "CommandeEdition.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QString Inconnu = QStringLiteral("???");
}

CommandeEdition commandeEdition(const QString& chemin, bool forceEditeur,
                                const QString& editeurPrefere, const QString& fichierExtensions,
                                const QString& section) {
    if (forceEditeur && !editeurPrefere.isEmpty())
        return {editeurPrefere + u' ' + chemin, QString(), false};

    CommandeEdition resultat{chemin, QString(), false};
    const QString nom = QFileInfo(chemin).fileName();
    const qsizetype point = nom.indexOf(u'.');
    // Without a dot in the name or without an extensions file, the command is the bare path and
    // nothing counts as associated.
    if (point < 0 || !QFileInfo(fichierExtensions).isFile())
        return resultat;
    const QString extension = nom.mid(point + 1);
    QSettings extensions(fichierExtensions, QSettings::IniFormat);
    extensions.beginGroup(section);
    // The default text tells a missing key apart from an entry that is present but empty.
    QString trouve = extensions.value(extension, Inconnu).toString();
    if (trouve == Inconnu)
        trouve = extensions.value(extension.toUpper(), Inconnu).toString();
    if (trouve == Inconnu)
        return resultat;
    const qsizetype blanc = trouve.indexOf(u' ');
    // Only the text up to and including the first blank is kept, so the command is that program,
    // its blank and the path. An entry with no blank leaves the bare path, yet it still counts as
    // associated.
    resultat.programmeAssocie = blanc >= 0 ? trouve.left(blanc + 1) : QString();
    resultat.associe = true;
    resultat.commande = resultat.programmeAssocie + chemin;
    return resultat;
}
