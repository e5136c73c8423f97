/*
 * Builds the text of a desktop launcher for an executable and writes it into a folder.
 * `argumentExec` quotes the Exec value and `valeur` escapes the other string keys; `ecritLanceur`
 * writes the text through `texteLanceur`, then makes the file executable.
 */
#include "LanceurBureau.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

QString argumentExec(const QString& chemin) {
    QString texte;
    for (QChar c : chemin) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            texte += u'\\';
        if (c == u'%')
            texte += u'%';
        texte += c;
    }
    // Inside a desktop file, a backslash is itself escaped by the string rules of the format.
    texte.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return u'"' + texte + u'"';
}

namespace {
// Values of string keys may not hold line breaks; a backslash is written doubled.
QString valeur(QString texte) {
    texte.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    texte.replace(u'\n', QStringLiteral("\\n"));
    texte.replace(u'\r', QStringLiteral("\\r"));
    return texte;
}
} // namespace

QString texteLanceur(const LanceurBureau& l) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.0\n"
                          "Name=%1\n"
                          "Comment=%1\n"
                          "Exec=%2\n"
                          "Path=%3\n"
                          "Icon=%4\n"
                          "Terminal=false\n"
                          "Categories=Graphics;Viewer;\n")
        .arg(valeur(l.nom), argumentExec(l.executable), valeur(l.dossier), valeur(l.icone));
}

QString ecritLanceur(const LanceurBureau& l, const QString& dossierBureau) {
    if (!QDir().mkpath(dossierBureau))
        return QStringLiteral("cannot create the folder %1").arg(dossierBureau);
    QSaveFile fichier(QDir(dossierBureau).filePath(l.nom + QStringLiteral(".desktop")));
    if (!fichier.open(QIODevice::WriteOnly))
        return fichier.errorString();
    // QSaveFile only replaces the final file when commit succeeds, so a failed write leaves any
    // earlier launcher as it was.
    fichier.write(texteLanceur(l).toUtf8());
    if (!fichier.commit())
        return fichier.errorString();
    QFile ecrit(fichier.fileName());
    // The execute bits are added after the commit, because they must be set on the file under its
    // final name.
    if (!ecrit.setPermissions(ecrit.permissions() | QFile::ExeOwner | QFile::ExeUser |
                              QFile::ExeGroup | QFile::ExeOther))
        return ecrit.errorString();
    return {};
}
