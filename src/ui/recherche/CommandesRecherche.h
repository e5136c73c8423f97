#pragma once

#include "core/recherche/RechercheImages.h"
#include "ui/services/Controles.h"
#include "ui/services/Services.h"

#include <QObject>

class ApercuFichier;
class TIdents;

// The picture search of the main window: "Recherche identiques" and "Recherche sur nom" open
// the dialog TIdents in their mode; a result chosen there is gone to in the main list.
class CommandesRecherche : public QObject {
    Q_OBJECT
public:
    CommandesRecherche(Controles controles, Paroles& paroles, RegleCommandes& regle,
                       SelectionListe& selection, ParcoursListe& parcours, ImageCourante& affichee,
                       ChoixDestinations& destination, Suppression& suppression,
                       ApercuFichier& apercu, QObject* parent);

    TIdents& dialogue() { return *dialogue_; }

    // Handler of both commands.
    void Recherchesurnom1Click(DemandeRecherche::Mode mode);

private:
    Controles controles_;
    RegleCommandes& regle_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    TIdents* dialogue_ = nullptr;
};
