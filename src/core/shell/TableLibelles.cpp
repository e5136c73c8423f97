/*
 * Loads the language file as a list of labels numbered from 1. The text is cut at its first NUL
 * and split into lines. Any blank line rejects the whole load. Every other line is trimmed and
 * shortened, and becomes an empty label when it is a comment. Libelle returns one label with §
 * turned into a CR line break.
 */
#include "TableLibelles.h"

#include "Cp1252.h"

#include <QFile>

#include <algorithm>

namespace {

bool estBlanc(QChar c) { return c.unicode() <= u' '; }

QString sansBlancsFinaux(const QString& texte) {
    qsizetype fin = texte.size();
    while (fin > 0 && estBlanc(texte.at(fin - 1)))
        --fin;
    return texte.left(fin);
}

} // namespace

QStringList TableLibelles::decoupeLignes(const QString& texteBrut) {
    // Anything after the first NUL is ignored.
    const qsizetype nul = texteBrut.indexOf(QChar(u'\0'));
    const QString texte = nul >= 0 ? texteBrut.left(nul) : texteBrut;

    QStringList lignes;
    qsizetype debut = 0;
    qsizetype i = 0;
    while (i < texte.size()) {
        const QChar c = texte.at(i);
        // CR, LF and CRLF each end one line. "a\r\nb\nc" gives a, b, c; "a\n\nb" gives a, an empty
        // line, b. A final line ending adds no empty line.
        if (c == u'\r' || c == u'\n') {
            lignes.append(texte.mid(debut, i - debut));
            if (c == u'\r' && i + 1 < texte.size() && texte.at(i + 1) == u'\n')
                ++i;
            debut = i + 1;
        }
        ++i;
    }
    if (debut < texte.size())
        lignes.append(texte.mid(debut));
    return lignes;
}

bool TableLibelles::estLigneVide(const QString& ligne) {
    return std::all_of(ligne.begin(), ligne.end(), estBlanc);
}

QString TableLibelles::transformeLigne(const QString& ligne) {
    QString texte = sansBlancsFinaux(ligne);
    // Trimmed again because the cut may leave blanks at the new end.
    if (texte.size() > LongueurMax)
        texte = sansBlancsFinaux(texte.left(LongueurMax));
    // Lines starting with ";" or with a control code below 10 become empty labels. This keeps the
    // numbering of the lines after them.
    if (texte.isEmpty() || texte.at(0) == u';' || texte.at(0).unicode() < 10)
        return {};
    return texte;
}

TableLibelles::Chargement TableLibelles::charge(const QString& chemin) {
    QFile fichier(chemin);
    // A missing or unreadable file reports no line, only -1.
    if (!fichier.exists() || !fichier.open(QIODevice::ReadOnly))
        return {Echec::FichierAbsent, -1};
    return chargeTexte(cp1252::decode(fichier.readAll()));
}

TableLibelles::Chargement TableLibelles::chargeTexte(const QString& texte) {
    const QStringList lignes = decoupeLignes(texte);
    QStringList libelles;
    libelles.reserve(lignes.size());
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        // The first blank line stops the load and reports its index counted from 0. The labels
        // already loaded stay as they were.
        if (estLigneVide(lignes.at(i)))
            return {Echec::LigneVide, static_cast<int>(i)};
        libelles.append(transformeLigne(lignes.at(i)));
    }
    libelles_ = std::move(libelles);
    return {};
}

QString TableLibelles::Libelle(int n) const {
    // Numbers run from 1, so label 1 is the first line.
    if (n < 1 || n > nombre()) {
        if (surDepassement_)
            surDepassement_(QStringLiteral("Lecture de libellés au-delà de fin de fichier... %1 / %2")
                                .arg(n)
                                .arg(nombre()));
        return {};
    }
    QString texte = libelles_.at(n - 1);
    texte.replace(u'§', u'\r');
    return texte;
}

QString ChampSepare(const QString& texte, QChar separateur, int index) {
    // Without the separator, the whole text comes back whatever the index. "a|b|c" with index 1
    // gives "b"; with index 5 it gives an empty string.
    if (!texte.contains(separateur))
        return texte;
    const QStringList champs = texte.split(separateur);
    return index < champs.size() ? champs.at(index) : QString();
}
