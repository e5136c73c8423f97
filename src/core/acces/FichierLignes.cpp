/*
 * Converts between lists of lines and file bytes in two forms, plain Windows-1252 or escaped UTF-8
 * behind a byte-order mark. It also reads and writes such files within a size bound. lignesDuTexte
 * picks the form from the leading mark. texteDesLignes picks UTF-8 for the whole file as soon as
 * one line needs it. lisFichierLignes reads at most one byte past kTailleMaxFichierLignes so that
 * a file which grew is still caught. ecritFichierLignes will not replace an existing oversized
 * file.
 */
#include "FichierLignes.h"

#include "core/shell/Cp1252.h"
#include "core/shell/Descripteur.h"
#include "core/shell/FichierOrdinaire.h"
#include "core/shell/NomsOctets.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView kMarqueUtf8("\xEF\xBB\xBF");

bool aUneFinDeLigne(const QString& ligne) { return ligne.contains(u'\n') || ligne.contains(u'\r'); }

// The UTF-8 form of a line: the name's own bytes, its line breaks and backslashes escaped.
QByteArray echappe(const QString& ligne) {
    QByteArray texte;
    // Example: a name holding a real line break between "a" and "b" becomes the four bytes a,
    // backslash, n, b. A name holding a real backslash then "n" becomes a, two backslashes, n, b,
    // so the two read back apart.
    for (const char c : octetsDuNom(ligne)) {
        if (c == '\\')
            texte += "\\\\";
        else if (c == '\n')
            texte += "\\n";
        else if (c == '\r')
            texte += "\\r";
        else
            texte += c;
    }
    return texte;
}

// Reads a line of the UTF-8 form back; a backslash before anything else stays as it is.
QString desechappe(QByteArrayView ligne) {
    QByteArray octets;
    octets.reserve(ligne.size());
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        const char c = ligne[i];
        // At the end of the line, '\0' stands in for the next byte, so a final lone backslash is
        // kept as it is.
        const char suivant = i + 1 < ligne.size() ? ligne[i + 1] : '\0';
        if (c == '\\' && (suivant == '\\' || suivant == 'n' || suivant == 'r')) {
            octets += suivant == 'n' ? '\n' : suivant == 'r' ? '\r' : '\\';
            ++i;
        } else {
            octets += c;
        }
    }
    return nomDepuisOctets(octets);
}

} // namespace

QStringList lignesDuTexte(QByteArrayView octets) {
    const bool utf8 = octets.startsWith(kMarqueUtf8);
    if (utf8)
        octets = octets.sliced(kMarqueUtf8.size());
    // Without the mark, nothing is unescaped: a backslash in a Windows-1252 line is an ordinary
    // character.
    const auto decode = [utf8](QByteArrayView ligne) { return utf8 ? desechappe(ligne) : cp1252::decode(ligne); };
    QStringList lignes;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const char c = octets[i];
        if (c != '\r' && c != '\n')
            continue;
        lignes.append(decode(octets.sliced(debut, i - debut)));
        // CR LF counts as one break: "a\r\nb\rc\n" gives "a", "b", "c". "a\n\nb" keeps an empty
        // middle line, and a final break adds no empty line.
        if (c == '\r' && i + 1 < octets.size() && octets[i + 1] == '\n')
            ++i;
        debut = i + 1;
    }
    // A last line without a break is still kept.
    if (debut < octets.size())
        lignes.append(decode(octets.sliced(debut)));
    return lignes;
}

QByteArray texteDesLignes(const QStringList& lignes) {
    // Example: if every line fits Windows-1252, there is no mark. One line with a character
    // outside it, or with a line break, switches the whole file to escaped UTF-8.
    const bool utf8 = !std::all_of(lignes.begin(), lignes.end(), [](const QString& l) {
        return cp1252::encodable(l) && !aUneFinDeLigne(l);
    });
    QByteArray texte = utf8 ? kMarqueUtf8.toByteArray() : QByteArray();
    for (const QString& ligne : lignes)
        texte += (utf8 ? echappe(ligne) : cp1252::encode(ligne)) + "\r\n";
    return texte;
}

namespace {

// The size of the regular file at `chemin`; -1 when there is none.
qint64 tailleFichier(const QString& chemin) {
    struct stat info {};
    // stat follows links. Anything other than a regular file gives -1, so it never blocks a write.
    if (::stat(octetsDuNom(chemin).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return info.st_size;
}

} // namespace

LignesLues lisFichierLignes(const QString& chemin) {
    LignesLues lues;
    // A pipe put in the file's place cannot hold the start up.
    struct stat info {};
    bool ordinaire = true;
    const Descripteur fichier{ouvreFichierOrdinaire(octetsDuNom(chemin), info, ordinaire)};
    // A file that cannot be opened gives no lines, with tropGrand false and taille 0.
    if (!fichier.ouvert())
        return lues;
    lues.taille = info.st_size;
    if (info.st_size > kTailleMaxFichierLignes) {
        lues.tropGrand = true;
        return lues;
    }
    // Read up to the bound whatever size was told: the file may grow meanwhile.
    QByteArray octets(kTailleMaxFichierLignes + 1, Qt::Uninitialized);
    qsizetype lus = 0;
    while (lus < octets.size()) {
        const ssize_t n = ::read(fichier.fd, octets.data() + lus, static_cast<size_t>(octets.size() - lus));
        if (n < 0 && errno == EINTR)
            continue;
        // A read error discards what was read and reports no lines, without marking the file too
        // large.
        if (n < 0)
            return lues;
        if (n == 0)
            break;
        lus += n;
    }
    // The file grew past the bound while being read: it is treated as too large, and taille is the
    // bound plus one.
    if (lus > kTailleMaxFichierLignes) {
        lues.tropGrand = true;
        lues.taille = lus;
        return lues;
    }
    octets.truncate(lus);
    lues.lignes = lignesDuTexte(octets);
    return lues;
}

QString ecritFichierLignes(const QString& chemin, const QStringList& lignes) {
    // A missing file gives -1, so a first write goes ahead.
    if (const qint64 taille = tailleFichier(chemin); taille > kTailleMaxFichierLignes)
        return QStringLiteral("%1 holds %2 bytes, more than any list of folders: it is kept as it is")
            .arg(chemin)
            .arg(taille);
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return fichier.errorString();
    const QByteArray texte = texteDesLignes(lignes);
    // A short write cancels the save file, so the old file stays as it was.
    if (fichier.write(texte) != texte.size()) {
        const QString erreur = fichier.errorString();
        fichier.cancelWriting();
        return erreur;
    }
    if (!fichier.commit())
        return fichier.errorString();
    return {};
}
