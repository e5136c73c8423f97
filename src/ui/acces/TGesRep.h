#pragma once

#include "ui/services/ApercuFichier.h"
#include "ui/services/Services.h"
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class NavigationDossiers;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The folder manager "Gestion des répertoires": a volume list bound to a folder list, the files
// of the current folder, and the buttons that create a folder in it, rename it, or send it to
// the trash. The main window's own list is left to the caller, who compares the folder it
// gets back.
class TGesRep : public QDialog {
    Q_OBJECT
public:
    // `choixDestination` opens the destination chooser: nothing when it cannot be opened now,
    // "" when the user cancelled, else the folder picked, ending with "/".
    TGesRep(Paroles& paroles, SelectionListe& selection, ParcoursListe& parcours, Session& session,
            std::function<std::optional<QString>()> choixDestination, QWidget* parent);

    // Goes to `dossier`, shows the dialog modally and returns the folder its list ended on
    // (without a final "/", "/" for the root).
    QString montre(const QString& dossier);
    // The preview window a double click in the file pane opens.
    void poseApercu(ApercuFichier& apercu) { apercu_ = &apercu; }

    // Handlers.
    void Edit1Change();
    void creerClick();
    void RenomClick();
    void SupRepClick();
    void BtDestinClick();
    void FileListBox1DblClick();

private:
    void poseLibelles();
    void surChangement(const QString& dossier);
    void rafraichit();
    // Shows the label of a refusal as a warning; false when there was one.
    bool accepte(int refus);

    Paroles& paroles_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    Session& session_;
    std::function<std::optional<QString>()> choixDestination_;
    ApercuFichier* apercu_ = nullptr;
    NavigationDossiers* navigation_ = nullptr;
    QLabel* lbRepCour_ = nullptr;
    QLabel* nomRepCourant_ = nullptr;
    QListWidget* fichiers_ = nullptr;
    QLabel* memo2_ = nullptr;
    QLabel* memo1_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QPushButton* supRep_ = nullptr;
    QPushButton* creer_ = nullptr;
    QPushButton* renom_ = nullptr;
    QPushButton* aide_ = nullptr;
    QPushButton* fermer_ = nullptr;
};
