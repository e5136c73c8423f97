#include "FormeConvertisseur.h"

#include "NomsLot.h"
#include "core/fichiers/RenommageSerie.h"

QMap<QString, bool> FormeConvertisseur::actifs() const {
    const bool ouvert = !enCours;
    QMap<QString, bool> actifs{{"BtStop", enCours}};
    // The panel as a whole (source, destination, list) and what every mode offers.
    for (const char* nom : {"PanneauLot", "imag", "Tab_options", "ForceRemplacement", "BtConvertir",
                            "OKBtn", "btAnnuler", "btAide"})
        actifs[nom] = ouvert;
    for (const char* nom :
         {"Retirer", "TousFichiers", "Recuperer", "Button1", "Visu", "Renomme", "SupFic"})
        actifs[nom] = ouvert && mode == Mode::Lot;
    for (const char* nom : {"cbSerie", "btColler"})
        actifs[nom] = ouvert && mode == Mode::PressePapier;
    return actifs;
}

std::optional<RefusLot> FormeConvertisseur::refus() const {
    // The list matters to a batch only: a paste or a save-as writes its one picture, even from
    // a folder that lists nothing.
    if (std::optional<RefusLot> commun =
            refusCommun(enCours, mode == Mode::Lot ? nbFichiers : 1, format))
        return commun;
    if (mode == Mode::Lot)
        return destin.isEmpty() ? std::optional(RefusLot{{236}}) : std::nullopt;
    // One picture: the name is typed, and the chosen format gives its extension.
    if (destin.isEmpty())
        return RefusLot{{190}, true};
    if (extensionTapee(dossier + destin))
        return RefusLot{{191, 192}, true};
    return std::nullopt;
}

std::optional<SerieConvertie> serieConvertie(const QString& compteur, bool nouvelle, qint64 suivant,
                                             int nombre) {
    SerieConvertie serie;
    serie.compteur = compteur;
    serie.debut = suivant;
    if (nouvelle) {
        const std::optional<CompteurSerie> pret = prepareCompteur(compteur, nombre);
        if (!pret)
            return std::nullopt;
        serie.compteur = pret->texte;
        serie.elargi = pret->elargi;
        serie.debut = pret->debut;
    }
    const CompteurSerie pose{serie.compteur, static_cast<int>(serie.compteur.size()), serie.debut,
                             false};
    serie.largeur = pose.largeur;
    if (!serieTient(pose, nombre))
        serie.refus = refusCompteurTropCourt(pose, nombre);
    return serie;
}
