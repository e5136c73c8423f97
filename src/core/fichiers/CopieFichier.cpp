#include "CopieFichier.h"

#include "core/shell/Descripteur.h"
#include "core/shell/FichierOrdinaire.h"
#include "core/shell/NomsOctets.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fichiers {
namespace {

// Large blocks: the kernel copies them without bringing them into the program, and progress
// still moves several times a second on slow media.
constexpr qint64 kBloc = qint64{8} << 20;

QString raisonSysteme(int erreur) { return QString::fromLocal8Bit(std::strerror(erreur)); }

// Copies `taille` bytes from `entree` to `sortie` (both at their start); empty text or the
// reason. copy_file_range lets the kernel (or the file system) copy; where it cannot, plain
// reads and writes in the same blocks take over.
QString copieOctets(int entree, int sortie, qint64 taille, const ProgressionOctets& progression) {
    qint64 copies = 0;
    bool noyau = true;
    std::vector<char> tampon;
    while (copies < taille) {
        const auto bloc = static_cast<std::size_t>(std::min(kBloc, taille - copies));
        ssize_t n = -1;
        if (noyau) {
            n = ::copy_file_range(entree, nullptr, sortie, nullptr, bloc, 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL ||
                          errno == EOPNOTSUPP || errno == EBADF)) {
                noyau = false;
                tampon.resize(static_cast<std::size_t>(kBloc));
                continue;
            }
        } else {
            n = ::read(entree, tampon.data(), bloc);
            for (ssize_t ecrits = 0; n > 0 && ecrits < n;) {
                const ssize_t w = ::write(sortie, tampon.data() + ecrits, static_cast<std::size_t>(n - ecrits));
                if (w < 0 && errno == EINTR)
                    continue;
                if (w <= 0)
                    return raisonSysteme(w < 0 ? errno : ENOSPC);
                ecrits += w;
            }
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return raisonSysteme(errno);
        if (n == 0)
            return QStringLiteral("le fichier source a raccourci pendant la copie");
        copies += n;
        if (progression && !progression(copies, taille))
            return QStringLiteral("copie interrompue");
    }
    return {};
}

// Replaces the six X at the end of `nom` with random letters and digits.
void nomAuHasard(QByteArray& nom) {
    nom.replace(nom.size() - 6, 6, fichiers::hasard(6).toLatin1());
}

// The unnamed file that receives a copy in the target's folder, and how it gets its name.
// O_TMPFILE gives a file without a name, so nothing half-written can ever be seen; where the
// file system does not offer it, a hidden temporary name takes its place.
class FichierProvisoire {
public:
    explicit FichierProvisoire(const QByteArray& cible) : cible_(cible) {
        const qsizetype barre = cible.lastIndexOf('/');
        const QByteArray dossier = barre < 0 ? QByteArray(".") : barre == 0 ? QByteArray("/") : cible.left(barre);
        if (::access("/proc/self/fd", X_OK) == 0)
            fd_ = ::open(dossier.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            nom_ = dossier + "/." + cible.mid(barre + 1) + ".XXXXXX";
            fd_ = ::mkostemp(nom_.data(), O_CLOEXEC);
            if (fd_ < 0)
                nom_.clear();
        }
    }
    ~FichierProvisoire() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!nom_.isEmpty())
            ::unlink(nom_.constData());
    }
    FichierProvisoire(const FichierProvisoire&) = delete;
    FichierProvisoire& operator=(const FichierProvisoire&) = delete;

    int fd() const { return fd_; }

    // Gives the file the target's name: over the existing target when `remplace`, else only
    // when the name is still free. Empty text, or the reason.
    QString nomme(bool remplace) {
        if (nom_.isEmpty()) {
            // The unnamed file is linked under a name of its own, then handled like a named one.
            const QByteArray lien = "/proc/self/fd/" + QByteArray::number(fd_);
            for (int essai = 0; essai < 8 && nom_.isEmpty(); ++essai) {
                QByteArray nom = cible_ + ".XXXXXX";
                nomAuHasard(nom);
                if (::linkat(AT_FDCWD, lien.constData(), AT_FDCWD, nom.constData(), AT_SYMLINK_FOLLOW) == 0)
                    nom_ = nom;
                else if (errno != EEXIST)
                    return raisonSysteme(errno);
            }
            if (nom_.isEmpty())
                return raisonSysteme(EEXIST);
        }
        const int resultat = remplace ? ::rename(nom_.constData(), cible_.constData())
                                      : ::renameat2(AT_FDCWD, nom_.constData(), AT_FDCWD,
                                                    cible_.constData(), RENAME_NOREPLACE);
        if (resultat != 0)
            return errno == EEXIST ? QStringLiteral("un fichier de ce nom est apparu entre-temps")
                                   : raisonSysteme(errno);
        nom_.clear();
        return {};
    }

private:
    QByteArray cible_;
    QByteArray nom_; // the file's temporary name; empty while it has none
    int fd_ = -1;
};

} // namespace

QString copieFichier(const QString& source, const QString& cible, bool remplace,
                     const ProgressionOctets& progression, bool durable) {
    struct stat etat {};
    bool ordinaire = true;
    const Descripteur entree{ouvreFichierOrdinaire(octetsDuNom(source), etat, ordinaire)};
    if (!entree.ouvert())
        return ordinaire ? raisonSysteme(errno) : QStringLiteral("ce n'est pas un fichier ordinaire");
    const QByteArray octetsCible = octetsDuNom(cible);
    // The replaced file, when there is one to replace, lends its permissions.
    struct stat ancienne {};
    const bool ancienneLue = remplace && ::lstat(octetsCible.constData(), &ancienne) == 0;

    FichierProvisoire sortie(octetsCible);
    if (sortie.fd() < 0)
        return raisonSysteme(errno);
    if (QString erreur = copieOctets(entree.fd, sortie.fd(), etat.st_size, progression); !erreur.isEmpty())
        return erreur;
    // The copy is whole only when it holds as many bytes as the source had.
    struct stat copie {};
    if (::fstat(sortie.fd(), &copie) != 0 || copie.st_size != etat.st_size)
        return QStringLiteral("la copie n'a pas la taille du fichier source");
    // Date and permissions before the file is seen under its name: the source's date; the
    // replaced file's permissions, or the source's for a new one.
    const struct timespec dates[2] = {etat.st_atim, etat.st_mtim};
    ::futimens(sortie.fd(), dates);
    const mode_t droits = ancienneLue && S_ISREG(ancienne.st_mode) ? ancienne.st_mode : etat.st_mode;
    ::fchmod(sortie.fd(), droits & 07777 & ~S_ISUID & ~S_ISGID);
    // Written to the disk before it takes the place of a file, or of a source about to go;
    // a plain new copy leaves that to the system, as cp does.
    if ((ancienneLue || durable) && ::fdatasync(sortie.fd()) != 0)
        return raisonSysteme(errno);
    return sortie.nomme(remplace);
}

QString renommeFichier(const QString& source, const QString& cible, bool remplace) {
    const QByteArray de = octetsDuNom(source), vers = octetsDuNom(cible);
    const int resultat = remplace ? ::rename(de.constData(), vers.constData())
                                  : ::renameat2(AT_FDCWD, de.constData(), AT_FDCWD,
                                                vers.constData(), RENAME_NOREPLACE);
    return resultat == 0 ? QString() : raisonSysteme(errno);
}

bool supprimeFichier(const QString& chemin) { return ::unlink(octetsDuNom(chemin).constData()) == 0; }

bool memeFichier(const QString& a, const QString& b) {
    struct stat ea {}, eb {};
    return ::stat(octetsDuNom(a).constData(), &ea) == 0 && ::stat(octetsDuNom(b).constData(), &eb) == 0 &&
           ea.st_dev == eb.st_dev && ea.st_ino == eb.st_ino;
}

QString hasard(int longueur) {
    static constexpr char kSignes[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString texte;
    for (int i = 0; i < longueur; ++i)
        texte += QLatin1Char(kSignes[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kSignes - 1))]);
    return texte;
}

bool nomPris(const QString& chemin) {
    struct stat etat {};
    return ::lstat(octetsDuNom(chemin).constData(), &etat) == 0;
}

qint64 tailleFichier(const QString& chemin) {
    struct stat etat {};
    return ::stat(octetsDuNom(chemin).constData(), &etat) == 0 ? qint64(etat.st_size) : -1;
}

qint64 espaceLibre(const QString& chemin) {
    QByteArray octets = octetsDuNom(chemin);
    struct statvfs volume {};
    if (::statvfs(octets.constData(), &volume) != 0) {
        // A target not written yet: the volume of its folder.
        const qsizetype barre = octets.lastIndexOf('/');
        octets = barre < 0 ? QByteArray(".") : barre == 0 ? QByteArray("/") : octets.left(barre);
        if (::statvfs(octets.constData(), &volume) != 0)
            return -1;
    }
    return qint64(volume.f_bavail) * qint64(volume.f_frsize);
}

} // namespace fichiers
