/*
 * Tracks the viewer's position and slide-show state. Keys move without wrapping and leave the show
 * running; buttons stop the show and wrap through ramene; tic advances a running show.
 */
#include "Projecteur.h"

void Projecteur::ouvre(int position, int nombre) {
    nombre_ = nombre;
    position_ = position;
    enCours_ = false;
    ramene();
}

void Projecteur::ramene() {
    // An empty list holds position 0. Otherwise, one past the end goes to 0 and one before the
    // start goes to the last: in a list of 5, position 5 becomes 0 and -1 becomes 4.
    if (nombre_ <= 0) {
        position_ = 0;
        return;
    }
    if (position_ >= nombre_)
        position_ = 0;
    else if (position_ < 0)
        position_ = nombre_ - 1;
}

bool Projecteur::toucheSuivante() {
    if (position_ + 1 >= nombre_)
        return false;
    ++position_;
    return true;
}

bool Projecteur::touchePrecedente() {
    if (position_ <= 0)
        return false;
    --position_;
    return true;
}

bool Projecteur::touchePremiere() {
    if (nombre_ <= 0)
        return false;
    position_ = 0;
    return true;
}

bool Projecteur::toucheDerniere() {
    if (nombre_ <= 0)
        return false;
    position_ = nombre_ - 1;
    return true;
}

void Projecteur::premiere() {
    enCours_ = false;
    position_ = 0;
}

void Projecteur::precedente() {
    enCours_ = false;
    --position_;
    ramene();
}

void Projecteur::suivante() {
    enCours_ = false;
    ++position_;
    ramene();
}

void Projecteur::derniere() {
    enCours_ = false;
    position_ = nombre_ - 1;
    ramene();
}

bool Projecteur::basculeProjection() {
    enCours_ = !enCours_;
    return enCours_;
}

bool Projecteur::basculeBoucle() {
    boucle_ = !boucle_;
    // Changing the loop also flips the show, so the loop button starts a stopped show or stops a
    // running one.
    return basculeProjection();
}

bool Projecteur::tic() {
    if (!enCours_)
        return false;
    ++position_;
    // Without the loop, stepping past the last entry goes back to it and stops the show; with the
    // loop, ramene wraps to 0.
    if (position_ >= nombre_ && !boucle_) {
        position_ = nombre_ - 1;
        enCours_ = false;
        return false;
    }
    ramene();
    return true;
}

double Projecteur::zoomMoins(double zoom, int pas) {
    const double nouveau = zoom - pas;
    // A zoom of 3 with a step of 5 would give -2, so 3 is kept.
    return nouveau <= 0 ? zoom : nouveau;
}

QString Projecteur::texteBarre(const QString& legende, const QString& dossier, const QString& nom) const {
    // The position is shown counted from 1.
    return QStringLiteral(" %1 %2%3 [%4/%5]").arg(legende, dossier, nom).arg(position_ + 1).arg(nombre_);
}
