#pragma once

#include "core/fichiers/LotCopie.h"
#include "ui/services/Services.h"

class TRemplace;

// A file batch's questions and reports, through the main window and its dialogs. The
// hourglass of the busy guard gives way to the normal cursor while a person reads or answers;
// each new title lets the window repaint between two files.
class PortsFenetre : public PortsCopie {
public:
    // `liens`: the direct-access links the batch keeps in step (a move, a rename), or none.
    // `nombre`: how many files the batch holds, which decides whether the replace question
    // offers "Tout remplacer" and "Passer" (a converter run over all the folder's files holds
    // many, whatever the main list's selection).
    PortsFenetre(Paroles& paroles, Occupation& occupation, Session& session, TRemplace& remplace,
                 ListeLiens* liens, qsizetype nombre)
        : paroles_(paroles), occupation_(occupation), session_(session), remplace_(remplace),
          liens_(liens), nombre_(nombre) {}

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
    Paroles& paroles_;
    Occupation& occupation_;
    Session& session_;
    TRemplace& remplace_;
    ListeLiens* liens_;
    qsizetype nombre_;
};
