#pragma once

#include "ui/services/Controles.h"
#include "ui/services/Services.h"
#include <QObject>

class TFicheRenommer;
class TRemplace;

// Renaming and duplicating the selected files: one file under a new name, or several under a
// series of names made of a root and a counter. Space in the file list renames too.
class CommandesRenommer : public QObject {
    Q_OBJECT
public:
    // The rename dialog and the replace question are those the copy commands own.
    CommandesRenommer(Controles controles, Paroles& paroles, Occupation& occupation,
                      RegleCommandes& regle, SelectionListe& selection, ParcoursListe& parcours,
                      ImageCourante& affichee, Session& session, ListeLiens& liens,
                      TFicheRenommer& renommer, TRemplace& remplace, QObject* parent);

    // Handlers.
    void renomClick();
    void Dupliquer1Click();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void commande(bool duplication);

    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    Session& session_;
    ListeLiens& liens_;
    TFicheRenommer& renommer_;
    TRemplace& remplace_;
};
