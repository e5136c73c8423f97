#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class ModeleVignettes;
class QListView;

// The thumbnail view's behaviour: a list view laid out as a grid of equal cells over its
// model, the thumbnails of the files on screen asked for first (then those of the next
// screen), again whenever it scrolls or changes size.
class EcranVignettes : public QObject {
    Q_OBJECT
public:
    // `taille`: the side of a thumbnail; `memoire`: the bytes the held thumbnails may take.
    EcranVignettes(QListView& vue, int taille, qint64 memoire, QObject* parent = nullptr);

    // Shows these files, nothing selected. A file is looked at when its thumbnail is made, on
    // screen or about to be: one whose content is no picture this program reads leaves the
    // view then, so that a folder of thousands opens without reading them all first.
    void montre(const QStringList& chemins);
    // Empties the view and drops the work under way.
    void vide();
    const ModeleVignettes& modele() const { return *modele_; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void demandeEcran();

    QListView& vue_;
    ModeleVignettes* modele_;
    QTimer ecranChange_; // gathers the scroll and resize events of one moment
};
