#pragma once

#include "core/shell/Invite.h"

class QWidget;

// The real dialogs behind the question seam.
class InviteFenetres : public Invite {
public:
    explicit InviteFenetres(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    int message(const DemandeMessage& demande) override;
    QString choisitDossier(const QString& titre, const QString& depart) override;
    QString choisitExecutable(const QString& titre, const QString& depart) override;
    QString choisitImage(const QString& titre, const QString& depart,
                         const QStringList& filtres) override;
    std::optional<unsigned int> choisitCouleur(unsigned int depart) override;

private:
    QWidget* parent_;
};

// Labels hold CR for a line break; Qt widgets break lines at LF.
QString texteAffichable(QString texte);
