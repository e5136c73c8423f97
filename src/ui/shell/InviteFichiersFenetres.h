#pragma once

#include "core/shell/InviteFichiers.h"

#include <QObject>

class TChoixRep;
class TFicheRenommer;
class TRemplace;

// The file commands' questions in the program's own dialogs. The features that own the dialogs
// build them after this object, so they are handed in once built; the main window owns it.
class InviteFichiersFenetres : public QObject, public InviteFichiers {
    Q_OBJECT
public:
    using QObject::QObject;

    void poseDialogues(TRemplace& remplace, TFicheRenommer& renommer, TChoixRep& choix);

    int remplacement(const DemandeRemplacement& demande) override;
    QString destination(const DemandeDestination& demande) override;
    ReponseRenommage renommage(const DemandeRenommage& demande) override;

private:
    TRemplace* remplace_ = nullptr;
    TFicheRenommer* renommer_ = nullptr;
    TChoixRep* choix_ = nullptr;
};
