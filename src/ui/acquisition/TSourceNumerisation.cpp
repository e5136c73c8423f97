/*
 * Lists scanning devices as "description - name" rows and preselects the chosen one. OK or a
 * double click accepts the dialog, and the selected row's bare name can then be read.
 */
#include "TSourceNumerisation.h"

#include "core/picture/SourceNumerisation.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TSourceNumerisation::TSourceNumerisation(const QList<AppareilNumerisation>& appareils,
                                         const QString& choisi, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TSourceNumerisation"));
    setWindowTitle(QStringLiteral("Source d'acquisition"));
    auto* l = new QVBoxLayout(this);
    auto* titre = new QLabel(QStringLiteral("Sources :"), this);
    l->addWidget(titre);
    sources_ = new QListWidget(this);
    sources_->setObjectName(QStringLiteral("Sources"));
    sources_->setAccessibleName(QStringLiteral("Sources"));
    titre->setBuddy(sources_);
    QStringList noms;
    for (const AppareilNumerisation& a : appareils) {
        auto* item = new QListWidgetItem(a.description + QStringLiteral(" - ") + a.nom, sources_);
        // The bare name is stored apart from the caption, so `appareil()` never has to split the
        // displayed text.
        item->setData(Qt::UserRole, a.nom);
        noms.append(a.nom);
    }
    // `noms` follows row order, so its index is the row. An empty result gives -1, which leaves no
    // row current.
    sources_->setCurrentRow(int(noms.indexOf(appareilNumerisation(noms, choisi))));
    l->addWidget(sources_);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    l->addWidget(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(sources_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

QString TSourceNumerisation::appareil() const {
    const QListWidgetItem* item = sources_->currentItem();
    // An empty string when no row is current, for instance with no device listed.
    return item ? item->data(Qt::UserRole).toString() : QString();
}
