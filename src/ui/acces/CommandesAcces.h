#pragma once

#include "core/acces/ListeLiens.h"
#include "ui/services/Controles.h"
#include "ui/services/Services.h"

#include <QObject>

class QComboBox;
class TFAccesDirect;

// Direct-access links in the main window: the "Accès Direct" list that opens a linked folder
// or file, "!" that links the shown picture or the current folder, and "+/-" that opens the
// manager. It holds the main list of links, which file operations keep in step.
class CommandesAcces : public QObject {
    Q_OBJECT
public:
    CommandesAcces(Controles controles, Paroles& paroles, Occupation& occupation,
                   RegleCommandes& regle, SelectionListe& selection, ParcoursListe& parcours,
                   ImageCourante& affichee, Session& session, QObject* parent);
    ~CommandesAcces() override;

    // At start, from the link file of the program's folder; a file that cannot be read leaves
    // the list empty, without a word.
    void charge();

    ListeLiens& liens() { return liens_; }
    TFAccesDirect& gestionnaire() { return *gestionnaire_; }

    // Handlers.
    void AccesDirectChange(int index);
    void SpeedButton4Click(); // "!"
    void SpeedButton1Click(); // "+/-"

private:
    void montreListe();
    void ouvreGestionnaire();

    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    Session& session_;
    ListeLiens liens_;
    QComboBox* accesDirect_ = nullptr;
    TFAccesDirect* gestionnaire_ = nullptr;
};
