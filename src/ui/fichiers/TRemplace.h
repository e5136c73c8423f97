#pragma once

#include <QDialog>
#include <QSize>

class Paroles;
class QLabel;
class QPushButton;
class TFicheRenommer;

// The replace question "Remplacer?": the file to write beside the file it would replace, with
// their folders, dimensions, sizes, dates and times (a value of the existing file in maroon
// where it differs), and the answers replace, replace all, skip, cancel, or renaming the
// existing file out of the way.
class TRemplace : public QDialog {
    Q_OBJECT
public:
    TRemplace(Paroles& paroles, TFicheRenommer& renommer, QWidget* parent);

    // Asks whether `source` may be written over `cible`, for a batch of `nombre` files (one
    // file: both pictures at once, and neither "Tout remplacer" nor "Passer"); returns one of
    // Remplacement's codes.
    int DemandeRemplacer(const QString& source, const QString& cible, qsizetype nombre);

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
    TFicheRenommer& renommer_;
    QString source_;
    QString cible_;
    Colonne gauche_;
    Colonne droite_;
    QLabel* destination_ = nullptr;
    QPushButton* toutRemplacer_ = nullptr;
    QPushButton* passer_ = nullptr;
};
