#pragma once

#include "ui/services/Controles.h"
#include "ui/services/Services.h"

#include <QObject>

#include <functional>

// Pictures brought in from outside the list: any picture file opened with a dialog ("Ouvrir
// image..."), and a new file made from the clipboard's picture through the converter.
class CommandesOuvrir : public QObject {
    Q_OBJECT
public:
    // `pressePapier` opens the converter on the clipboard's picture and then shows the file it
    // wrote.
    CommandesOuvrir(Controles controles, Paroles& paroles, RegleCommandes& regle,
                    SelectionListe& selection, ParcoursListe& parcours, ImageCourante& affichee,
                    std::function<void()> pressePapier, QObject* parent);

    // Handlers.
    void Ouvririmage1Click();
    void Crerimageavecpressepapier1Click();

private:
    Controles controles_;
    Paroles& paroles_;
    RegleCommandes& regle_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    std::function<void()> pressePapier_;
};
