#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets an environment variable for the test's duration, then puts back what was there.
class VariableProvisoire {
public:
    VariableProvisoire(const char* nom, const QByteArray& valeur)
        : nom_(nom), avait_(qEnvironmentVariableIsSet(nom)), avant_(qgetenv(nom)) {
        qputenv(nom, valeur);
    }
    ~VariableProvisoire() {
        if (avait_)
            qputenv(nom_, avant_);
        else
            qunsetenv(nom_);
    }
    VariableProvisoire(const VariableProvisoire&) = delete;
    VariableProvisoire& operator=(const VariableProvisoire&) = delete;

private:
    const char* nom_;
    bool avait_;
    QByteArray avant_;
};
