#pragma once

#include "core/presentation/Projecteur.h"
#include "imaging/Prefetch.h"

#include <QColor>
#include <QDialog>
#include <QTimer>

class Paroles;
class PictureView;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;

// The full-screen viewer: the main list's pictures one at a time on the whole screen, with a
// name bar and a button panel at the bottom, and the timed slide show. The picture that comes
// next in the direction of travel is decoded in the background meanwhile.
class TFullSlide : public QDialog {
    Q_OBJECT
public:
    TFullSlide(Paroles& paroles, QWidget* parent);

    // Shows the pictures of `noms` in `dossier` from `position`; returns the position at close.
    int montre(const QString& dossier, const QStringList& noms, int position, int indexPas);
    // The zoom step's entry at close, for the main window's list.
    int indexPas() const;
    const Projecteur& projecteur() const { return projecteur_; }

    // Handlers.
    void PremiereClick();
    void PrecedenteClick();
    void SuivanteClick();
    void DerniereClick();
    void ProjoClick();
    void BoucleClick();
    void Timer1Timer();
    void Timer2Timer();
    void ZoomInClick();
    void ZoomOutClick();
    void TailleajusteClick();
    void intervalleChoisi(int ms);
    void QuitteClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void done(int resultat) override;

private:
    void construit();
    void construitMenu();
    // Shows the picture at the position, then decodes the next one in the direction of travel.
    void afficheImage();
    void arreteProjection();
    void demarreOuArrete(bool enCours);
    // A navigation command: the show stops, the position moves, the picture is shown; `sens`
    // is the new direction of travel.
    void navigue(void (Projecteur::*commande)(), int sens);
    void reinitialiseVue();
    // The whole picture, when the zoom shows more than its reduced copy holds.
    void chargeDetail();
    void touche(int touche);
    void fond(const QColor& couleur);
    QString chemin(int position) const;

    Paroles& paroles_;
    Projecteur projecteur_;
    imaging::Prefetcher cache_;
    QString dossier_;
    QStringList noms_;
    int sens_ = 1; // the direction of travel: the picture decoded ahead
    QString boutonTenu_;
    QColor fond_ = Qt::black;
    PictureView* vue_ = nullptr;
    QWidget* barre_ = nullptr;
    QLabel* pNom_ = nullptr;
    QWidget* panel2_ = nullptr;
    QComboBox* increment_ = nullptr;
    QMenu* menu_ = nullptr;
    QActionGroup* intervalles_ = nullptr;
    QTimer timer1_;
    QTimer timer2_;
};
