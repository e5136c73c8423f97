#pragma once

#include "ui/services/Controles.h"
#include "ui/services/Services.h"
#include <QObject>

class InviteFichiers;
class TFicheRenommer;
class TRemplace;

// Copying and moving the selected files to a folder chosen in the destination chooser, with
// the replace question that other commands borrow before they write over a file. Both dialogs
// are asked through `questions` (the dialogs themselves, or a test's script).
class CommandesCopie : public QObject {
    Q_OBJECT
public:
    CommandesCopie(Controles controles, Paroles& paroles, Occupation& occupation,
                   RegleCommandes& regle, SelectionListe& selection, ParcoursListe& parcours,
                   ImageCourante& affichee, Session& session, ChoixDestinations& destination,
                   ListeLiens& liens, InviteFichiers& questions, QObject* parent);
    ~CommandesCopie() override;

    TRemplace& remplace() { return *remplace_; }
    TFicheRenommer& renommer() { return *renommer_; }

    // Handlers.
    void BtCopieClick();
    void DeplaceFicClick();

private:
    void lot(bool deplacement);

    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    Session& session_;
    ChoixDestinations& destination_;
    ListeLiens& liens_;
    TFicheRenommer* renommer_ = nullptr;
    TRemplace* remplace_ = nullptr;
};
