#pragma once

#include <QObject>

class ContexteCommandes;
class TFicheRenommer;
class TRemplace;

// Renaming and duplicating the selected files: one file under a new name, or several under a
// series of names made of a root and a counter. Space in the file list renames too.
class CommandesRenommer : public QObject {
    Q_OBJECT
public:
    // The rename dialog and the replace question are those the copy commands own.
    CommandesRenommer(ContexteCommandes& contexte, TFicheRenommer& renommer, TRemplace& remplace,
                      QObject* parent);

    // Handlers.
    void renomClick();
    void Dupliquer1Click();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void commande(bool duplication);

    ContexteCommandes& contexte_;
    TFicheRenommer& renommer_;
    TRemplace& remplace_;
};
