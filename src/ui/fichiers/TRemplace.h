#pragma once

#include "core/shell/InviteFichiers.h"

#include <QDialog>
#include <QSize>

class Paroles;
class QLabel;
class QPushButton;

// The replace question "Remplacer?": the file to write beside the file it would replace, with
// their folders, dimensions, sizes, dates and times (a value of the existing file in maroon
// where it differs), and the answers replace, replace all, skip, cancel, or renaming the
// existing file out of the way. Commands ask through `questions`, which shows this dialog
// (`repond`) or answers from a test's script; so does the rename dialog it lends.
class TRemplace : public QDialog {
    Q_OBJECT
public:
    TRemplace(Paroles& paroles, InviteFichiers& questions, QWidget* parent);

    // Asks whether `source` may be written over `cible`, for a batch of `nombre` files;
    // returns one of Remplacement's codes.
    int DemandeRemplacer(const QString& source, const QString& cible, qsizetype nombre);
    // Shows the dialog modally (one file: both pictures at once, and neither "Tout remplacer"
    // nor "Passer") and returns the answer.
    int repond(const DemandeRemplacement& demande);

    // Handlers.
    void cMontrerClick();
    void MontrerClick();
    void RenommerClick();

private:
    // A column: its picture box and the size of the picture it shows (none when empty).
    struct Colonne {
        QLabel* boite = nullptr;
        QPushButton* montrer = nullptr;
        QSize dimensions;
    };
    void construit();
    void poseLibelles();
    void charge(Colonne& colonne, const QString& chemin);
    void vide(Colonne& colonne);
    void remplitChamps();

    Paroles& paroles_;
    InviteFichiers& questions_;
    QString source_;
    QString cible_;
    Colonne gauche_;
    Colonne droite_;
    QLabel* destination_ = nullptr;
    QPushButton* toutRemplacer_ = nullptr;
    QPushButton* passer_ = nullptr;
};
