#include "ChoixFormat.h"

#include "core/batch/NomsLot.h"
#include "ui/app/Construction.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

ChoixFormat::ChoixFormat(QWidget* parent) : QGroupBox(QStringLiteral(" Format "), parent) {
    setObjectName(QStringLiteral("Tab_options"));
    auto* l = new QVBoxLayout(this);
    auto* ligne = new QHBoxLayout;
    groupe_ = new QButtonGroup(this);
    groupe_->setExclusive(true);
    for (const QString& format : formatsSortie()) {
        auto* choix = new QRadioButton(format, this);
        choix->setObjectName(QStringLiteral("format") + format);
        groupe_->addButton(choix);
        ligne->addWidget(choix);
    }
    l->addLayout(ligne);
    options_ = boutonNomme("Button2", QStringLiteral("Options de format..."), this);
    l->addWidget(options_);
}

QString ChoixFormat::format() const {
    const QAbstractButton* choisi = groupe_->checkedButton();
    return choisi ? choisi->text() : QString();
}
