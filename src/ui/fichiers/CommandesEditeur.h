#pragma once

#include "ui/services/Controles.h"
#include "ui/services/Services.h"
#include <QObject>

// The focused file to another program or to the clipboard: Edit with the current editor, Edit
// with a program chosen now, and the shown picture copied to the clipboard.
class CommandesEditeur : public QObject {
    Q_OBJECT
public:
    CommandesEditeur(Controles controles, Paroles& paroles, Occupation& occupation,
                     RegleCommandes& regle, SelectionListe& selection, ParcoursListe& parcours,
                     ImageCourante& affichee, Session& session, QObject* parent);

    // Handlers.
    void Copier1Click();
    void BtExecClick();
    void Editeravec1Click();

protected:
    // Enter in the file list edits the focused file.
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // Sends the focused file to its editor once its edits are saved or dropped.
    void editeCourant();
    // Starts `programme` on the focused file, the path as one argument.
    void lance(const QString& programme, const QString& chemin);

    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    Session& session_;
};
