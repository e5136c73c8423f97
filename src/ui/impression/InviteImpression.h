#pragma once

#include <functional>

class QPrinter;
class QWidget;

// The print questions a person answers, behind a seam so that a test scripts them instead of
// waiting on the system's modal print dialogs.
class InviteImpression {
public:
    virtual ~InviteImpression() = default;
    // The printer and its settings, chosen into `imprimante`; false when cancelled.
    virtual bool choisitImprimante(QPrinter& imprimante, QWidget* parent) = 0;
    // The preview of the pages that `dessine` puts on `imprimante`, until the person closes it
    // (printing from there prints on `imprimante`).
    virtual void apercu(QPrinter& imprimante, const std::function<void(QPrinter&)>& dessine,
                        QWidget* parent) = 0;
};

// The system's print dialog and Qt's print preview.
class InviteImpressionFenetres : public InviteImpression {
public:
    bool choisitImprimante(QPrinter& imprimante, QWidget* parent) override;
    void apercu(QPrinter& imprimante, const std::function<void(QPrinter&)>& dessine,
                QWidget* parent) override;
};
