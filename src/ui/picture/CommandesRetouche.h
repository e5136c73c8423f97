#pragma once

#include "ui/services/Controles.h"
#include "ui/services/Services.h"

#include <QObject>

#include <functional>
#include <vector>

struct PageProcesseur;
class TfResize;
class TProcesseur;

// Resizing, adjustments and effects of the shown picture: the resize dialog, and the
// processor's preview dialog with the pages of each command. Each confirmed change is one edit
// with one undo copy.
class CommandesRetouche : public QObject {
    Q_OBJECT
public:
    CommandesRetouche(Controles controles, Paroles& paroles, Occupation& occupation,
                      RegleCommandes& regle, ImageCourante& affichee, Session& session,
                      QObject* parent);

    TfResize& redimension() { return *resize_; }
    TProcesseur& processeur() { return *processeur_; }

    // Handlers.
    void redimClick();
    void AjustementsClick();
    void EffetsClick();

private:
    void traite(const char* commande, std::vector<PageProcesseur> pages);

    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    ImageCourante& affichee_;
    Session& session_;
    TfResize* resize_ = nullptr;
    TProcesseur* processeur_ = nullptr;
};
