#pragma once

#include "core/picture/FormeRedimension.h"
#include "imaging/Resample.h"

#include <QDialog>

#include <memory>

class ApercuEnFond;
class CopieApercu;
class Paroles;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// The resize dialog: the new width and height, kept in proportion or not, the filter, and a
// live preview of the picture resampled to them. Its rules are those of FormeRedimension.
class TfResize : public QDialog {
    Q_OBJECT
public:
    TfResize(Paroles& paroles, QWidget* parent);
    ~TfResize() override;

    // Before each showing: the shown picture, the view's background for the preview, and the
    // resize filter of the options (its index in the list).
    void prepare(const QImage& image, const QColor& fond, int filtre);

    const FormeRedimension& forme() const { return forme_; }
    imaging::ResampleFilter filtre() const;
    // The preview as it shows now (null when cleared), and its computing, for the tests.
    QImage apercu() const;
    ApercuEnFond& calcul() { return *calcul_; }

    // Handlers.
    void FormShow();
    void Edit1Change(const QString& texte);
    void Edit2Change(const QString& texte);
    void CheckBox1Click(); // the refresh: the OK button and the preview
    void BitBtn2Click();   // back to the picture's own size
    void previsuClick();

    void done(int resultat) override; // closing clears the preview

signals:
    // A typed size was refused and both fields went back to the picture's size.
    void bip();

private:
    void saisie(FormeRedimension::Cote cote, const QString& texte);
    void poseChamps();
    void montre(const QImage& image);
    void efface();

    Paroles& paroles_;
    FormeRedimension forme_;
    std::shared_ptr<CopieApercu> copie_;
    ApercuEnFond* calcul_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QLineEdit* edit2_ = nullptr;
    QCheckBox* checkBox1_ = nullptr;
    QComboBox* filtres_ = nullptr;
    QCheckBox* previsu_ = nullptr;
    QScrollArea* imageEn1_ = nullptr;
    QLabel* vue_ = nullptr;
    QPushButton* bitBtn1_ = nullptr;
    QPushButton* bitBtn2_ = nullptr;
    QPushButton* annuler_ = nullptr;
    QLabel* etiquettes_[4] = {};
};
