#pragma once

#include "ui/services/Controles.h"
#include "ui/services/Services.h"
#include <QObject>

class Tconvertion;
class TFicheRenommer;
class TRemplace;

// The converter of the main window: the selected files in another format, and the shown
// picture saved under another name.
class CommandesConvertir : public QObject {
    Q_OBJECT
public:
    CommandesConvertir(Controles controles, Paroles& paroles, Occupation& occupation,
                       RegleCommandes& regle, SelectionListe& selection, ParcoursListe& parcours,
                       ImageCourante& affichee, Session& session, ChoixDestinations& destination,
                       Suppression& suppression, TFicheRenommer& renommer, TRemplace& remplace,
                       QObject* parent);

    Tconvertion& dialogue() { return *dialogue_; }

    // Handlers.
    void ConvertirClick();
    // The shown picture with its edits, under a name given in the converter; true when written.
    bool enregistreSous();
    // The clipboard's picture written to a new file, which the list then opens and shows.
    void pressePapier();

private:
    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    Session& session_;
    ChoixDestinations& destination_;
    Suppression& suppression_;
    Tconvertion* dialogue_ = nullptr;
};
