#include "DossierTemporaire.h"

#include "core/shell/Descripteur.h"
#include "core/shell/NomsOctets.h"

#include <QStandardPaths>

#include <cerrno>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Deeper than any folder the program makes: a bound on the recursion, not a rule.
constexpr int ProfondeurMax = 64;

// The mark the program leaves in a temporary folder it made: only such a folder is emptied.
constexpr char Marque[] = ".lumeo-temporaire";

bool aMoi(const struct stat& s) { return s.st_uid == geteuid(); }

// A real folder of the user's that nobody else may enter, named by an absolute path.
bool dossierPrive(const QByteArray& chemin) {
    struct stat s;
    return chemin.startsWith('/') && lstat(chemin.constData(), &s) == 0 && S_ISDIR(s.st_mode) && aMoi(s) &&
           (s.st_mode & 077) == 0;
}

// The user's private folder under `base` (absolute): "lumeo-<uid>", made when missing; when that
// name is taken by anything but such a folder, a new folder of a name of its own. Empty when
// none can be made.
QByteArray dossierPriveSous(const QByteArray& base) {
    const QByteArray attendu = base + "/lumeo-" + QByteArray::number(geteuid());
    if ((mkdir(attendu.constData(), 0700) == 0 || errno == EEXIST) && dossierPrive(attendu))
        return attendu;
    QByteArray modele = attendu + "-XXXXXX";
    return mkdtemp(modele.data()) ? modele : QByteArray();
}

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

QString dossierTemporaireDans(const QString& execution, const QString& provisoire) {
    const QByteArray session = octetsDuNom(execution);
    if (dossierPrive(session))
        return execution + QStringLiteral("/ilumeo");
    const QByteArray base = provisoire.startsWith(u'/') ? octetsDuNom(provisoire) : QByteArray("/tmp");
    const QByteArray prive = dossierPriveSous(base);
    return prive.isEmpty() ? QString() : nomDepuisOctets(prive + "/ilumeo");
}

QString dossierTemporaireDuProgramme() {
    return dossierTemporaireDans(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                                 nomDepuisOctets(qgetenv("TMPDIR")));
}

bool creeDossierTemporaire(const QString& dossier) {
    const QByteArray chemin = octetsDuNom(dossier);
    if (mkdir(chemin.constData(), 0700) != 0)
        return false;
    const Descripteur ouvert{open(chemin.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    const Descripteur marque{
        ouvert.ouvert() ? openat(ouvert.fd, Marque, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600) : -1};
    return marque.ouvert();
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
    const int fd = open(chemin.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    // Only the folder the program made: the user's, private, and marked.
    struct stat marque;
    if (fstat(fd, &s) != 0 || !aMoi(s) || (s.st_mode & 07777) != 0700 ||
        fstatat(fd, Marque, &marque, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(marque.st_mode) || !aMoi(marque)) {
        close(fd);
        return;
    }
    videContenu(fd, 0);
    rmdir(chemin.constData());
}
