#pragma once

#include "core/shell/Invite.h"

#include <QList>
#include <QStringList>

// The question seam for tests: records every message and answers from a script (the answer
// of Escape when the script is exhausted), so that no test ever waits on a window.
class InviteScriptee : public Invite {
public:
    QList<DemandeMessage> posees;
    QList<int> reponses;
    QStringList dossiers;               // answers of the folder picker ("" = cancelled)
    QStringList executables;            // answers of the file picker
    QList<std::optional<unsigned int>> couleurs; // answers of the colour dialog
    QStringList choixPoses;             // titles of the pickers shown, in order

    // The text of the last message asked, or "" when none was.
    QString dernierMessage() const { return posees.isEmpty() ? QString() : posees.last().texte; }

    int message(const DemandeMessage& demande) override {
        posees.append(demande);
        if (!reponses.isEmpty())
            return reponses.takeFirst();
        return demande.boutons == Boutons::OuiNon ? Reponse::Non : Reponse::Annuler;
    }
    QString choisitDossier(const QString& titre, const QString&) override {
        choixPoses.append(titre);
        return dossiers.isEmpty() ? QString() : dossiers.takeFirst();
    }
    QString choisitExecutable(const QString& titre, const QString&) override {
        choixPoses.append(titre);
        return executables.isEmpty() ? QString() : executables.takeFirst();
    }
    QStringList images;                 // answers of the picture picker
    QString choisitImage(const QString& titre, const QString&, const QStringList&) override {
        choixPoses.append(titre);
        return images.isEmpty() ? QString() : images.takeFirst();
    }
    std::optional<unsigned int> choisitCouleur(unsigned int) override {
        choixPoses.append(QStringLiteral("couleur"));
        return couleurs.isEmpty() ? std::nullopt : couleurs.takeFirst();
    }
};
