#pragma once

#include "ui/services/Controles.h"
#include "ui/services/Services.h"

#include <QObject>

#include <memory>

class InviteImpression;
class TImprimer;

// Printing the shown picture ("Imprimer...").
class CommandesImpression : public QObject {
    Q_OBJECT
public:
    CommandesImpression(Controles controles, Paroles& paroles, RegleCommandes& regle,
                        ParcoursListe& parcours, ImageCourante& affichee, QObject* parent);
    ~CommandesImpression() override;

    TImprimer& dialogue() { return *dialogue_; }
    // The print questions go to `invite` from now on (a test's script).
    void poseInvite(InviteImpression& invite);

    // Handler.
    void ImprimeClick();

private:
    Controles controles_;
    RegleCommandes& regle_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    std::unique_ptr<InviteImpression> fenetres_;
    TImprimer* dialogue_ = nullptr;
};
