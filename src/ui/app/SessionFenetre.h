#pragma once

#include "Environnement.h"
#include "core/shell/Parametres.h"
#include "ui/services/Session.h"

#include <QMap>
#include <QString>

struct Fenetres;

// What the run keeps for every feature of the main window: the settings read at start and
// written at close, the program's and the user's folders, the last folder of each volume, the
// palette, the Edit program and the zoom filter of the options, and starting a program.
class SessionFenetre : public Session {
public:
    explicit SessionFenetre(const Environnement& env) : env_(env) {}

    // The other windows, once created (the palette is one of them).
    void relie(const Fenetres* fenetres) { fenetres_ = fenetres; }

    Parametres& parametres() override { return parametres_; }
    const Parametres& parametres() const { return parametres_; }
    QString dossierProgramme() const override { return env_.dossierProgramme; }
    QString dossierDonnees() const override { return env_.dossierDonnees; }
    QMap<QString, QString>& RepDisk() override { return repDisk_; }
    TParamsI* palette() override;
    QString lanceProgramme(const QString& programme, const QStringList& arguments) override;
    int filtreZoom() const override { return filtreZoom_; }
    void poseFiltreZoom(int filtre) { filtreZoom_ = filtre; }
    QString editeurCourant() const override { return editeurCourant_; }
    void poseEditeurCourant(const QString& editeur) override { editeurCourant_ = editeur; }

private:
    const Environnement& env_;
    const Fenetres* fenetres_ = nullptr;
    Parametres parametres_;
    QMap<QString, QString> repDisk_; // last folder of each mounted volume, by its root
    int filtreZoom_ = 0;
    QString editeurCourant_;
};
