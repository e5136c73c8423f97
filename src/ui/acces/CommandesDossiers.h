#pragma once

#include "core/acces/Favoris.h"
#include "core/shell/InviteFichiers.h"
#include "ui/services/ChoixDestinations.h"
#include "ui/services/Controles.h"
#include "ui/services/Services.h"

#include <QObject>
#include <QString>

#include <optional>

class TChoixRep;
class TGesRep;

// Choosing a destination folder and managing folders: the chooser every command that writes
// elsewhere asks (`ChoixDestination`), the main window's "..." that opens a chosen folder, and
// the folder manager of its top bar. It keeps the last destination and the favourites.
class CommandesDossiers : public QObject, public ChoixDestinations {
    Q_OBJECT
public:
    // `questions` shows the chooser (or answers from a test's script).
    CommandesDossiers(Controles controles, Paroles& paroles, Occupation& occupation,
                      RegleCommandes& regle, SelectionListe& selection, ParcoursListe& parcours,
                      ImageCourante& affichee, Session& session, ListeLiens& liens,
                      InviteFichiers& questions, QObject* parent);
    ~CommandesDossiers() override;

    // At start, after the links: the favourites from their file in the program's folder.
    void chargeFavoris();

    const QString& derniereDestination() const override { return derniereDestination_; }
    void setDerniereDestination(const QString& dossier) { derniereDestination_ = dossier; }
    // Puts the chooser on the last destination; false when it cannot be entered.
    bool placeChoix();

    // The folder the user chose, ending with "/", or empty when cancelled. `titre` replaces
    // the chooser's caption when given; other callers find it as the last call left it.
    QString ChoixDestination(const QString& titre = {}) override;
    // The chooser on `depart`, as the options dialog asks it: the folder chosen, ending with
    // "/", or empty when cancelled; the last destination stays as it was.
    QString montreChoix(const QString& depart);
    // As ChoixDestination, or nothing when the chooser is already open (the folder manager was
    // opened from it).
    std::optional<QString> choixSiPossible();

    TChoixRep& choixRep() { return *choixRep_; }
    TGesRep& gesRep() { return *gesRep_; }
    Favoris& favoris() { return favoris_; }

    // Handlers.
    void BtDestinClick();
    void SpeedButton2Click();

private:
    QString gereDossiers(const QString& dossier);
    // The chooser's question, unless the chooser is already open.
    QString demande(const DemandeDestination& demande);

    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    Session& session_;
    ListeLiens& liens_;
    InviteFichiers& questions_;
    Favoris favoris_;
    QString derniereDestination_;
    bool choixOuvert_ = false;
    TChoixRep* choixRep_ = nullptr;
    TGesRep* gesRep_ = nullptr;
};
