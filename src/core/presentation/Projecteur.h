#pragma once

#include <QString>

// The sequence of the full-screen viewer and its slide show, over the main list's entries: the
// position, whether the show runs, its loop and interval, and what each command does to them.
// The viewer shows the position after each call that returns true.
class Projecteur {
public:
    static constexpr int IntervalDefaut = 3000;

    // Opens on `position` of a list of `nombre` entries; the show is stopped.
    void ouvre(int position, int nombre);

    int position() const { return position_; }
    int nombre() const { return nombre_; }
    bool enCours() const { return enCours_; }
    bool boucle() const { return boucle_; }
    int intervalle() const { return intervalle_; }
    void setIntervalle(int ms) { intervalle_ = ms; }

    // Keys: move inside the list only, and leave a running show running. False when there is
    // nothing to move to.
    bool toucheSuivante();
    bool touchePrecedente();
    bool touchePremiere();
    bool toucheDerniere();

    // Buttons, the name bar and the menu: the show stops, and the list wraps around.
    void premiere();
    void precedente();
    void suivante();
    void derniere();

    // Starts or stops the show ("Projo"); true when it now runs.
    bool basculeProjection();
    // Toggles the loop, then starts or stops the show as "Projo" does.
    bool basculeBoucle();
    void arrete() { enCours_ = false; }

    // One tick of the show: true when the next picture is to be shown. Without the loop the
    // show stops on the last picture, which stays shown.
    bool tic();

    // Zoom steps are refused while the show runs; a step down to zero or below leaves the zoom.
    bool zoomPermis() const { return !enCours_; }
    static double zoomMoins(double zoom, int pas);

    // The name bar: a blank, the caption, a blank, the folder, the name, " [n/N]".
    QString texteBarre(const QString& legende, const QString& dossier, const QString& nom) const;

private:
    // Brings the position back inside the list, wrapping around.
    void ramene();

    int position_ = 0;
    int nombre_ = 0;
    bool enCours_ = false;
    bool boucle_ = false;
    int intervalle_ = IntervalDefaut;
};
