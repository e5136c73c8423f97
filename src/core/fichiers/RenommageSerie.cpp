/*
 * Builds and checks series counters, then renames or duplicates files to root, counter and the
 * file's own extension. prepareCompteur turns the typed counter into a start value and a width.
 * verifie then refuses a counter too short for the batch, or a series that would reach a name
 * already among the files. serie walks the names in order and lets ReponsesRemplacement ask about
 * taken targets, and seul handles one file, case-only renames included. All reports, titles and
 * link notices go through ports_, and after each rename suitLien lets the link list follow the
 * file.
 */
#include "RenommageSerie.h"

#include "LotCopie.h"
#include "NomsFichiers.h"
#include "core/acces/LiensAcces.h"
#include "core/acces/ListeLiens.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Empty text is refused so that "" is never read as a counter. Only ASCII digits count, not a
// sign.
bool chiffresSeuls(QStringView texte) {
    return !texte.isEmpty() &&
           std::all_of(texte.begin(), texte.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The length of the decimal text, so 100 gives 3.
int chiffresDe(qint64 nombre) { return static_cast<int>(QString::number(nombre).size()); }

} // namespace

// Cutting a value to the width would propose a value already used.
QString texteCompteur(qint64 valeur, int largeur) {
    // The width only grows: texteCompteur(1000, 3) gives "1000", and texteCompteur(7, 3) gives
    // "007".
    return CompleteZeros(valeur, std::max(largeur, chiffresDe(valeur)));
}

QString refusCompteurTropCourt(const CompteurSerie& compteur, int nombre) {
    // The series' last value decides. Start 98 with 5 files ends at 102, which has three digits,
    // so the message suggests "098".
    const int chiffres = chiffresDe(compteur.debut + nombre - 1);
    return QStringLiteral("Le compteur %1 est trop court pour %2 fichiers : le dernier nom "
                          "demanderait %3 chiffres.\rAllongez le compteur, par exemple %4.")
        .arg(compteur.texte)
        .arg(nombre)
        .arg(chiffres)
        .arg(CompleteZeros(compteur.debut, chiffres));
}

std::optional<CompteurSerie> prepareCompteur(const QString& compteur, int nombre) {
    // The counter needs at least as many digits as the file count: 12 files give 2, while zero or
    // one file give 1.
    const int chiffres = chiffresDe(std::max(nombre, 1));
    CompteurSerie resultat;
    if (compteur == QStringLiteral("*")) {
        // With "*" the series starts at 1, padded to that width, e.g. "01" for 12 files.
        resultat.texte = CompleteZeros(1, chiffres);
    } else {
        bool ok = false;
        const qint64 valeur = compteur.toLongLong(&ok);
        // toLongLong alone would accept a sign, and chiffresSeuls alone would accept a value past
        // qint64, so both must pass.
        if (!chiffresSeuls(compteur) || !ok)
            return std::nullopt;
        resultat.texte = compteur;
        // A counter shorter than the count is padded and marked elargi: "5" for 12 files becomes
        // "05".
        if (compteur.size() < chiffres) {
            resultat.texte = CompleteZeros(valeur, chiffres);
            resultat.elargi = true;
        }
    }
    // Width and start are read back from the final text, so "007" gives width 3 and start 7.
    resultat.largeur = static_cast<int>(resultat.texte.size());
    resultat.debut = resultat.texte.toLongLong();
    return resultat;
}

bool serieTient(const CompteurSerie& compteur, int nombre) {
    // With start 7, width 3 and 994 files, the last value is 1000, which has four digits, so the
    // series does not fit. An empty batch counts as one file.
    return chiffresDe(compteur.debut + std::max(nombre, 1) - 1) <= compteur.largeur;
}

QString nomDejaDansLaSerie(const QString& racine, const CompteurSerie& compteur, int nombre,
                           const QStringList& noms) {
    // While the series fits its width every name of it is the root and exactly `largeur`
    // digits, so each file is compared once instead of once per value.
    const qint64 fin = compteur.debut + nombre - 1;
    for (const QString& nom : noms) {
        // Only a base of exactly root plus width characters can belong to the series. The root is
        // compared without regard to case.
        const QString base = nomSansExtension(nom);
        if (base.size() != racine.size() + compteur.largeur ||
            QStringView(base).left(racine.size()).compare(racine, Qt::CaseInsensitive) != 0)
            continue;
        const QStringView chiffres = QStringView(base).mid(racine.size());
        if (!chiffresSeuls(chiffres))
            continue;
        const qint64 valeur = chiffres.toLongLong();
        // With root "img", start 5, three files and width 2, "IMG06.png" lies in 5..7 and is
        // returned.
        if (valeur >= compteur.debut && valeur <= fin)
            return nom;
    }
    return {};
}

QString compteurAuto(const QStringList& nomsCroissants, const QString& racine, int largeurMax) {
    // The scan goes from the last name back, so the highest-sorted numbered file sets the next
    // counter.
    for (auto it = nomsCroissants.crbegin(); it != nomsCroissants.crend(); ++it) {
        QString reste = *it;
        // Every occurrence of the root and of the extension is removed. Root "img" with
        // "img12.jpg" leaves "12".
        if (!racine.isEmpty())
            reste.remove(racine, Qt::CaseSensitive);
        if (const QString extension = extensionDe(*it); !extension.isEmpty())
            reste.remove(extension, Qt::CaseSensitive);
        bool ok = false;
        const qint64 valeur = reste.toLongLong(&ok);
        // A rest that is not purely digits, as with "img12b.jpg", is passed over for the next name
        // down.
        if (!chiffresSeuls(reste) || !ok)
            continue;
        // A number too wide for the counter field would be cut there into another value.
        const QString suivant = texteCompteur(valeur + 1, static_cast<int>(reste.size()));
        // Rest "099" gives "100". Rest "999" gives "1000", which is returned only when largeurMax
        // allows four characters.
        if (suivant.size() <= largeurMax)
            return suivant;
    }
    return {};
}

QString compteurAutoDuDossier(const QString& dossier, const QString& racine, int largeurMax) {
    QStringList noms;
    // The candidates are regular files, hidden and system ones included, whose name starts with
    // the root regardless of case.
    for (const QString& nom : QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (nom.startsWith(racine, Qt::CaseInsensitive))
            noms.append(nom);
    // Names are sorted without regard to case, and ties are broken case-sensitively, so the order
    // is the same however the folder lists them.
    std::sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return compteurAuto(noms, racine, largeurMax);
}

std::optional<CompteurSerie> RenommageSerie::verifie(const QStringList& noms, const QString& racine,
                                                     const QString& compteur) {
    const int nombre = static_cast<int>(noms.size());
    // The counter's width is planned from the size of the whole batch.
    const std::optional<CompteurSerie> pret = prepareCompteur(compteur, nombre);
    if (!pret) {
        ports_.signale(ports_.Libelle(330), 2);
        return std::nullopt;
    }
    // A widened counter is only reported, and the checks go on.
    if (pret->elargi)
        ports_.avise(ports_.Libelle(289) + u'\r' + ports_.Libelle(290));
    // Names cut to the width would repeat: the series is refused before anything changes.
    if (!serieTient(*pret, nombre)) {
        ports_.signale(refusCompteurTropCourt(*pret, nombre), 2);
        return std::nullopt;
    }
    // A selected file whose name already falls in the series' range refuses the whole series
    // before any file changes.
    if (const QString deja = nomDejaDansLaSerie(racine, *pret, nombre, noms); !deja.isEmpty()) {
        ports_.signale(ports_.Libelle(295) + QStringLiteral("\r[ ") + deja + QStringLiteral(" ]\r") +
                           ports_.Libelle(296),
                       2);
        return std::nullopt;
    }
    return pret;
}

RenommageSerie::Bilan RenommageSerie::serie(const QString& dossier, const QStringList& noms,
                                            const QString& racine, const QString& compteur,
                                            bool duplication) {
    Bilan bilan;
    const std::optional<CompteurSerie> pret = verifie(noms, racine, compteur);
    if (!pret)
        return bilan;
    const QString titreAvant = ports_.titre();
    ports_.setTitre(ports_.Libelle(duplication ? 291 : 293));
    if (!duplication)
        ports_.afficheMessage(ports_.Libelle(379));
    ReponsesRemplacement reponses;
    qint64 valeur = pret->debut;
    bool interrompu = false;
    for (const QString& nom : noms) {
        const QString source = dossier + nom;
        // A source gone since the selection stops the batch. This is a warning (1) for a
        // duplication and an error (2) for a rename.
        if (!fichiers::nomPris(source)) {
            ports_.signale(ports_.Libelle(duplication ? 105 : 118), duplication ? 1 : 2);
            interrompu = true;
            break;
        }
        // pret->largeur never cuts the value, since serieTient proved that every value of the
        // batch fits it.
        const QString cible = dossier + racine + CompleteZeros(valeur, pret->largeur) + extensionDe(nom);
        const bool occupee = fichiers::nomPris(cible);
        // Once "replace all" is answered, later taken targets are written without asking.
        const ReponsesRemplacement::Suite suite = reponses.pour(ports_, source, cible, occupee);
        if (suite == ReponsesRemplacement::Arreter) {
            interrompu = true;
            break;
        }
        // A skipped file leaves its value to the next one, which is offered the same name.
        if (suite == ReponsesRemplacement::Passer)
            continue;
        ports_.setTitre(ports_.Libelle(duplication ? 292 : 294) + u' ' + nom);
        if (duplication) {
            // A failed copy reports itself; the series goes on with the next value.
            if (CopieControlee(source, cible, ports_, occupee) == Copie::Faite)
                ++bilan.faits;
        } else {
            if (!renomme(source, cible, occupee)) {
                interrompu = true;
                break;
            }
            ++bilan.faits;
            // Only a rename moves links; a duplicate leaves the original where it was.
            suitLien(source, cible, bilan);
        }
        // The value advances after each written or failed file; a skipped file does not use one.
        ++valeur;
    }
    ports_.setTitre(titreAvant);
    if (!interrompu) {
        bilan.complet = true;
        // After a rename the next free value; after a duplication one more.
        bilan.compteurSuivant = texteCompteur(duplication ? valeur + 1 : valeur, pret->largeur);
    }
    // The link notice is given even when the batch stopped early.
    if (bilan.liensModifies > 0)
        ports_.avise(ListeLiens::avisModifies(bilan.liensModifies));
    return bilan;
}

RenommageSerie::Bilan RenommageSerie::seul(const QString& dossier, const QString& nom,
                                           const QString& nouveau, bool duplication) {
    Bilan bilan;
    // An empty or unchanged name does nothing, and complet stays false.
    if (nouveau.isEmpty() || nouveau == nom)
        return bilan;
    const QString source = dossier + nom;
    const QString cible = dossier + nouveau;
    // Only the case changes, on a file system that ignores it: the file itself is the target.
    if (nouveau.compare(nom, Qt::CaseInsensitive) == 0 && fichiers::memeFichier(source, cible)) {
        // A file cannot be duplicated onto itself, so a duplication here counts nothing and is not
        // complete.
        if (!duplication && renomme(source, cible, true))
            ++bilan.faits;
        bilan.complet = !duplication;
        return bilan;
    }
    const bool occupee = fichiers::nomPris(cible);
    if (occupee) {
        // Only "replace" or "replace all" go on; any other answer leaves the file untouched.
        const int reponse = ports_.DemandeRemplacer(source, cible);
        if (reponse != Remplacement::Remplacer && reponse != Remplacement::ToutRemplacer)
            return bilan;
    }
    if (!duplication) {
        if (renomme(source, cible, occupee))
            ++bilan.faits;
        // renomme has already reported a failure, so complet only records whether the rename
        // happened.
        bilan.complet = bilan.faits > 0;
        return bilan;
    }
    // The source's existence is checked again before a duplication; a missing one is reported as
    // an error.
    if (!fichiers::nomPris(source)) {
        ports_.signale(ports_.Libelle(105), 2);
        return bilan;
    }
    const QString titreAvant = ports_.titre();
    ports_.setTitre(ports_.Libelle(106));
    if (CopieControlee(source, cible, ports_, occupee) == Copie::Faite)
        ++bilan.faits;
    ports_.setTitre(titreAvant);
    bilan.complet = bilan.faits > 0;
    return bilan;
}

bool RenommageSerie::renomme(const QString& source, const QString& cible, bool remplace) {
    // One step of the file system: a replaced target is never gone before the file takes its
    // place, and a name taken meanwhile is never replaced unasked.
    const QString raison = fichiers::renommeFichier(source, cible, remplace);
    if (raison.isEmpty())
        return true;
    // The error names only the source's file name, followed by the reason renommeFichier gave.
    ports_.signale(ports_.Libelle(112) + QStringLiteral("\r[ ") + QFileInfo(source).fileName() +
                       QStringLiteral(" ]\r") + raison,
                   2);
    return false;
}

void RenommageSerie::suitLien(const QString& source, const QString& cible, Bilan& bilan) {
    ListeLiens* liens = ports_.liens();
    if (!liens)
        return;
    const int index = liens->suit(source, cible);
    // A negative index means that no link pointed at the source.
    if (index < 0)
        return;
    // Each link followed is told, by its place and its text (which the move keeps).
    ports_.avise(QString::number(index) + u' ' + liens::texte(liens->liste().ligne(index)));
    ++bilan.liensModifies;
}
