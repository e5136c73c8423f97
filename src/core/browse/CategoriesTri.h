#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The criteria of the sorted view, in the order of its drop-down list.
enum class CritereTri { Format, Nom, Taille, Date, Largeur, Hauteur };

// Whether the criterion needs more than the name: the file's size, date or picture header.
bool critereLitLeFichier(CritereTri critere);

// What the sorted view knows of one file of the list.
struct FaitsFichier {
    QString nom;
    qint64 taille = 0; // in bytes; 0 when it cannot be read
    QDate date;        // the modification day; invalid when it cannot be read
    int dimension = 0; // the header's width or height (as the criterion asks); 0 if unread
};

// The category key of a file: sizes, widths and heights padded to 9 digits and dates written
// year first, so that the text order of the keys is their numeric and chronological order.
QString cleTri(CritereTri critere, const FaitsFichier& fichier);

// One top node of the sorted view: its caption with the count ("JPG [12]"), its files.
struct CategorieTri {
    QString legende;
    QStringList noms;
};

struct ArbreTrie {
    QList<CategorieTri> categories;
    // The node of the remembered entry, which the view selects: -1 when it is not there.
    int categorieChoisie = -1;
    int nomChoisi = -1;
};

// The files grouped by their keys, the keys in ascending order and the names within a key too,
// letter case ignored in the locale's order. `retenu` is the remembered entry's name; its node
// (the same name, letter case ignored) is the one chosen.
ArbreTrie arbreTrie(CritereTri critere, const QList<FaitsFichier>& fichiers, const QString& retenu);
