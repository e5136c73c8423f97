#pragma once

#include "core/shell/InviteFichiers.h"
#include "ui/services/ApercuFichier.h"
#include "ui/services/Controles.h"
#include "ui/services/Services.h"

#include <QObject>

#include <memory>

class FondEcran;
class TEcrPappeint;
class TGIFAni;

// The shown picture as the desktop's wallpaper ("Papier peint..."), and the preview window that
// plays an animated GIF ("Voir animation...") and that the dialogs listing files open on a
// double click.
class CommandesPapierPeint : public QObject, public ApercuFichier {
    Q_OBJECT
public:
    // `fondEcran` applies the wallpaper; none: the user's desktop. `questions` asks before the
    // bitmap replaces an older one.
    CommandesPapierPeint(Controles controles, Paroles& paroles, RegleCommandes& regle,
                         SelectionListe& selection, ParcoursListe& parcours,
                         ImageCourante& affichee, Session& session, InviteFichiers& questions,
                         FondEcran* fondEcran, QObject* parent);
    ~CommandesPapierPeint() override;

    void montreApercu(const QString& chemin) override;
    TGIFAni& apercu() { return *apercu_; }

    // Handlers.
    void Papierpeint1Click();
    void VoiranimationGIFClick();

private:
    // Writes the bitmap `cible` of the shown picture: false when it was not written (refused
    // at the replace question, or reported).
    bool ecrit(const QString& cible);

    Controles controles_;
    Paroles& paroles_;
    RegleCommandes& regle_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    Session& session_;
    InviteFichiers& questions_;
    std::unique_ptr<FondEcran> bureau_; // the user's desktop, when no other was given
    FondEcran& fondEcran_;
    TEcrPappeint* dialogue_ = nullptr;
    TGIFAni* apercu_ = nullptr;
};
