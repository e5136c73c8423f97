// The message bar follows the mouse: each hinted control puts its text into Ms.
#include "TMain.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/picture/CommandesZoom.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// One hint per control name. The text is chosen in this order: a label number with its suffix, a
// literal text, the button's own caption, and finally the current folder.
struct Bulle {
    const char* controle;
    int libelle;           // 0: the text is given below or computed
    const char* texte = ""; // with a label: what follows it
};

// Several controls can share a label and differ by their suffix. For example, "redim169" shows
// Libelle(427) followed by " (16:9)", while "redim" shows Libelle(427) alone.
constexpr Bulle Bulles[] = {
    {"DF_Debut", 122}, {"DF_Precedent", 123}, {"DF_Suivant", 124}, {"DF_selectionne", 125},
    {"DF_Fin", 126}, {"CopieFic", 127}, {"DeplFic", 128}, {"DupliFic", 129}, {"renom", 130},
    {"PresPapFic", 131}, {"Edite", 132}, {"PleinEcran", 133}, {"Poubelle", 134},
    {"ActuAffich", 135}, {"ExploFics", 136}, {"Turbo", 138}, {"Panel2", 141},
    {"EditeAvec", 143}, {"Convertir", 144}, {"Imprime", 145}, {"btCrePressPap", 10},
    {"btSanner", 11}, {"ZoomIn", 359}, {"ZoomOut", 360}, {"CurZoom_d", 361}, {"btCentre", 362},
    {"BtDestin", 363}, {"Ajustements", 417}, {"Effets", 418}, {"SauverImage", 419},
    {"TailleOrigine", 424}, {"Crop", 428}, {"SauveSous", 431}, {"CurZoom", 429},
    {"selfics", 433}, {"miniatur", 437}, {"redim", 427}, {"redim169", 427, " (16:9)"},
    {"redim43", 427, " (4:3)"},
    {"SpeedButton1", 0, "Gestion des liens d'accès direct"},
    {"SpeedButton4", 0, "Créer un accès direct pour cette image (ou ce répertoire) "},
    {"BtAide", 0}, {"BtQuitter", 0}, {"Dossiers", 0}, {"Fichiers", 0},
};

// Containers whose bare background shows the idle text.
constexpr const char* Fonds[] = {"Fond", "Panel_bas", "Pane_Gauche"};

// A linear scan by object name that returns the first entry matching. nullptr means the control
// has no hint, and the filter then leaves the bar untouched.
const Bulle* bulleDe(const QObject* controle) {
    for (const Bulle& b : Bulles)
        if (controle->objectName() == QLatin1String(b.controle))
            return &b;
    return nullptr;
}

} // namespace

// Names that find no widget are skipped. The tooltip is computed once here, so a caption changed
// later is not reflected in it.
void TMain::installeBulles() {
    for (const Bulle& b : Bulles) {
        auto* w = findChild<QWidget*>(QString::fromLatin1(b.controle));
        if (!w)
            continue;
        w->installEventFilter(this);
        // Buttons that only show a picture also say what they do under the mouse.
        if (auto* bouton = qobject_cast<QToolButton*>(w);
            bouton && bouton->toolButtonStyle() == Qt::ToolButtonIconOnly)
            bouton->setToolTip(texteBulle(w));
    }
    // With mouse tracking on, these backgrounds receive MouseMove without a button held down. That
    // is what lets the idle text follow the mouse.
    for (const char* nom : Fonds)
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(nom))) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
}

// The idle text is label 434 when browsing has unsaved changes and the secu box is ticked.
// Otherwise it is the indicator's title.
QString TMain::texteRepos() const {
    return c_.parcours->NbModifs() > 0 && z_.secu->isChecked() ? Libelle(434) : occupation_.Titre();
}

// Only the last branch reads the current folder, and it serves entries that have neither a label
// nor a text and whose control is not a button.
QString TMain::texteBulle(const QObject* controle) const {
    const Bulle* b = bulleDe(controle);
    if (!b)
        return {};
    if (b->libelle > 0)
        return Libelle(b->libelle) + QString::fromUtf8(b->texte);
    if (*b->texte)
        return QString::fromUtf8(b->texte);
    if (auto* bouton = qobject_cast<const QAbstractButton*>(controle))
        return bouton->text();
    return c_.parcours->RepCourant(); // Dossiers and Fichiers
}

// The event is never consumed: every path ends with the base filter, so the control still gets it.
bool TMain::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() != QEvent::Enter && e->type() != QEvent::MouseMove)
        return QMainWindow::eventFilter(objet, e);
    auto* w = static_cast<QWidget*>(objet);
    for (const char* nom : Fonds)
        if (objet->objectName() == QLatin1String(nom)) {
            // Only over the bare background, not over a control inside it.
            if (e->type() == QEvent::MouseMove &&
                !w->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
                z_.ms->setText(texteRepos());
            return QMainWindow::eventFilter(objet, e);
        }
    // A disabled "Edit with" button leaves the bar showing whatever it showed before.
    if (objet == z_.editeAvec && !z_.editeAvec->isEnabled())
        return QMainWindow::eventFilter(objet, e);
    // While cropping is on, the bar is not overwritten when the mouse is over CurZoom.
    if (objet->objectName() == QLatin1String("CurZoom") && c_.zoom->rognage())
        return QMainWindow::eventFilter(objet, e);
    if (bulleDe(objet))
        z_.ms->setText(texteBulle(objet));
    return QMainWindow::eventFilter(objet, e);
}
