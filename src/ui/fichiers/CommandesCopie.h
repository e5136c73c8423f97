#pragma once

#include <QObject>

class ContexteCommandes;
class TFicheRenommer;
class TRemplace;

// Copying and moving the selected files to a folder chosen in the destination chooser, with
// the replace question that other commands borrow before they write over a file.
class CommandesCopie : public QObject {
    Q_OBJECT
public:
    CommandesCopie(ContexteCommandes& contexte, QObject* parent);
    ~CommandesCopie() override;

    TRemplace& remplace() { return *remplace_; }
    TFicheRenommer& renommer() { return *renommer_; }

    // Handlers.
    void BtCopieClick();
    void DeplaceFicClick();

private:
    void lot(bool deplacement);

    ContexteCommandes& contexte_;
    TFicheRenommer* renommer_ = nullptr;
    TRemplace* remplace_ = nullptr;
};
