/*
 * Derives the rename dialog's state from the form's four fields: which controls each mode enables,
 * which field gets the focus, and what an edit means for the default button, the refusal and the
 * counter field. Nothing is stored between calls; each method reads serie, nom, racine and
 * compteur as they stand.
 */
#include "FormeRenommer.h"

#include "NomsFichiers.h"
#include "RenommageSerie.h"

QMap<QString, bool> FormeRenommer::actifs() const {
    // OK needs single-file mode and a name that passes NomValide. An empty name passes, so it
    // alone leaves OK enabled.
    QMap<QString, bool> actifs{{"EdNomFic", !serie}, {"lbFichierSeul", !serie},
                               {"Ok", !serie && NomValide(nom)}};
    for (const char* controle : {"lbSerie", "Racine", "RacineDate", "lbRacine", "Compteur",
                                 "CompteurAuto", "lbCompteur", "Serier"})
        actifs.insert(QString::fromLatin1(controle), serie);
    return actifs;
}

QString FormeRenommer::champ() const {
    return serie ? QStringLiteral("Racine") : QStringLiteral("EdNomFic");
}

SuiteSaisie FormeRenommer::apresSaisie(ChampRenommer champ) const {
    const QString serier = QStringLiteral("Serier");
    switch (champ) {
    case ChampRenommer::Nom:
        return {QStringLiteral("Ok"), !NomValide(nom)};
    case ChampRenommer::Racine:
        // An empty root is still a valid name, so refus stays false and only the counter field
        // goes back to Joker.
        return {serier, !NomValide(racine),
                racine.isEmpty() ? SuiteSaisie::Compteur::Joker : SuiteSaisie::Compteur::Garde};
    case ChampRenommer::Compteur:
        if (compteur == QStringLiteral("*"))
            return {};
        // A whole number of at least 0, as a series takes it.
        return {serier, false,
                prepareCompteur(compteur, 1) ? SuiteSaisie::Compteur::Garde
                                             : SuiteSaisie::Compteur::Premier};
    }
    return {};
}
