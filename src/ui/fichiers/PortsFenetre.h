#pragma once

#include "core/fichiers/LotCopie.h"

class ContexteCommandes;
class TRemplace;

// A file batch's questions and reports, through the main window and its dialogs. The
// hourglass of the busy guard gives way to the normal cursor while a person reads or answers;
// each new title lets the window repaint between two files.
class PortsFenetre : public PortsCopie {
public:
    // `avecLiens`: the batch keeps the direct-access links in step (a move, a rename).
    // `nombre`: how many files the batch holds, which decides whether the replace question
    // offers "Tout remplacer" and "Passer" (a converter run over all the folder's files holds
    // many, whatever the main list's selection).
    PortsFenetre(ContexteCommandes& contexte, TRemplace& remplace, bool avecLiens, qsizetype nombre)
        : contexte_(contexte), remplace_(remplace), avecLiens_(avecLiens), nombre_(nombre) {}

    QString Libelle(int n) const override;
    void signale(const QString& texte, int genre) override;
    void avise(const QString& texte) override;
    void afficheMessage(const QString& texte) override;
    QString titre() const override;
    void setTitre(const QString& titre) override;
    int DemandeRemplacer(const QString& source, const QString& cible) override;
    bool controleTailleDesactive() const override;
    bool progression(qint64 copies, qint64 total) override;
    ListeLiens* liens() override;

private:
    ContexteCommandes& contexte_;
    TRemplace& remplace_;
    bool avecLiens_;
    qsizetype nombre_;
};
