#pragma once

#include "core/shell/Invite.h"

// Answers without a person: writes each message to the error output and gives the answer of
// Escape. Used by --self-test so that an unattended run can never wait on a dialog.
class InviteConsole : public Invite {
public:
    int message(const DemandeMessage& demande) override;
    QString choisitDossier(const QString&, const QString&) override { return {}; }
    QString choisitExecutable(const QString&, const QString&) override { return {}; }
    QString choisitImage(const QString&, const QString&, const QStringList&) override { return {}; }
    std::optional<unsigned int> choisitCouleur(unsigned int) override { return std::nullopt; }
    int nombreMessages() const { return nombre_; }

private:
    int nombre_ = 0;
};
