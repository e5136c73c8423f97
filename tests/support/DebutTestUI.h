#pragma once

// What every window test does before each test function: it starts from the shared temporary
// folder, and a warning that a signal could not be connected fails it, since such a warning
// means a control of the window does nothing; so does a file question the test did not script.

#include <QDir>
#include <QRegularExpression>
#include <QTest>

inline void debutTestUI() {
    QDir::setCurrent(QDir::tempPath());
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^QObject::connect")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^InviteFichiersScriptee:")));
}
