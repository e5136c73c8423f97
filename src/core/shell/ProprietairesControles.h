#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Which feature of the main window owns each control: the first to take a control owns it, so
// that two features can never fight over one control.
class ProprietairesControles {
public:
    // `proprietaire` takes the control `nom`; false when another feature owns it already.
    bool reclame(const QString& nom, const QString& proprietaire);
    // The owner of a control; empty when no feature took it.
    QString proprietaire(const QString& nom) const { return proprietaires_.value(nom); }
    // The control `nom` runs a command when pressed: the command rule must say when.
    void noteCommande(const QString& nom) { commandes_.append(nom); }
    // Every control noted so, in the order it was wired.
    const QStringList& commandes() const { return commandes_; }

private:
    QHash<QString, QString> proprietaires_;
    QStringList commandes_;
};
