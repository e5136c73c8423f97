#pragma once

#include "core/picture/FormePalette.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QSpinBox;
class TableLibelles;

// The floating palette of save parameters: one page per output format, borderless and above
// the main window, dragged by pressing anywhere in it. It keeps its values while the program
// runs; the main window reads them before every write and stores them at exit.
class TParamsI : public QWidget {
    Q_OBJECT
public:
    static constexpr int SujetAide = 32;

    explicit TParamsI(QWidget* parent);

    void poseLibelles(const TableLibelles& libelles);
    // The values read at start, position included.
    void setValeurs(const ParametresPalette& valeurs);
    // The values as they stand, with the palette's position.
    ParametresPalette valeurs() const;
    const FormePalette& forme() const { return forme_; }

    // "Paramètres images": shown when hidden, hidden when shown.
    void bascule();

signals:
    // The palette became the active window (it may enable saving the shown picture as is).
    void activee();
    void aideDemandee(int sujet);

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QWidget* pageJPG();
    QWidget* pagePCX();
    QWidget* pagePNG();
    QWidget* pageTIF();
    QWidget* pageSansParametre(const char* nom);
    void montre();

    FormePalette forme_;
    QPoint prise_; // where the mouse took the palette, from its top left corner
    QSpinBox* qualJPEG_ = nullptr;
    QCheckBox* ancienFormat_ = nullptr;
    QCheckBox* entrel_ = nullptr;
    QCheckBox* jpegGray_ = nullptr;
    QComboBox* extensionJPG_ = nullptr;
    QCheckBox* pcxCompress_ = nullptr;
    QCheckBox* pngEntrela_ = nullptr;
    QSlider* compressionPNG_ = nullptr;
    QLabel* posit_ = nullptr;
    QComboBox* comprTIFF_ = nullptr;
    QComboBox* extensionTIF_ = nullptr;
};
