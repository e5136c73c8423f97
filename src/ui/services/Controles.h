#pragma once

#include "core/shell/ProprietairesControles.h"
#include "ui/app/Relie.h"

#include <QString>
#include <QWidget>

#include <initializer_list>

// A feature's way to its own controls of the main window, found by objectName. A control
// another feature took already is a fault of the program's wiring: it stops the program at
// start, as a name that does not exist does.
class Controles {
public:
    Controles(QWidget& fenetre, ProprietairesControles& proprietaires, const char* proprietaire)
        : fenetre_(fenetre), proprietaires_(proprietaires), proprietaire_(proprietaire),
          index_(fenetre) {}

    template <class Controle> Controle* controle(const char* nom) {
        reclame(nom);
        return controleDuType<Controle>(index_.controle(QString::fromLatin1(nom)), nom);
    }

    // Connects each named button or menu item (a control and its twins) to `action`.
    template <class Action>
    void relie(std::initializer_list<const char*> noms, QObject* contexte, Action action) {
        for (const char* nom : noms) {
            reclame(nom);
            proprietaires_.noteCommande(QString::fromLatin1(nom));
        }
        ::relie(&fenetre_, noms, contexte, action);
    }

    // The window, as the parent of the feature's own dialogs.
    QWidget* parentDialogues() const { return &fenetre_; }

    // Files dropped on the window: the window accepts drops and `filtre` sees its drag and
    // drop events. One feature takes them.
    void recoitDepots(QObject* filtre) {
        reclame("(depots)");
        fenetre_.setAcceptDrops(true);
        fenetre_.installEventFilter(filtre);
    }

private:
    void reclame(const char* nom);

    QWidget& fenetre_;
    ProprietairesControles& proprietaires_;
    const char* proprietaire_;
    IndexControles index_; // the feature's controls, found once each
};
