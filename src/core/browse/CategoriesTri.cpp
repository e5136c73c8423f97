/*
 * Builds the sorted view's tree. cleTri turns each file's facts into a text key whose plain text
 * order is also its numeric or chronological order. arbreTrie sorts the files by key and then by
 * name, and groups each run of equal keys into one top node. It also locates the remembered entry,
 * and legende turns a key back into a caption whose count is added once all names are placed.
 */
#include "CategoriesTri.h"

#include <QCollator>

#include <algorithm>

namespace {

// Pads on the left with zeros to `largeur` digits: 1234 at width 9 gives "000001234".
QString completeZeros(qint64 valeur, int largeur) {
    return QStringLiteral("%1").arg(valeur, largeur, 10, QLatin1Char('0'));
}

// Kilobytes rounded to the nearest, halves to the even one: 1,536 and 2,560 bytes both give 2.
qint64 kilooctets(qint64 taille) {
    // A half rounds up only from an odd quotient: 512 bytes gives 0 and 1,536 gives 2.
    qint64 k = taille / 1024;
    const qint64 reste = taille % 1024;
    if (reste > 512 || (reste == 512 && k % 2 != 0))
        ++k;
    return k;
}

// The caption of a top node up to its "[", from the key.
QString legende(CritereTri critere, const QString& cle) {
    switch (critere) {
    case CritereTri::Format:
        return cle + QStringLiteral(" [");
    case CritereTri::Nom:
        return u' ' + cle + QStringLiteral("... [");
    case CritereTri::Taille:
        // toLongLong drops the padding zeros, so the key "000000002" gives "<= 2 k. [".
        return QStringLiteral("<= ") + QString::number(cle.toLongLong()) + QStringLiteral(" k. [");
    case CritereTri::Date:
        // Day, month and year are cut by position from the key's yyyyMMdd form.
        return cle.mid(6, 2) + u'/' + cle.mid(4, 2) + u'/' + cle.left(4) + QStringLiteral(" [");
    case CritereTri::Largeur:
    case CritereTri::Hauteur:
        return u' ' + QString::number(cle.toLongLong()) + QStringLiteral(" pts. [");
    }
    // Reached only by a value outside the enumeration.
    return QString();
}

} // namespace

bool critereLitLeFichier(CritereTri critere) {
    return critere != CritereTri::Format && critere != CritereTri::Nom;
}

QString cleTri(CritereTri critere, const FaitsFichier& fichier) {
    switch (critere) {
    case CritereTri::Format: {
        const qsizetype point = fichier.nom.lastIndexOf(u'.');
        // Only the text after the last dot counts, so "a.tar.gz" gives "GZ". A name without a dot
        // gets an empty key, and all such files share one node.
        return point < 0 ? QString() : fichier.nom.mid(point + 1).toUpper();
    }
    case CritereTri::Nom:
        // An empty name gives an empty key.
        return fichier.nom.left(1).toUpper();
    case CritereTri::Taille:
        // A negative size counts as 0, and nine digits keep the text order numeric up to
        // 999,999,999 kilobytes.
        return completeZeros(kilooctets(std::max<qint64>(fichier.taille, 0)), 9);
    case CritereTri::Date:
        // An unreadable date is the calendar's day 0.
        return (fichier.date.isValid() ? fichier.date : QDate(1899, 12, 30))
            .toString(QStringLiteral("yyyyMMdd"));
    case CritereTri::Largeur:
    case CritereTri::Hauteur:
        return completeZeros(std::max(fichier.dimension, 0), 9);
    }
    return QString();
}

ArbreTrie arbreTrie(CritereTri critere, const QList<FaitsFichier>& fichiers,
                    const QString& retenu) {
    struct Ligne {
        QString cle;
        QString nom;
    };
    QList<Ligne> lignes;
    lignes.reserve(fichiers.size());
    for (const FaitsFichier& f : fichiers)
        lignes.append({cleTri(critere, f), f.nom});
    // The key first, then the name: a key never splits around another one, whatever the
    // locale makes of the characters between them.
    QCollator ordre;
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(lignes.begin(), lignes.end(), [&](const Ligne& a, const Ligne& b) {
        if (const int c = ordre.compare(a.cle, b.cle); c != 0)
            return c < 0;
        return ordre.compare(a.nom, b.nom) < 0;
    });

    ArbreTrie arbre;
    // Points into `lignes`, which is not changed during the loop, so the pointer stays valid.
    const QString* precedente = nullptr;
    for (const Ligne& l : lignes) {
        // The sort has put equal keys next to each other, so a new node opens only when the key
        // differs from the previous one.
        if (!precedente || l.cle != *precedente) {
            arbre.categories.append({legende(critere, l.cle), {}});
            precedente = &l.cle;
        }
        CategorieTri& categorie = arbre.categories.last();
        categorie.noms.append(l.nom);
        // When several names match `retenu` apart from case, the last one in sorted order is the
        // one chosen.
        if (!retenu.isEmpty() && l.nom.compare(retenu, Qt::CaseInsensitive) == 0) {
            arbre.categorieChoisie = int(arbre.categories.size()) - 1;
            arbre.nomChoisi = int(categorie.noms.size()) - 1;
        }
    }
    // Counts are added only after every name is placed, so "JPG [" becomes "JPG [12]".
    for (CategorieTri& c : arbre.categories)
        c.legende += QString::number(c.noms.size()) + u']';
    return arbre;
}
