#pragma once

#include "ui/services/Controles.h"
#include "ui/services/FermetureVignettes.h"
#include "ui/services/Services.h"

#include "EcranVignettes.h"

#include <QObject>

class ChoixEntree;
class ImageCourante;
class EcranVignettes;
class ModeleVignettes;
class QListView;

// The visual search: the thumbnail view `ImageEnMView1` in the picture view's place, with the
// list's files (or its selected ones), thumbnails made for the files on screen first; a double
// click or Enter on one chooses its entry in the list, whose display brings the picture view
// back.
class CommandesVignettes : public QObject, public FermetureVignettes {
    Q_OBJECT
public:
    CommandesVignettes(Controles controles, Occupation& occupation, RegleCommandes& regle,
                       SelectionListe& selection, ImageCourante& affichee, ChoixEntree& choix,
                       QObject* parent);
    ~CommandesVignettes() override;

    void RecherchevisuelleClick();
    // FermetureVignettes.
    void fermeVignettes() override;

    // What the view holds, for tests and the benchmark.
    const ModeleVignettes& modele() const { return ecran_->modele(); }

    // The side of the square a thumbnail fits in, and the memory the held ones may take.
    static constexpr int kTaille = 128;
    static constexpr qint64 kMemoire = qint64{48} << 20;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void ouvreVignette(int ligne);

    Controles controles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    SelectionListe& selection_;
    ImageCourante& affichee_;
    ChoixEntree& choix_;
    QListView* vue_ = nullptr;
    EcranVignettes* ecran_ = nullptr;
    bool ouverte_ = false;
};
