/*
 * Lists the language files of the resources, copies a chosen one over "libs.txt" in the writable
 * folder, and tells which file the labels load, preferring that copy once it exists.
 */
#include "ChoixLangue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QStringList fichiersLangue(const QString& dossierRessources) {
    return QDir(dossierRessources)
        .entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool installeLangue(const QString& dossierRessources, const QString& dossierProgramme,
                    const QString& nomFichier) {
    QFile source(QDir(dossierRessources).filePath(nomFichier));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile cible(QDir(dossierProgramme).filePath(QStringLiteral("libs.txt")));
    if (!cible.open(QIODevice::WriteOnly))
        return false;
    const QByteArray contenu = source.readAll();
    // A read error or a short write returns before commit; the uncommitted QSaveFile then discards
    // its temporary file, so the old libs.txt stays.
    if (source.error() != QFile::NoError || cible.write(contenu) != contenu.size())
        return false;
    return cible.commit();
}

QString fichierLangueActif(const QString& dossierProgramme, const QString& dossierRessources) {
    const QString libs = QDir(dossierProgramme).filePath(QStringLiteral("libs.txt"));
    return QFileInfo::exists(libs) ? libs
                                   : QDir(dossierRessources).filePath(QStringLiteral("français.lng"));
}
