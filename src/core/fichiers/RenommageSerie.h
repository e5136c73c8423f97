#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class PortsCopie;

// The counter of a series once ready: its text sets the width of every name of the series.
struct CompteurSerie {
    QString texte;
    int largeur = 0;
    qint64 debut = 0;
    bool elargi = false; // the typed text was narrower than the count of files needs
};

// "*" starts at 1; a counter narrower than the digits of `nombre` gets zeros on the left up to
// that width. Nothing when the text is no whole number of at least 0.
std::optional<CompteurSerie> prepareCompteur(const QString& compteur, int nombre);

// Whether the last value of a series of `nombre` names still fits the counter's width.
bool serieTient(const CompteurSerie& compteur, int nombre);
// Why a series that does not fit is refused, with the width that would do.
QString refusCompteurTropCourt(const CompteurSerie& compteur, int nombre);

// A counter value at its width, or wider when the value has outgrown it.
QString texteCompteur(qint64 valeur, int largeur);

// The first of `noms` that the series would also give (the root, a value of the series at its
// width, the name's own extension; letter case ignored); empty when none. The series must fit
// its width.
QString nomDejaDansLaSerie(const QString& racine, const CompteurSerie& compteur, int nombre,
                           const QStringList& noms);

// The counter that follows the files already named after `racine`: going from the last of
// `nomsCroissants` (names in ascending order) to the first, the first name that is the root,
// a number and an extension gives that number plus one, as wide as the number was. Empty when
// no name gives one that fits a counter of `largeurMax` characters.
QString compteurAuto(const QStringList& nomsCroissants, const QString& racine, int largeurMax);
// The same over the files of `dossier` whose names begin with the root.
QString compteurAutoDuDossier(const QString& dossier, const QString& racine, int largeurMax);

// Renaming and duplicating files of one folder, one at a time or in a series of names built
// from a root and a counter, with the replace question and the links kept in step.
class RenommageSerie {
public:
    explicit RenommageSerie(PortsCopie& ports) : ports_(ports) {}

    struct Bilan {
        QString compteurSuivant; // what the counter proposes next; empty when it stays
        int faits = 0;           // files renamed or copies written
        int liensModifies = 0;
        bool complet = false;    // every file was visited
    };

    // Renames (or copies beside themselves) the files `noms` of `dossier` (ending with "/")
    // as root + counter + each file's own extension. Nothing changes when the counter is
    // not a number, the series outgrows its width or a file already bears one of its names.
    Bilan serie(const QString& dossier, const QStringList& noms, const QString& racine,
                const QString& compteur, bool duplication);

    // Renames (or copies) the file `nom` of `dossier` to `nouveau` in the same folder.
    Bilan seul(const QString& dossier, const QString& nom, const QString& nouveau, bool duplication);

private:
    std::optional<CompteurSerie> verifie(const QStringList& noms, const QString& racine,
                                         const QString& compteur);
    // One rename, over an existing target only when `remplace`; false (reported) when it failed.
    bool renomme(const QString& source, const QString& cible, bool remplace);
    void suitLien(const QString& source, const QString& cible, Bilan& bilan);

    PortsCopie& ports_;
};
