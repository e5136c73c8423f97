/*
 * Shows one numbered help topic in a modeless window. montre builds the page path from the folder
 * and the topic number, checks the file exists, then loads it and brings the window forward.
 */
#include "TAide.h"

#include "ui/app/Construction.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TAide::TAide(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAide"));
    setWindowTitle(QStringLiteral("Aide de Lumeo"));
    resize(560, 480);
    auto* l = new QVBoxLayout(this);
    page_ = nomme<QTextBrowser>("htmlAide", this, QStringLiteral("Page d'aide"));
    page_->setOpenExternalLinks(true);
    l->addWidget(page_);
}

QString TAide::montre(const QString& dossierAide, int sujet) {
    // The folder is joined without a separator, so it must end with one: "aide/" with topic 8
    // gives "aide/8.html".
    const QString chemin = dossierAide + QString::number(sujet) + QStringLiteral(".html");
    if (!QFileInfo(chemin).isFile())
        return QStringLiteral("Page d'aide introuvable :\r") + chemin;
    page_->setSearchPaths({dossierAide});
    page_->setSource(QUrl::fromLocalFile(chemin));
    show();
    raise();
    activateWindow();
    return {};
}
