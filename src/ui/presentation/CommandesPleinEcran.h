#pragma once

#include "ui/services/Controles.h"
#include "ui/services/Services.h"
#include <QObject>

class TFullSlide;

// The full-screen viewer of the main window: opened by its button, a click on the picture's
// name (which the edit feature owns), the fit button pressed on a fitted view and the splitter
// moved on a zoomed one.
class CommandesPleinEcran : public QObject {
    Q_OBJECT
public:
    CommandesPleinEcran(Controles controles, Paroles& paroles, Occupation& occupation,
                        RegleCommandes& regle, SelectionListe& selection, ParcoursListe& parcours,
                        ImageCourante& affichee, PasDuZoom& pasZoom, QObject* parent);

    TFullSlide& dialogue() { return *dialogue_; }

    // Handlers.
    void PleinEcranClick();

private:
    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    PasDuZoom& pasZoom_;
    TFullSlide* dialogue_ = nullptr;
    bool dossierFixe_ = false; // the working folder was set once
};
