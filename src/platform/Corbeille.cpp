#include "Corbeille.h"

#include "DossiersCorbeille.h"
#include "core/shell/NomsOctets.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString raisonSysteme(int erreur) {
    return QString::fromLocal8Bit(std::strerror(erreur));
}

QString refus(const QString& chemin, const QString& raison) {
    return QStringLiteral("La corbeille du système n'a pas pu recevoir « %1 » : %2")
        .arg(chemin, raison);
}

QByteArray parentDe(const QByteArray& chemin) {
    const qsizetype barre = chemin.lastIndexOf('/');
    return barre <= 0 ? QByteArray("/") : chemin.left(barre);
}

// The path without symbolic links nor "..", or empty when the system cannot resolve it.
QByteArray sansLiens(const QByteArray& chemin) {
    char* resolu = ::realpath(chemin.constData(), nullptr);
    const QByteArray resultat = resolu ? QByteArray(resolu) : QByteArray();
    std::free(resolu);
    return resultat;
}

// The entry to send, as the system knows it.
struct Entree {
    QString affiche;   // its absolute path, for messages
    QByteArray absolu; // the same in bytes
    QByteArray resolu; // its folder without symbolic links, then its name
    dev_t volume = 0;  // the device that holds it
};

QString litEntree(const QString& chemin, Entree& e) {
    if (chemin.isEmpty())
        return QStringLiteral("aucun chemin donné");
    const QString absolu =
        QDir::isAbsolutePath(chemin) ? chemin : nomDepuisOctets(sansLiens(".")) + u'/' + chemin;
    e.affiche = QDir::cleanPath(absolu);
    e.absolu = octetsDuNom(e.affiche);
    if (e.absolu == "/")
        return QStringLiteral("la racine ne peut pas y aller");
    struct stat etat {};
    if (::lstat(e.absolu.constData(), &etat) != 0)
        return errno == ENOENT ? QStringLiteral("ce fichier ou répertoire n'existe pas")
                               : raisonSysteme(errno);
    e.volume = etat.st_dev;
    const QByteArray dossier = sansLiens(parentDe(e.absolu));
    if (dossier.isEmpty())
        return raisonSysteme(errno);
    e.resolu = corbeille::joint(dossier, e.absolu.mid(e.absolu.lastIndexOf('/') + 1));
    return {};
}

// The device of `chemin`, or of its nearest folder that exists.
dev_t volumeDe(QByteArray chemin) {
    struct stat etat {};
    while (::stat(chemin.constData(), &etat) != 0 && chemin != "/")
        chemin = parentDe(chemin);
    return etat.st_dev;
}

// The top directory of the volume that holds the entry: its folders are climbed as long as
// they are on the entry's device.
QByteArray sommetDuVolume(const Entree& e) {
    QByteArray sommet = parentDe(e.resolu);
    while (sommet != "/") {
        const QByteArray parent = parentDe(sommet);
        struct stat etat {};
        if (::stat(parent.constData(), &etat) != 0 || etat.st_dev != e.volume)
            break;
        sommet = parent;
    }
    return sommet;
}

// The Path= value: absolute for the home trash, relative to the top directory for a volume's.
QString cheminDansLaFiche(const Entree& e, const corbeille::Corbeille& c, QByteArray& valeur) {
    if (c.sommet.isEmpty()) {
        valeur = e.absolu;
        return {};
    }
    const QByteArray sommet = sansLiens(c.sommet);
    const QByteArray prefixe = corbeille::joint(sommet, QByteArray());
    if (sommet.isEmpty() || !e.resolu.startsWith(prefixe))
        return QStringLiteral("l'entrée n'est pas sur le volume de %1")
            .arg(nomDepuisOctets(c.sommet));
    valeur = e.resolu.mid(prefixe.size());
    return {};
}

// The name the entry takes in the trash at the `essai`-th try: its own, then "nom.2",
// "nom.3"... cut so that the information file's name stays within the system's limit, never
// in the middle of a UTF-8 sequence.
QByteArray nomDansLaCorbeille(const QByteArray& nom, int essai) {
    constexpr qsizetype kLongueurMax = NAME_MAX - qsizetype(sizeof ".trashinfo" - 1);
    const QByteArray suite = essai > 1 ? '.' + QByteArray::number(essai) : QByteArray();
    qsizetype garde = std::min(nom.size(), kLongueurMax - suite.size());
    while (garde > 0 && garde < nom.size() &&
           (static_cast<unsigned char>(nom[garde]) & 0xC0) == 0x80)
        --garde;
    return nom.left(garde) + suite;
}

bool ecritTout(int fd, const QByteArray& texte) {
    for (qsizetype ecrits = 0; ecrits < texte.size();) {
        const ssize_t n = ::write(fd, texte.constData() + ecrits,
                                  static_cast<std::size_t>(texte.size() - ecrits));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        ecrits += n;
    }
    return true;
}

// Renames the entry to `nom` in the folder open as `dossier`, never over an entry already
// there (EEXIST then). File systems without the flag get the same after a look.
int renommeSansRemplacer(const QByteArray& entree, int dossier, const QByteArray& nom) {
    if (::renameat2(AT_FDCWD, entree.constData(), dossier, nom.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    struct stat etat {};
    if (::fstatat(dossier, nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(AT_FDCWD, entree.constData(), dossier, nom.constData());
}

// The move itself: the information file is made first under a name of its own (that name is
// what reserves the entry's name in the trash), then the entry is renamed into "files"; when
// the rename fails the information file goes again.
QString deplace(const Entree& e, const corbeille::Corbeille& c) {
    QByteArray chemin;
    if (QString raison = cheminDansLaFiche(e, c, chemin); !raison.isEmpty())
        return raison;
    const QByteArray fiche =
        "[Trash Info]\nPath=" + chemin.toPercentEncoding("/") + "\nDeletionDate=" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")).toLatin1() +
        '\n';
    const QByteArray propre = e.absolu.mid(e.absolu.lastIndexOf('/') + 1);
    for (int essai = 1; essai <= 10000; ++essai) {
        const QByteArray nom = nomDansLaCorbeille(propre, essai);
        const QByteArray info = nom + ".trashinfo";
        const Descripteur sortie{::openat(c.infos.fd, info.constData(),
                                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                          0600)};
        if (!sortie.ouvert() && errno == EEXIST)
            continue;
        if (!sortie.ouvert() || !ecritTout(sortie.fd, fiche)) {
            const int erreur = errno;
            if (sortie.ouvert())
                ::unlinkat(c.infos.fd, info.constData(), 0);
            return QStringLiteral("sa fiche ne peut pas être écrite dans la corbeille (%1)")
                .arg(raisonSysteme(erreur));
        }
        if (renommeSansRemplacer(e.absolu, c.fichiers.fd, nom) == 0)
            return {};
        const int erreur = errno;
        ::unlinkat(c.infos.fd, info.constData(), 0);
        if (erreur == EXDEV)
            return QStringLiteral(
                "la corbeille est sur un autre volume, et l'entrée n'y est pas copiée");
        if (erreur != EEXIST)
            return raisonSysteme(erreur);
    }
    return QStringLiteral("la corbeille tient déjà trop d'entrées de ce nom");
}

QString envoie(const Entree& e, const corbeille::Corbeille& c, const QString& ouverture) {
    if (!ouverture.isEmpty())
        return refus(e.affiche, ouverture);
    const QString raison = deplace(e, c);
    return raison.isEmpty() ? QString() : refus(e.affiche, raison);
}

} // namespace

QString metALaCorbeille(const QString& chemin) {
    Entree e;
    if (const QString raison = litEntree(chemin, e); !raison.isEmpty())
        return refus(e.affiche, raison);
    corbeille::Corbeille c;
    // The home trash takes what is on its own volume; a file elsewhere goes to the trash of
    // its volume, so that it is renamed, never copied.
    const QByteArray maison = corbeille::dossierMaison();
    const bool chezSoi = !maison.isEmpty() && volumeDe(maison) == e.volume;
    const QString ouverture =
        chezSoi ? corbeille::ouvreMaison(c) : corbeille::ouvreVolume(sommetDuVolume(e), c);
    return envoie(e, c, ouverture);
}

QString metALaCorbeilleDuVolume(const QString& chemin, const QString& sommet) {
    Entree e;
    if (const QString raison = litEntree(chemin, e); !raison.isEmpty())
        return refus(e.affiche, raison);
    corbeille::Corbeille c;
    return envoie(e, c, corbeille::ouvreVolume(octetsDuNom(sommet), c));
}
