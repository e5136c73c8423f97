#include "DossierTemporaire.h"

#include "core/shell/NomsOctets.h"

#include <QStandardPaths>

#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Deeper than any folder the program makes: a bound on the recursion, not a rule.
constexpr int ProfondeurMax = 64;

bool aMoi(const struct stat& s) { return s.st_uid == geteuid(); }

// Empties the folder open as `fd`, which belongs to the user, and closes it. Every entry is
// looked at without following links, through descriptors, so that nothing renamed meanwhile
// can lead the deletion outside.
void videContenu(int fd, int profondeur) {
    DIR* d = fdopendir(fd);
    if (!d) {
        ::close(fd);
        return;
    }
    std::vector<std::string> noms;
    while (const dirent* e = readdir(d)) {
        const std::string nom = e->d_name;
        if (nom != "." && nom != "..")
            noms.push_back(nom);
    }
    for (const std::string& nom : noms) {
        struct stat s;
        if (fstatat(fd, nom.c_str(), &s, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISDIR(s.st_mode)) {
            unlinkat(fd, nom.c_str(), 0); // a file or a link itself
            continue;
        }
        if (!aMoi(s) || profondeur >= ProfondeurMax)
            continue;
        // A read-only folder of the user's is opened up so that its entries can go.
        fchmodat(fd, nom.c_str(), (s.st_mode & 07777) | S_IRWXU, 0);
        const int sous = openat(fd, nom.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sous < 0)
            continue;
        videContenu(sous, profondeur + 1);
        unlinkat(fd, nom.c_str(), AT_REMOVEDIR);
    }
    closedir(d);
}

} // namespace

QString dossierTemporaireDuProgramme() {
    // Qt makes the runtime folder with mode 0700 when the session gives none.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/ilumeo");
}

void videDossierTemporaire(const QString& dossier) {
    const QByteArray chemin = octetsDuNom(dossier);
    struct stat s;
    if (lstat(chemin.constData(), &s) != 0)
        return;
    if (S_ISLNK(s.st_mode)) {
        unlink(chemin.constData()); // the link goes, whatever it points to stays
        return;
    }
    if (!S_ISDIR(s.st_mode) || !aMoi(s))
        return;
    chmod(chemin.constData(), (s.st_mode & 07777) | S_IRWXU);
    const int fd = open(chemin.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    videContenu(fd, 0);
    rmdir(chemin.constData());
}
