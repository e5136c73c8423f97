/*
 * Builds the about box as a fixed 464×250 dialog whose children sit at absolute positions: a
 * picture filling it, the title at top right, a wrapped line, the selectable executable path, a
 * default button that accepts, and a read-only black strip holding the notice line and the image
 * libraries. poseLibelles only stores the captions. showEvent applies them, so a language change
 * shows at the next opening. prepare sets the title and path just before exec.
 */
#include "TAPropos.h"

#include "TableauLumeo.h"
#include "core/shell/Gamelle.h"
#include "core/shell/TableLibelles.h"
#include "ui/app/Construction.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

namespace {
constexpr int kLargeur = 464;
constexpr int kHauteur = 250;
constexpr int kHauteurMemo = 50;

// The label's background is transparent so the picture behind it shows through; the style sheet
// sets its colour and font.
QLabel* texte(const char* nom, QWidget* parent, const char* style) {
    auto* l = nomme<QLabel>(nom, parent);
    l->setStyleSheet(QString::fromLatin1(style));
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}
} // namespace

TAPropos::TAPropos(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAPropos"));
    setWindowTitle(titre_);
    setFixedSize(kLargeur, kHauteur);
    setStyleSheet(QStringLiteral("TAPropos { background: white; }"));
    auto* image = nomme<QLabel>("Image1", this);
    image->setGeometry(rect());
    image->setScaledContents(true);
    image->setPixmap(tableauLumeo(size()));
    label2_ = texte("Label2", this, "color: white; font: bold italic 16pt 'Arial';");
    label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label2_->setGeometry(150, 12, kLargeur - 162, 30);
    label3_ = texte("Label3", this, "color: black; font-family: 'Arial';");
    label3_->setWordWrap(true);
    label3_->setGeometry(12, 110, kLargeur - 24, 36);
    label4_ = texte("Label4", this, "color: black; font: 8pt 'Arial';");
    // The strip starts at 250−50=200, so this line's top is at 180 and it ends 2 pixels above the
    // strip.
    label4_->setGeometry(4, kHauteur - kHauteurMemo - 20, kLargeur - 100, 18);
    label4_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    button1_ = nomme<QPushButton>("Button1", this);
    button1_->setDefault(true);
    // Left edge 464−88=376 and top 250−50−32=168. The button is 80 wide and 26 high, so it ends 8
    // pixels from the right edge and 6 pixels above the strip.
    button1_->setGeometry(kLargeur - 88, kHauteur - kHauteurMemo - 32, 80, 26);
    connect(button1_, &QPushButton::clicked, this, &QDialog::accept);
    memo1_ = nomme<QPlainTextEdit>("Memo1", this, QStringLiteral("Avis"));
    memo1_->setReadOnly(true);
    memo1_->setFrameShape(QFrame::NoFrame);
    memo1_->setStyleSheet(
        QStringLiteral("background: black; color: yellow; font-family: 'Arial';"));
    memo1_->setGeometry(0, kHauteur - kHauteurMemo, kLargeur, kHauteurMemo);
    memo1_->setPlainText(
        Gamelle::texte(Gamelle::LigneAvis) +
        QStringLiteral("\nImages lues et écrites par libjpeg-turbo, libpng, libtiff,"
                       " giflib et Qt."));
    // Centres the dialog on the primary screen; with no screen it stays where it was put.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->geometry().center() - rect().center());
}

void TAPropos::poseLibelles(const TableLibelles& libelles) {
    titre_ = libelles.Libelle(29);
    texte3_ = libelles.Libelle(158);
    texte1_ = libelles.Libelle(159);
}

void TAPropos::prepare(const QString& titre, const QString& executable) {
    label2_->setText(titre);
    // A leading space keeps the path off the label's left edge.
    label4_->setText(u' ' + executable);
}

void TAPropos::showEvent(QShowEvent* e) {
    setWindowTitle(titre_);
    label3_->setText(texte3_);
    button1_->setText(texte1_);
    // The first line is the notice line; the lines after it are kept.
    QStringList lignes = memo1_->toPlainText().split(u'\n');
    // split keeps empty parts, so lignes[0] exists even when the memo is empty.
    lignes[0] = Gamelle::texte(Gamelle::LigneAvis);
    memo1_->setPlainText(lignes.join(u'\n'));
    QDialog::showEvent(e);
}
