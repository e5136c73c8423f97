#pragma once

#include "core/shell/Invite.h"
#include "core/shell/InviteFichiers.h"

// Answers without a person: writes each message to the error output and gives the answer of
// Escape (the file commands' questions are cancelled). Used by --self-test so that an
// unattended run can never wait on a dialog.
class InviteConsole : public Invite, public InviteFichiers {
public:
    int message(const DemandeMessage& demande) override;
    QString choisitDossier(const QString&, const QString&) override { return {}; }
    QString choisitExecutable(const QString&, const QString&) override { return {}; }
    QString choisitImage(const QString&, const QString&, const QStringList&) override { return {}; }
    std::optional<unsigned int> choisitCouleur(unsigned int) override { return std::nullopt; }
    int remplacement(const DemandeRemplacement&) override;
    QString destination(const DemandeDestination&) override { return {}; }
    ReponseRenommage renommage(const DemandeRenommage&) override { return {}; }
    int nombreMessages() const { return nombre_; }

private:
    int nombre_ = 0;
};
