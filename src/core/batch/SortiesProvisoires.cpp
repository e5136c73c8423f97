#include "SortiesProvisoires.h"

#include "core/fichiers/CopieFichier.h"
#include "core/fichiers/NomsFichiers.h"
#include "core/shell/NomsOctets.h"

#include <QDir>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QStringView kPrefixe = u".lumeo-";
constexpr int kHasard = 8;

// The process number a hidden output names, or 0 when the name is not one. The picture writer
// writes a hidden output through a temporary of its own beside it, "." + its name + "." and
// six letters or digits, which a run ended meanwhile leaves as well.
pid_t processusDe(QStringView nom) {
    if (nom.startsWith(u'.') && nom.sliced(1).startsWith(kPrefixe)) {
        nom = nom.sliced(1);
        if (nom.size() < 7 || nom[nom.size() - 7] != u'.')
            return 0;
        nom.chop(7);
    }
    if (!nom.startsWith(kPrefixe))
        return 0;
    const QStringView reste = nom.sliced(kPrefixe.size());
    const qsizetype tiret = reste.indexOf(u'-');
    if (tiret <= 0 || reste.size() < tiret + 1 + kHasard)
        return 0;
    bool nombre = false;
    const qlonglong pid = reste.first(tiret).toLongLong(&nombre);
    if (!nombre || pid <= 0 || pid > 0x7fffffff)
        return 0;
    // Only letters and digits in the random part, then nothing or an extension.
    const QStringView hasard = reste.sliced(tiret + 1, kHasard);
    for (const QChar c : hasard)
        if (!(c.isDigit() || (c.unicode() < 128 && c.isLetter())))
            return 0;
    const QStringView extension = reste.sliced(tiret + 1 + kHasard);
    if (!extension.isEmpty() && (extension.front() != u'.' || extension.contains(u'/')))
        return 0;
    return static_cast<pid_t>(pid);
}

bool processusVivant(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

} // namespace

QString nomProvisoire(const QString& cible) {
    const qsizetype barre = cible.lastIndexOf(u'/');
    const QString dossier = barre < 0 ? QString() : cible.left(barre + 1);
    const QString nom = barre < 0 ? cible : cible.mid(barre + 1);
    return dossier + kPrefixe.toString() + QString::number(::getpid()) + u'-' + fichiers::hasard(kHasard) +
           extensionDe(nom);
}

bool estSortieProvisoire(QStringView nom) { return processusDe(nom) != 0; }

int nettoieSortiesAbandonnees(const QString& dossier) {
    const QByteArray chemin = octetsDuNom(dossier.isEmpty() ? QStringLiteral(".") : dossier);
    const int fd = ::open(chemin.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    DIR* d = ::fdopendir(fd);
    if (d == nullptr) {
        ::close(fd);
        return 0;
    }
    int retires = 0;
    while (const dirent* e = ::readdir(d)) {
        if (e->d_name[0] != '.') // every hidden output starts with a dot; the rest is skipped cheaply
            continue;
        const pid_t pid = processusDe(nomDepuisOctets(e->d_name));
        if (pid == 0 || processusVivant(pid))
            continue;
        // A regular file only: a folder or anything else of that name is not ours.
        struct stat info {};
        if (::fstatat(fd, e->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            ::unlinkat(fd, e->d_name, 0) == 0)
            ++retires;
    }
    ::closedir(d);
    return retires;
}
