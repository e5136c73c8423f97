#pragma once

#include "core/acces/GestionLiens.h"
#include "ui/services/Services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

// The link manager "Gestion des liens d'accès direct": the links in two columns, the text and
// target of one link, and the buttons that create, change, delete and check links. It works on
// a copy of the main list and writes that copy to the link file after each change.
class TFAccesDirect : public QDialog {
    Q_OBJECT
public:
    TFAccesDirect(Paroles& paroles, SelectionListe& selection, Session& session, QWidget* parent);

    // The text and target boxes before the dialog shows ("!" proposes a target, "+/-" empties
    // both); "Créer" follows the text, "Modifier" waits for a double click.
    void prepare(const QString& texte, const QString& cible);
    // Shows the dialog modally on the main list's links; returns its list when it closes.
    QStringList montre(const QStringList& liens);

    // The path of the link file, in the program's folder.
    static QString cheminFichier(const QString& dossierProgramme);

    // Handlers.
    void ListeAccesDblClick();
    void CreationClick();
    void ModificationClick();
    void suppressionClick();
    void verificationClick();
    void ChercheClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void remplitListe();
    void apresChangement();
    void SauveAccesDirect();

    Paroles& paroles_;
    SelectionListe& selection_;
    Session& session_;
    GestionLiens gestion_;
    QTreeWidget* listeAcces_ = nullptr;
    QLineEdit* texte_ = nullptr;
    QLineEdit* cible_ = nullptr;
    QPushButton* creation_ = nullptr;
    QPushButton* modification_ = nullptr;
    QPushButton* suppression_ = nullptr;
    QPushButton* verification_ = nullptr;
};
