// Runs a fuzz target over files and folders of inputs without libFuzzer, so that the corpus and
// every crasher found so far are replayed by the ordinary test run (under the sanitizers).
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
int rejoue(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(chemin));
        return 1;
    }
    const QByteArray octets = f.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.constData()),
                           static_cast<std::size_t>(octets.size()));
    return 0;
}
} // namespace

int main(int argc, char* argv[]) {
    int echecs = 0;
    int nombre = 0;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(argument).isDir()) {
            QDirIterator it(argument, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                echecs += rejoue(it.next());
                ++nombre;
            }
        } else {
            echecs += rejoue(argument);
            ++nombre;
        }
    }
    std::printf("replayed %d inputs\n", nombre);
    return echecs == 0 && nombre > 0 ? 0 : 1;
}
