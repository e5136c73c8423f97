/*
 * Sends files to the trash and changes names. A NUL-joined deletion list is built, and a
 * caller-supplied function sends each path to the trash, which sorts the paths into sent and
 * refused. Names are converted to lower case by the locale or to upper case by ASCII. A case-only
 * rename never replaces another file, and JPEG extensions get a .jpg name.
 */
#include "NomsEtCorbeille.h"

#include "CopieFichier.h"
#include "NomsFichiers.h"


// No separator is added after the last path, so three paths give two NULs.
QString listeSuppression(const QStringList& chemins) { return chemins.join(QChar(u'\0')); }

BilanCorbeille metFichiersALaCorbeille(const QStringList& chemins,
                                       const std::function<QString(const QString&)>& metALaCorbeille) {
    BilanCorbeille bilan;
    for (const QString& chemin : chemins) {
        const QString raison = metALaCorbeille(chemin);
        if (raison.isEmpty())
            bilan.partis.append(chemin);
        else
            bilan.refus.append({chemin, raison});
    }
    return bilan;
}

QString nomEnMinuscules(const QString& nom, const QLocale& locale) { return locale.toLower(nom); }

QString nomEnMajuscules(const QString& nom) {
    QString resultat = nom;
    // Only ASCII letters change, so "été.jpg" becomes "éTé.JPG".
    for (QChar& c : resultat)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return resultat;
}

QString changeCasse(const QString& dossier, const QString& ancien, const QString& nouveau) {
    if (ancien == nouveau)
        return {};
    const QString de = dossier + ancien, vers = dossier + nouveau;
    // A file system that ignores case finds the new name to be the file itself.
    const bool lui = fichiers::memeFichier(de, vers);
    if (!lui && fichiers::nomPris(vers))
        return QStringLiteral("un autre fichier porte déjà le nom %1").arg(nouveau);
    return fichiers::renommeFichier(de, vers, lui);
}

QString nomJpg(const QString& nom) {
    // "a.jpeg" and "b.JPEG" give "a.jpg" and "b.jpg". "c.jpg" and a name with no extension give
    // empty text.
    if (!extensionDe(nom).toUpper().contains(QLatin1String("JPEG")))
        return {};
    return nomSansExtension(nom) + QStringLiteral(".jpg");
}
