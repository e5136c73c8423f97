/*
 * Test helpers that write and read files by the byte form of their names through raw descriptors,
 * and build language files line by line.
 */
#include "FichiersTest.h"

#include "core/shell/Descripteur.h"
#include "core/shell/NomsOctets.h"

#include <fcntl.h>
#include <sys/stat.h>

bool ecrisFichier(const QString& chemin, const QByteArray& contenu) {
    const QByteArray octets = octetsDuNom(chemin);
    // Each prefix ending before a slash is made in turn, the search starting at 1 so an absolute
    // path gives no empty prefix: for /tmp/a/b it makes /tmp, then /tmp/a, and the error for an
    // existing folder is ignored.
    for (qsizetype barre = octets.indexOf('/', 1); barre > 0; barre = octets.indexOf('/', barre + 1))
        ::mkdir(octets.left(barre).constData(), 0755);
    const Descripteur sortie{::open(octets.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    qsizetype ecrits = 0;
    // Partial writes continue; a failed open skips the loop and returns false.
    for (ssize_t n = 0; sortie.ouvert() && ecrits < contenu.size(); ecrits += n)
        if ((n = ::write(sortie.fd, contenu.constData() + ecrits, contenu.size() - ecrits)) <= 0)
            return false;
    return sortie.ouvert();
}

QByteArray lisFichier(const QString& chemin) {
    const Descripteur entree{::open(octetsDuNom(chemin).constData(), O_RDONLY | O_CLOEXEC)};
    QByteArray contenu;
    char bloc[65536];
    for (ssize_t n; entree.ouvert() && (n = ::read(entree.fd, bloc, sizeof bloc)) > 0;)
        contenu.append(bloc, n);
    return contenu;
}

QByteArray fichierLangue(int nombre, const QList<QPair<int, QByteArray>>& lignes) {
    QByteArray texte;
    for (int k = 1; k <= nombre; ++k) {
        QByteArray ligne = "Libell\xe9 " + QByteArray::number(k);
        // When a number is given twice, the last one wins.
        for (const auto& [numero, contenu] : lignes)
            if (numero == k)
                ligne = contenu;
        texte += ligne + "\r\n";
    }
    return texte;
}

QString cheminLangueFrancaise() {
    return QStringLiteral(LUMEO_SOURCE_DIR "/resources/fran\u00e7ais.lng");
}
