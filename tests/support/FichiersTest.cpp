#include "FichiersTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool ecrisFichier(const QString& chemin, const QByteArray& contenu) {
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size();
}

QByteArray lisFichier(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray fichierLangue(int nombre, const QList<QPair<int, QByteArray>>& lignes) {
    QByteArray texte;
    for (int k = 1; k <= nombre; ++k) {
        QByteArray ligne = "Libell\xe9 " + QByteArray::number(k);
        for (const auto& [numero, contenu] : lignes)
            if (numero == k)
                ligne = contenu;
        texte += ligne + "\r\n";
    }
    return texte;
}

QString cheminLangueFrancaise() {
    return QStringLiteral(LUMEO_SOURCE_DIR "/resources/fran\u00e7ais.lng");
}
