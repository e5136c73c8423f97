#pragma once

#include "core/acces/ListeLiens.h"

#include <QObject>

class ContexteCommandes;
class QComboBox;
class TFAccesDirect;

// Direct-access links in the main window: the "Accès Direct" list that opens a linked folder
// or file, "!" that links the shown picture or the current folder, and "+/-" that opens the
// manager. It holds the main list of links, which file operations keep in step.
class CommandesAcces : public QObject {
    Q_OBJECT
public:
    CommandesAcces(ContexteCommandes& contexte, QObject* parent);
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

    ContexteCommandes& contexte_;
    ListeLiens liens_;
    QComboBox* accesDirect_ = nullptr;
    TFAccesDirect* gestionnaire_ = nullptr;
};
