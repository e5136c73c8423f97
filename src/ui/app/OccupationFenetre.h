#pragma once

#include "ui/services/Occupation.h"

#include <QString>

#include <functional>

class QLabel;
class QProgressBar;
class QWidget;

// The main window's busy indicator (Gauge2), its title and its message bar, as the features
// use them while an operation runs.
class OccupationFenetre : public Occupation {
public:
    // `changement` applies the command rule again when the indicator is taken or given back.
    OccupationFenetre(QWidget& fenetre, QString titre, std::function<void()> changement)
        : fenetre_(fenetre), titre_(std::move(titre)), changement_(std::move(changement)) {}

    // The indicator and the message bar, once the window has built them.
    void relie(QProgressBar* jauge, QLabel* barre) {
        jauge_ = jauge;
        barre_ = barre;
    }
    // The window is closing (or stays open after all).
    void poseFermeture(bool fermeture) { fermeture_ = fermeture; }

    bool occupe() const override;
    GardeOccupation occupation() override;
    imaging::ProgressCallback progression() override;
    imaging::ProgressCallback progressionSansRepeindre() override;
    void bloqueSaisie(bool bloquee) override;
    void afficheMessage(const QString& texte) override;
    QString Titre() const override { return titre_; }
    QString titreFenetre() const override;
    void poseTitreFenetre(const QString& titre) override;
    bool Fermeture() const override { return fermeture_; }

private:
    QWidget& fenetre_;
    const QString titre_;
    std::function<void()> changement_;
    QProgressBar* jauge_ = nullptr;
    QLabel* barre_ = nullptr;
    bool fermeture_ = false;
};
