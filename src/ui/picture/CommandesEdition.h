#pragma once

#include "ui/services/ControleEdition.h"
#include "ui/services/Controles.h"
#include "ui/services/Services.h"
#include <QObject>

#include <functional>

class QEvent;
class QLabel;

// The edits of the shown picture: their count and the modified look, undo from the strip, the
// save-first question, saving in place or with a step to the next entry, and the save-parameter
// palette.
class CommandesEdition : public QObject, public ControleEdition {
    Q_OBJECT
public:
    // `enregistreSous` writes the shown picture under a name the user gives (true when it was
    // written).
    CommandesEdition(Controles controles, Paroles& paroles, Occupation& occupation,
                     RegleCommandes& regle, ParcoursListe& parcours, ImageCourante& affichee,
                     Session& session, std::function<bool()> enregistreSous, QObject* parent);

    // The look and the enabled commands for the current count of edits.
    void EtatModif() override;
    // Runs before any command that leaves the shown picture, offering to save it. False when
    // the user chose to save and the save did not happen: the command then stops, and the
    // picture stays shown and modified.
    bool ControleModif() override;
    bool SauverImageClick(); // true when the picture was written
    bool SauveSousClick();
    void SpinButton1DownClick(); // save, then the next entry
    void SpinButton1UpClick();   // save, then the previous entry
    void AlerteModifClick();     // undo the most recent edit
    void secuClick();
    void Paramresimages1Click();
    void NomImageMouseUp();
    void paletteActivee();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void sauveEtAvance(bool suivante);
    // The save button asked for by hand (right click on the name bar, the palette), or not.
    void demandeSauvegarde(bool demandee);

    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    Session& session_;
    std::function<bool()> enregistreSous_;
    QLabel* alerteModif_ = nullptr;
};
