#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

// The small file commands of the main window that change names or send files to the trash.

// The deletion list handed to the trash: full paths, one NUL between two. A list longer than
// kLongueurMaxSuppression characters is refused whole.
inline constexpr qsizetype kLongueurMaxSuppression = 4096;
QString listeSuppression(const QStringList& chemins);

// What became of each file sent to the trash.
struct BilanCorbeille {
    QStringList partis;                   // in the trash
    QList<QPair<QString, QString>> refus; // path, reason: left where it was
};
// Sends each path to the trash with `metALaCorbeille` (empty text on success, else the reason).
BilanCorbeille metFichiersALaCorbeille(const QStringList& chemins,
                                       const std::function<QString(const QString&)>& metALaCorbeille);

// The name in lower case by the locale's rules, accents included.
QString nomEnMinuscules(const QString& nom, const QLocale& locale = QLocale());
// The name with the letters a to z in upper case, every other character as it is.
QString nomEnMajuscules(const QString& nom);

// Renames `ancien` to `nouveau` in `dossier` (ending with "/") when only the letters' case
// changes: another file of the new name is never replaced (on a file system that tells case
// apart, "A.JPG" may be another file than "a.jpg"). Empty text, or the reason.
QString changeCasse(const QString& dossier, const QString& ancien, const QString& nouveau);

// The ".jpg" name of a file whose extension, in upper case, holds "JPEG"; empty otherwise.
QString nomJpg(const QString& nom);
