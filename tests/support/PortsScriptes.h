#pragma once

// The questions and reports of a copy, move or rename batch, answered by a script and kept
// for the test to read.

#include "core/acces/ListeLiens.h"
#include "core/fichiers/LotCopie.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <functional>

struct PortsScriptes : PortsCopie {
    QList<int> reponses;              // answers of the replace question, in order
    QStringList questions;            // targets asked about
    QStringList signales, avis, messages;
    QString titre_ = QStringLiteral("Lumeo");
    qint64 libre = qint64{1} << 40;   // the free space the check sees
    bool desactive = false;
    ListeLiens liens_;
    bool avecLiens = true;
    std::function<void()> pendantQuestion;

    QString Libelle(int n) const override { return QStringLiteral("L%1").arg(n); }
    void signale(const QString& texte, int) override { signales.append(texte); }
    void avise(const QString& texte) override { avis.append(texte); }
    void afficheMessage(const QString& texte) override { messages.append(texte); }
    QString titre() const override { return titre_; }
    void setTitre(const QString& t) override { titre_ = t; }
    int DemandeRemplacer(const QString&, const QString& cible) override {
        questions.append(QFileInfo(cible).fileName());
        if (pendantQuestion)
            pendantQuestion();
        return reponses.isEmpty() ? Remplacement::Annuler : reponses.takeFirst();
    }
    qint64 espaceLibre(const QString&) override { return libre; }
    bool controleTailleDesactive() const override { return desactive; }
    bool progression(qint64, qint64) override { return true; }
    ListeLiens* liens() override { return avecLiens ? &liens_ : nullptr; }
};
