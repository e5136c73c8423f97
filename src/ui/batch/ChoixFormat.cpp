/*
 * Group box of exclusive radio buttons, one per name from formatsSortie, plus a button that shows
 * the session's palette. The format, extension and parameters are read on demand, the last two
 * from the palette's current form, or from a default form while no palette exists.
 */
#include "ChoixFormat.h"

#include "core/batch/NomsLot.h"
#include "ui/app/Construction.h"
#include "ui/picture/ParametresEcriture.h"
#include "ui/picture/TParamsI.h"
#include "ui/services/Session.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

ChoixFormat::ChoixFormat(Session& session, QWidget* parent)
    : QGroupBox(QStringLiteral(" Format "), parent), session_(session) {
    setObjectName(QStringLiteral("Tab_options"));
    auto* l = new QVBoxLayout(this);
    auto* ligne = new QHBoxLayout;
    groupe_ = new QButtonGroup(this);
    // No button is checked at first, so format() stays empty until the user picks one.
    groupe_->setExclusive(true);
    for (const QString& format : formatsSortie()) {
        auto* choix = new QRadioButton(format, this);
        // Each choice gets a distinct name such as "formatJPG".
        choix->setObjectName(QStringLiteral("format") + format);
        groupe_->addButton(choix);
        ligne->addWidget(choix);
    }
    l->addLayout(ligne);
    options_ = boutonNomme("Button2", QStringLiteral("Options de format..."), this);
    l->addWidget(options_);
    connect(options_, &QPushButton::clicked, this, [this] {
        // Without a palette the button does nothing.
        if (TParamsI* palette = session_.palette())
            palette->show();
    });
}

namespace {

// The palette's values, or the defaults while it does not exist.
FormePalette formeDe(Session& session) {
    const TParamsI* palette = session.palette();
    return palette ? palette->forme() : FormePalette();
}

} // namespace

QString ChoixFormat::extension() const {
    const FormePalette forme = formeDe(session_);
    // An empty format() is passed on as it is when none is chosen.
    return extensionFormat(format(), forme.extensionJPG(), forme.extensionTIF());
}

imaging::SaveParameters ChoixFormat::parametres() const {
    return parametresEcriture(formeDe(session_));
}

QString ChoixFormat::format() const {
    const QAbstractButton* choisi = groupe_->checkedButton();
    // The button's text is the format's name, so it doubles as the value.
    return choisi ? choisi->text() : QString();
}
