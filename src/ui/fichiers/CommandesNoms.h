#pragma once

#include "ui/services/Controles.h"
#include "ui/services/Services.h"
#include "ui/services/Suppression.h"
#include <QObject>

// The small file commands of the list: the selected files to the trash, their names in lower
// or upper case, and ".jpeg" to ".jpg" for the focused file.
class CommandesNoms : public QObject, public Suppression {
    Q_OBJECT
public:
    CommandesNoms(Controles controles, Paroles& paroles, Occupation& occupation,
                  RegleCommandes& regle, SelectionListe& selection, ParcoursListe& parcours,
                  ImageCourante& affichee, ListeLiens& liens, QObject* parent);

    // Sends the files to the trash after our question naming them, their links with them; a
    // list beyond the limit is refused whole. False when nothing was attempted.
    bool SupprimeFichiers(const QStringList& chemins) override;

    // Handlers.
    void BtSupprClick();
    void minuscules1Click();
    void NOMENMAJUSCULES1Click();
    void jpegjpg1Click();

private:
    void changeCasses(bool majuscules);

    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    ListeLiens& liens_;
};
