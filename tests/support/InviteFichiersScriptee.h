#pragma once

#include "core/shell/InviteFichiers.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

// The file commands' questions for tests: records each request and returns the next scripted
// answer. A question with no answer left is reported with a warning that fails a window test
// (see debutTestUI) and answered as Escape would, so that no test ever waits on a window. A
// question kind a test drives itself goes to the program's dialogs (`fenetres`).
class InviteFichiersScriptee : public InviteFichiers {
public:
    QList<DemandeRemplacement> remplacements;
    QList<int> reponsesRemplacement;
    QList<DemandeDestination> destinations;
    QStringList reponsesDestination; // "" = cancelled
    QList<DemandeRenommage> renommages;
    QList<ReponseRenommage> reponsesRenommage;

    InviteFichiers* fenetres = nullptr; // the program's dialogs, once it is built
    bool remplacementReel = false;
    bool destinationReelle = false;
    bool renommageReel = false;

    int remplacement(const DemandeRemplacement& demande) override {
        remplacements.append(demande);
        if (remplacementReel && fenetres)
            return fenetres->remplacement(demande);
        return suivante(reponsesRemplacement, Remplacement::Annuler, "remplacement", demande.cible);
    }
    QString destination(const DemandeDestination& demande) override {
        destinations.append(demande);
        if (destinationReelle && fenetres)
            return fenetres->destination(demande);
        return suivante(reponsesDestination, QString(), "destination", demande.titre);
    }
    ReponseRenommage renommage(const DemandeRenommage& demande) override {
        renommages.append(demande);
        if (renommageReel && fenetres)
            return fenetres->renommage(demande);
        ReponseRenommage annule{ReponseRenommage::Annule, demande.nom, demande.racine,
                                demande.compteur};
        return suivante(reponsesRenommage, annule, "renommage", demande.titre);
    }

private:
    template <class T>
    static T suivante(QList<T>& reponses, T echappe, const char* question, const QString& sujet) {
        if (!reponses.isEmpty())
            return reponses.takeFirst();
        qWarning("InviteFichiersScriptee: no answer scripted for the %s question (%s)", question,
                 qPrintable(sujet));
        return echappe;
    }
};
