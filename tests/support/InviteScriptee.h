#pragma once

#include "core/shell/Invite.h"

#include <QList>

// The question seam for tests: records every message and answers from a script (the answer
// of Escape when the script is exhausted), so that no test ever waits on a window.
class InviteScriptee : public Invite {
public:
    QList<DemandeMessage> posees;
    QList<int> reponses;

    int message(const DemandeMessage& demande) override {
        posees.append(demande);
        if (!reponses.isEmpty())
            return reponses.takeFirst();
        return demande.boutons == Boutons::OuiNon ? Reponse::Non : Reponse::Annuler;
    }
};
