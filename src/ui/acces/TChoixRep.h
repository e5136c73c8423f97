#pragma once

#include "core/shell/InviteFichiers.h"
#include "ui/services/ApercuFichier.h"
#include "ui/services/Services.h"
#include <QDialog>

#include <functional>

class Favoris;
class NavigationDossiers;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTreeView;

// The destination chooser "Sélection de répertoire": a folder reached by the volume list and
// its folder list, the folder tree, the favourites or the direct-access links, shown in
// `edit1` and confirmed with OK.
class TChoixRep : public QDialog {
    Q_OBJECT
public:
    // `gereDossiers` opens the folder manager on a folder and returns where it ended.
    TChoixRep(Paroles& paroles, SelectionListe& selection, Session& session, ListeLiens& liens,
              Favoris& favoris, std::function<QString(const QString&)> gereDossiers,
              QWidget* parent);
    ~TChoixRep() override;

    static QString titreParDefaut() { return QStringLiteral("Sélection de répertoire"); }

    NavigationDossiers& navigation() { return *navigation_; }
    // The folder shown in edit1.
    QString choisi() const;
    // Shows the dialog modally; true when it was closed with OK.
    bool montre();
    // The chooser on the request's folder and caption: the folder chosen, ending with "/", or
    // empty when cancelled.
    QString repond(const DemandeDestination& demande);
    void poseLibelles();
    // The preview window a double click in the file pane opens.
    void poseApercu(ApercuFichier& apercu) { apercu_ = &apercu; }

    // Handlers.
    void ArbreDblClick();
    void FileListBox1DblClick();
    void edit1Parcourir();
    void Button1Click();  // "="
    void Button4Click();  // "..."
    void AccesDirectChange(int index);
    void favorisChange(int index);
    void Button2Click();  // "+"
    void Button3Click();  // "X"
    void btEplorerClick();
    void BtEtendreClick();

private:
    void construit();
    void surChangement(const QString& dossier);
    void remplitFavoris();
    void remplitFichiers();
    void signaleSauvegarde(const QString& erreur);

    Paroles& paroles_;
    SelectionListe& selection_;
    Session& session_;
    ListeLiens& liens_;
    Favoris& lesFavoris_;
    std::function<QString(const QString&)> gereDossiers_;
    ApercuFichier* apercu_ = nullptr;
    NavigationDossiers* navigation_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QComboBox* favoris_ = nullptr;
    QComboBox* accesDirect_ = nullptr;
    QComboBox* lecteur_ = nullptr;
    QComboBox* filtre_ = nullptr;
    QListWidget* liste_ = nullptr;
    QTreeView* arbre_ = nullptr;
    QListWidget* fichiers_ = nullptr;
};
