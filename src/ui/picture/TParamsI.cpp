/*
 * Builds the floating image-parameters palette: a frameless, navy, always-on-top tool window with
 * a title row and a tab for each save format. The values live in `forme_`. Each control's signal
 * writes its change into `forme_`, and `montre` copies all of `forme_` back into the controls with
 * their signals blocked. `setValeurs` and `valeurs` exchange the whole set, including the window's
 * position. With no title bar, a left press on any spot no control takes lets the user drag the
 * window.
 */
#include "TParamsI.h"

#include "core/shell/TableLibelles.h"
#include "ui/app/Construction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// On an empty combo box, `addItems` makes the first item current.
QComboBox* liste(const char* nom, const QStringList& items, const QString& nomAccessible,
                 QWidget* parent) {
    auto* l = nomme<QComboBox>(nom, parent, nomAccessible);
    l->addItems(items);
    return l;
}

QLabel* etiquette(const char* nom, const QString& texte, QWidget* parent) {
    auto* e = nomme<QLabel>(nom, parent);
    e->setText(texte);
    return e;
}

} // namespace

TParamsI::TParamsI(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TParamsI"));
    setWindowTitle(QStringLiteral("Paramètres images"));
    // Navy with white text; fields and check boxes keep their light faces to stay readable.
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, QColor(0, 0, 128));
    couleurs.setColor(QPalette::WindowText, Qt::white);
    setPalette(couleurs);
    // Without auto-fill the navy window colour set above would not be painted.
    setAutoFillBackground(true);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->setSpacing(3);
    auto* haut = new QHBoxLayout;
    auto* titre = etiquette("lbTitre", windowTitle(), this);
    haut->addWidget(titre, 1);
    auto* aide = nomme<QPushButton>("Aide", this);
    aide->setText(QStringLiteral("?"));
    aide->setFixedSize(20, 20);
    // Its accessible name is "Fermer". It only hides the palette (see the connection below), so
    // the values stay in `forme_`.
    auto* ok = nomme<QPushButton>("OKBtn", this, QStringLiteral("Fermer"));
    ok->setText(QStringLiteral("X"));
    ok->setFixedSize(20, 20);
    haut->addWidget(aide);
    haut->addWidget(ok);
    l->addLayout(haut);

    auto* pages = nomme<QTabWidget>("PageControl1", this);
    pages->tabBar()->setUsesScrollButtons(false); // the six formats always in sight
    pages->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 5px; }"));
    pages->addTab(pageJPG(), QStringLiteral("JPG"));
    // BMP and TGA have no setting, so their pages only show "< Aucun >".
    pages->addTab(pageSansParametre("BMP"), QStringLiteral("BMP"));
    pages->addTab(pagePCX(), QStringLiteral("PCX"));
    pages->addTab(pagePNG(), QStringLiteral("PNG"));
    pages->addTab(pageTIF(), QStringLiteral("TIF"));
    pages->addTab(pageSansParametre("TGA"), QStringLiteral("TGA"));
    for (int i = 0; i < pages->count(); ++i)
        pages->widget(i)->setAutoFillBackground(true);
    l->addWidget(pages, 1);

    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    // Help is not shown here: the palette only emits `aideDemandee` with `SujetAide`.
    connect(aide, &QPushButton::clicked, this, [this] { emit aideDemandee(SujetAide); });
    // Starts from default-constructed values, shows them and moves to their stored position. The
    // palette then stays hidden until `bascule`.
    setValeurs({});
    hide();
}

QWidget* TParamsI::pageJPG() {
    // The page has no parent here; `addTab` in the constructor gives it the tab widget as parent.
    auto* page = nomme<QWidget>("PageJPG", nullptr);
    auto* f = new QFormLayout(page);
    qualJPEG_ = nomme<QSpinBox>("QualJPEG", page, QStringLiteral("Qualité"));
    // The spin box runs from 0 to `FormePalette::QualiteMax`, and its arrows step by `PasQualite`.
    qualJPEG_->setRange(0, FormePalette::QualiteMax);
    qualJPEG_->setSingleStep(FormePalette::PasQualite);
    f->addRow(etiquette("lbQualJPEG", QStringLiteral("Qualité :"), page), qualJPEG_);
    ancienFormat_ = caseNommee("AncienFormat", QStringLiteral("Ancien format"), page);
    entrel_ = caseNommee("Entrel", QStringLiteral("Entrelacée"), page);
    jpegGray_ = caseNommee("JpegGray", QStringLiteral("Niv. de gris"), page);
    for (QWidget* w : {ancienFormat_, entrel_, jpegGray_})
        f->addRow(w);
    extensionJPG_ = liste("extensionJPG", FormePalette::extensionsJPG(),
                          QStringLiteral("Extension"), page);
    f->addRow(etiquette("lbExtensionJPG", QStringLiteral("Extension :"), page), extensionJPG_);

    // Because `montre` blocks these signals, each of these lambdas only runs on a user edit.
    connect(qualJPEG_, &QSpinBox::valueChanged, this, [this](int q) { forme_.setQualJPEG(q); });
    // AncienFormatClick: the plain encoder takes neither progression nor grey levels.
    connect(ancienFormat_, &QCheckBox::toggled, this, [this](bool c) {
        forme_.setAncienFormat(c);
        // `montre` runs after the change because `forme_` decides whether the interlace and grey
        // boxes are enabled.
        montre();
    });
    connect(entrel_, &QCheckBox::toggled, this, [this](bool c) { forme_.setEntrel(c); });
    connect(jpegGray_, &QCheckBox::toggled, this, [this](bool c) { forme_.setJpegGray(c); });
    connect(extensionJPG_, &QComboBox::currentIndexChanged, this,
            [this](int i) { forme_.setExtensionJPG(i); });
    return page;
}

QWidget* TParamsI::pagePCX() {
    auto* page = nomme<QWidget>("PagePCX", nullptr);
    auto* l = new QVBoxLayout(page);
    pcxCompress_ = caseNommee("PCXCompress", QStringLiteral("Comprimée"), page);
    l->addWidget(pcxCompress_);
    l->addStretch(1);
    connect(pcxCompress_, &QCheckBox::toggled, this, [this](bool c) { forme_.setPCXCompress(c); });
    return page;
}

QWidget* TParamsI::pagePNG() {
    auto* page = nomme<QWidget>("PagePNG", nullptr);
    auto* l = new QVBoxLayout(page);
    pngEntrela_ = caseNommee("PNGEntrela", QStringLiteral("Entrelacé"), page);
    l->addWidget(pngEntrela_);
    auto* niveau = new QHBoxLayout;
    compressionPNG_ = nomme<QSlider>("CompressionPNG", page, QStringLiteral("Compression"));
    compressionPNG_->setOrientation(Qt::Horizontal);
    compressionPNG_->setRange(0, FormePalette::NiveauPNGMax);
    // Page Up and Page Down move by a single level.
    compressionPNG_->setPageStep(1);
    compressionPNG_->setTickPosition(QSlider::TicksBelow);
    posit_ = etiquette("posit", QStringLiteral("0"), page);
    posit_->setMinimumWidth(16);
    niveau->addWidget(compressionPNG_, 1);
    niveau->addWidget(posit_);
    l->addLayout(niveau);
    l->addStretch(1);
    connect(pngEntrela_, &QCheckBox::toggled, this, [this](bool c) { forme_.setPNGEntrela(c); });
    // CompressionPNGChange: the level is shown as a number beside the bar.
    connect(compressionPNG_, &QSlider::valueChanged, this, [this](int n) {
        forme_.setCompressionPNG(n);
        posit_->setText(QString::number(n));
    });
    return page;
}

QWidget* TParamsI::pageTIF() {
    auto* page = nomme<QWidget>("PageTIF", nullptr);
    auto* f = new QFormLayout(page);
    comprTIFF_ = liste("ComprTIFF", FormePalette::compressionsTIFF(),
                       QStringLiteral("Compression"), page);
    f->addRow(etiquette("lbCompressionTIFF", QStringLiteral("Compression :"), page), comprTIFF_);
    extensionTIF_ = liste("extensionTIF", FormePalette::extensionsTIF(),
                          QStringLiteral("Extension"), page);
    f->addRow(etiquette("lbExtensionTIF", QStringLiteral("Extension :"), page), extensionTIF_);
    connect(comprTIFF_, &QComboBox::currentIndexChanged, this,
            [this](int i) { forme_.setComprTIFF(i); });
    connect(extensionTIF_, &QComboBox::currentIndexChanged, this,
            [this](int i) { forme_.setExtensionTIF(i); });
    return page;
}

QWidget* TParamsI::pageSansParametre(const char* nom) {
    // The object names are built from the format, for example "PageBMP" and "lbAucunBMP".
    auto* page = nomme<QWidget>(QByteArray("Page").append(nom).constData(), nullptr);
    auto* l = new QVBoxLayout(page);
    auto* e = etiquette(QByteArray("lbAucun").append(nom).constData(),
                        QStringLiteral("< Aucun >"), page);
    e->setAlignment(Qt::AlignCenter);
    l->addWidget(e);
    return page;
}

void TParamsI::poseLibelles(const TableLibelles& libelles) {
    // The labels are found by the object names the page builders gave them, which is why those
    // names must stay as they are.
    findChild<QLabel*>(QStringLiteral("lbQualJPEG"))->setText(libelles.Libelle(166));
    pngEntrela_->setText(libelles.Libelle(167));
    findChild<QLabel*>(QStringLiteral("lbCompressionTIFF"))->setText(libelles.Libelle(168));
    jpegGray_->setText(libelles.Libelle(401));
    // TIFF compression is put back to its first entry, and `montre` then shows it together with
    // the new texts.
    forme_.setComprTIFF(0);
    montre();
}

void TParamsI::setValeurs(const ParametresPalette& valeurs) {
    // `forme_` is replaced as a whole, then shown, and the window moves to the stored position.
    forme_ = FormePalette(valeurs);
    montre();
    move(valeurs.posParamLeft, valeurs.posParamTop);
}

ParametresPalette TParamsI::valeurs() const {
    ParametresPalette v = forme_.valeurs();
    // The position is read at call time, so a drag since `setValeurs` is kept.
    v.posParamLeft = x();
    v.posParamTop = y();
    return v;
}

void TParamsI::montre() {
    const ParametresPalette& v = forme_.valeurs();
    // There is one blocker per control that writes to `forme_`, released at the end of the scope.
    // Without them each `set` call would write back into `forme_` in the middle of the copy;
    // toggling `ancienFormat_` would even call `montre` again.
    const QSignalBlocker b1(qualJPEG_), b2(ancienFormat_), b3(entrel_), b4(jpegGray_),
        b5(extensionJPG_), b6(pcxCompress_), b7(pngEntrela_), b8(compressionPNG_),
        b9(comprTIFF_), b10(extensionTIF_);
    qualJPEG_->setValue(v.qualJPEG);
    ancienFormat_->setChecked(v.ancienFormatJPEG);
    entrel_->setChecked(v.entrel);
    // The enabled state follows `forme_`, while the stored check mark is shown unchanged.
    entrel_->setEnabled(forme_.entrelActif());
    jpegGray_->setChecked(v.jpegGray);
    jpegGray_->setEnabled(forme_.jpegGrayActif());
    extensionJPG_->setCurrentIndex(v.extensionJPG);
    pcxCompress_->setChecked(v.pcxCompress);
    pngEntrela_->setChecked(v.pngEntrela);
    compressionPNG_->setValue(v.compressionPNG);
    // This is set by hand because the slider's `valueChanged`, which normally updates the label,
    // is blocked.
    posit_->setText(QString::number(v.compressionPNG));
    comprTIFF_->setCurrentIndex(v.comprTIFF);
    extensionTIF_->setCurrentIndex(v.extensionTIF);
}

void TParamsI::bascule() {
    if (isVisible()) {
        hide();
        return;
    }
    // A position kept from another screen layout must not put the palette out of sight.
    if (const QScreen* ecran = screen()) {
        const QRect zone = ecran->availableGeometry();
        // The larger of the size hint and the current size is used, so the window counts as
        // visible only if some part of it really lies on the screen's available area.
        const QSize taille = sizeHint().expandedTo(size());
        if (!zone.intersects(QRect(pos(), taille)))
            move(zone.topLeft() + QPoint(10, 10));
    }
    show();
}

bool TParamsI::event(QEvent* e) {
    // `activee` is emitted on every activation of the window.
    if (e->type() == QEvent::WindowActivate)
        emit activee();
    return QWidget::event(e);
}

// A press anywhere that no control takes holds the palette, which then follows the mouse.
void TParamsI::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    // `prise_` is the press point's offset from the frame's top-left, in screen coordinates.
    prise_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
    e->accept(); // the moves that follow come here
}

void TParamsI::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(e);
    // The top-left stays at that offset from the cursor: after a press 30 to the right of the
    // frame's left edge and 5 below its top, the frame follows 30 left and 5 up of the mouse.
    move(e->globalPosition().toPoint() - prise_);
    e->accept();
}
