#pragma once

#include "core/browse/CategoriesTri.h"
#include "ui/app/GardeOccupation.h"
#include "ui/browse/RecolteTri.h"
#include "ui/services/Controles.h"
#include "ui/services/Services.h"

#include <QObject>

#include <optional>

class ChoixEntree;
class QComboBox;
class QTreeWidget;

// The sorted view under the "Triées" tab: the list's files grouped by one criterion (format,
// first letter, size, date, width, height) as a two-level tree; a file chosen in the tree is
// chosen in the list and shown.
class CommandesTri : public QObject {
    Q_OBJECT
public:
    CommandesTri(Controles controles, Occupation& occupation, SelectionListe& selection,
                 ParcoursListe& parcours, ChoixEntree& choix, Session& session, QObject* parent);

    // The tab set shows page `onglet` (1 is this view's): the view is rebuilt when it shows.
    void ongletChange(int onglet);
    // The list was read again: rebuilt while shown, emptied under another tab.
    void listeRelue();

    // A rebuild reads the files' headers: true until it is in the tree.
    bool reconstructionEnCours() const { return recolte_.enCours(); }

protected:
    // Enter and Space toggle a subtree; a key released chooses the node's file.
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void reconstruit();
    // Fills the tree from the facts read; `retenu` is the list's remembered entry.
    void remplit(const QList<FaitsFichier>& faits);
    void choisitNoeud();
    void basculeNoeud();

    Controles controles_;
    Occupation& occupation_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    ChoixEntree& choix_;
    Session& session_;
    QTreeWidget* arbre_ = nullptr;
    QComboBox* triSur_ = nullptr;
    bool montre_ = false; // the tab shows this view
    CritereTri critere_ = CritereTri::Format;
    QString retenu_; // the name of the list's focused entry when the rebuild began
    RecolteTri recolte_;
    std::optional<GardeOccupation> gardeRecolte_;
};
