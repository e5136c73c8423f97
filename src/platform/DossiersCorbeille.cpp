#include "DossiersCorbeille.h"

#include "core/shell/NomsOctets.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corbeille {
namespace {

QString raisonSysteme(int erreur) {
    return QString::fromLocal8Bit(std::strerror(erreur));
}

// Opens the folder `nom` of the folder open as `parent`, made with mode 0700 when missing. It
// must be a real folder, not a symbolic link, and belong to the user: a trash folder that
// someone else controls could hand the user's files to them. `chemin` names it in messages.
QString ouvrePrive(int parent, const QByteArray& nom, const QByteArray& chemin,
                   Descripteur& dossier) {
    if (::mkdirat(parent, nom.constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("%1 ne peut pas être créé (%2)")
            .arg(nomDepuisOctets(chemin), raisonSysteme(errno));
    dossier.prend(
        ::openat(parent, nom.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dossier.ouvert()) {
        const int erreur = errno;
        if (erreur == ELOOP || erreur == ENOTDIR)
            return QStringLiteral("%1 n'est pas un vrai dossier (un lien symbolique ou un fichier)")
                .arg(nomDepuisOctets(chemin));
        return QStringLiteral("%1 ne peut pas être ouvert (%2)")
            .arg(nomDepuisOctets(chemin), raisonSysteme(erreur));
    }
    struct stat etat {};
    if (::fstat(dossier.fd, &etat) != 0)
        return raisonSysteme(errno);
    if (etat.st_uid != ::geteuid())
        return QStringLiteral("%1 appartient à un autre utilisateur").arg(nomDepuisOctets(chemin));
    return {};
}

// Opens "files" and "info" of the trash open as `dossier` (at `chemin`).
QString ouvreContenu(int dossier, const QByteArray& chemin, Corbeille& corbeille) {
    QString raison = ouvrePrive(dossier, "files", joint(chemin, "files"), corbeille.fichiers);
    if (raison.isEmpty())
        raison = ouvrePrive(dossier, "info", joint(chemin, "info"), corbeille.infos);
    return raison;
}

// Makes each missing folder above `chemin` with mode 0700; what exists stays as it is.
void creeParents(const QByteArray& chemin) {
    for (qsizetype barre = chemin.indexOf('/', 1); barre > 0;
         barre = chemin.indexOf('/', barre + 1))
        ::mkdir(chemin.left(barre).constData(), 0700);
}

} // namespace

QByteArray joint(const QByteArray& dossier, const QByteArray& nom) {
    return dossier.endsWith('/') ? dossier + nom : dossier + '/' + nom;
}

QByteArray dossierMaison() {
    const QByteArray donnees = qgetenv("XDG_DATA_HOME");
    if (donnees.startsWith('/'))
        return joint(donnees, "Trash");
    const QByteArray maison = qgetenv("HOME");
    return maison.startsWith('/') ? joint(maison, ".local/share/Trash") : QByteArray();
}

QString ouvreMaison(Corbeille& corbeille) {
    const QByteArray chemin = dossierMaison();
    if (!chemin.startsWith('/'))
        return QStringLiteral("aucun dossier personnel connu (HOME n'est pas un chemin absolu)");
    creeParents(chemin);
    const qsizetype barre = chemin.lastIndexOf('/');
    const Descripteur parent{::open(barre == 0 ? "/" : chemin.left(barre).constData(),
                                    O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (!parent.ouvert())
        return QStringLiteral("la corbeille %1 ne peut pas être créée (%2)")
            .arg(nomDepuisOctets(chemin), raisonSysteme(errno));
    Descripteur dossier;
    QString raison = ouvrePrive(parent.fd, chemin.mid(barre + 1), chemin, dossier);
    if (raison.isEmpty())
        raison = ouvreContenu(dossier.fd, chemin, corbeille);
    corbeille.sommet.clear();
    return raison;
}

QString ouvreVolume(const QByteArray& sommet, Corbeille& corbeille) {
    const Descripteur haut{::open(sommet.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (!haut.ouvert())
        return QStringLiteral("le volume %1 ne peut pas être ouvert (%2)")
            .arg(nomDepuisOctets(sommet), raisonSysteme(errno));
    corbeille.sommet = sommet;
    const QByteArray uid = QByteArray::number(::geteuid());
    // The volume's shared trash, when its administrator made one as the rules want it.
    struct stat partagee {};
    if (::fstatat(haut.fd, ".Trash", &partagee, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(partagee.st_mode) && (partagee.st_mode & S_ISVTX)) {
        const Descripteur commune{
            ::openat(haut.fd, ".Trash", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
        const QByteArray chemin = joint(sommet, ".Trash/" + uid);
        Descripteur sienne;
        if (commune.ouvert() && ouvrePrive(commune.fd, uid, chemin, sienne).isEmpty() &&
            ouvreContenu(sienne.fd, chemin, corbeille).isEmpty())
            return {};
    }
    // Otherwise the user's own trash at the top of the volume.
    const QByteArray chemin = joint(sommet, ".Trash-" + uid);
    Descripteur sienne;
    QString raison = ouvrePrive(haut.fd, ".Trash-" + uid, chemin, sienne);
    if (raison.isEmpty())
        raison = ouvreContenu(sienne.fd, chemin, corbeille);
    return raison;
}

} // namespace corbeille
