#pragma once

#include <QLocale>
#include <QSize>
#include <QString>

// The five values the replace question shows for the file to write and for the file it would
// replace, each text starting with a blank: the folder in upper case, the picture's width and
// height, the size in kilobytes, the modification date and time.
struct ChampsFichier {
    QString dossier;
    QString dimensions;
    QString kilos;
    QString date;
    QString heure;

    bool operator==(const ChampsFichier&) const = default;
};

// `dimensions` is the size of the picture the column shows (its empty box when not loaded).
ChampsFichier champsFichier(const QString& chemin, QSize dimensions, const QLocale& locale = QLocale());

// The file size in kilobytes, rounded to the nearest, halves to even.
qint64 kilooctets(qint64 octets);
