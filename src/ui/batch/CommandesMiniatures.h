/*
 * Declares the miniature command holder, which keeps references to the window's services and owns
 * a dialog pointer set in its constructor.
 */
#pragma once

#include "ui/services/Controles.h"
#include "ui/services/Services.h"
#include <QObject>

class Tminiatures;
class TRemplace;

// The miniature generator of the main window.
class CommandesMiniatures : public QObject {
    Q_OBJECT
public:
    CommandesMiniatures(Controles controles, Paroles& paroles, Occupation& occupation,
                        RegleCommandes& regle, SelectionListe& selection, ParcoursListe& parcours,
                        ImageCourante& affichee, Session& session, ChoixDestinations& destination,
                        TRemplace& remplace, QObject* parent);

    // Dereferences the pointer without a check; it is valid once construction has finished.
    Tminiatures& dialogue() { return *dialogue_; }

    // Handlers.
    void miniaturClick();

private:
    // The only member held by value, moved in at construction.
    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    Session& session_;
    ChoixDestinations& destination_;
    Tminiatures* dialogue_ = nullptr;
};
