#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TableLibelles;

// The about box: the program's picture over the whole window, its title, the path of its
// executable, a line about it and a dark strip with the notice line.
class TAPropos : public QDialog {
    Q_OBJECT
public:
    explicit TAPropos(QWidget* parent = nullptr);

    // The caption, the line about the program and the button's text, put on at each showing.
    void poseLibelles(const TableLibelles& libelles);
    // The program's title and executable for the next showing.
    void prepare(const QString& titre, const QString& executable);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* label2_;
    QLabel* label3_;
    QLabel* label4_;
    QPushButton* button1_;
    QPlainTextEdit* memo1_;
    QString titre_ = QStringLiteral("A propos");
    QString texte3_;
    QString texte1_ = QStringLiteral("OK");
};
