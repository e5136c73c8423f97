#include "FichierLignes.h"

#include "core/shell/Cp1252.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr QByteArrayView kMarqueUtf8("\xEF\xBB\xBF");

} // namespace

QStringList lignesDuTexte(QByteArrayView octets) {
    const bool utf8 = octets.startsWith(kMarqueUtf8);
    if (utf8)
        octets = octets.sliced(kMarqueUtf8.size());
    const auto decode = [utf8](QByteArrayView ligne) {
        return utf8 ? QString::fromUtf8(ligne) : cp1252::decode(ligne);
    };
    QStringList lignes;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const char c = octets[i];
        if (c != '\r' && c != '\n')
            continue;
        lignes.append(decode(octets.sliced(debut, i - debut)));
        if (c == '\r' && i + 1 < octets.size() && octets[i + 1] == '\n')
            ++i;
        debut = i + 1;
    }
    if (debut < octets.size())
        lignes.append(decode(octets.sliced(debut)));
    return lignes;
}

QByteArray texteDesLignes(const QStringList& lignes) {
    const bool utf8 =
        !std::all_of(lignes.begin(), lignes.end(), [](const QString& l) { return cp1252::encodable(l); });
    QByteArray texte = utf8 ? kMarqueUtf8.toByteArray() : QByteArray();
    for (const QString& ligne : lignes)
        texte += (utf8 ? ligne.toUtf8() : cp1252::encode(ligne)) + "\r\n";
    return texte;
}

std::optional<QStringList> lisFichierLignes(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return std::nullopt;
    return lignesDuTexte(octets);
}

QString ecritFichierLignes(const QString& chemin, const QStringList& lignes) {
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return fichier.errorString();
    const QByteArray texte = texteDesLignes(lignes);
    if (fichier.write(texte) != texte.size()) {
        const QString erreur = fichier.errorString();
        fichier.cancelWriting();
        return erreur;
    }
    if (!fichier.commit())
        return fichier.errorString();
    return {};
}
