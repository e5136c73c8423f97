#pragma once

#include "core/shell/Invite.h"

// Answers without a person: writes each message to the error output and gives the answer of
// Escape. Used by --self-test so that an unattended run can never wait on a dialog.
class InviteConsole : public Invite {
public:
    int message(const DemandeMessage& demande) override;
    int nombreMessages() const { return nombre_; }

private:
    int nombre_ = 0;
};
