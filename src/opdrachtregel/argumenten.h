#pragma once
// A command line as the programs' QCommandLineParser reads it, and back: every byte one character,
// so that a file or folder name comes back byte for byte, whatever its encoding.
#include <QString>
#include <QStringList>
#include <string>

namespace prijslab {

// A lone "--" stays what it always was here, an unknown option (QCommandLineParser would end the
// options there). The NUL it gets cannot come from a command line.
inline QString LosseStreepjes() {
    return QStringLiteral("--") + QChar();
}

inline QStringList Argumenten(int argc, const char* const* argv) {
    QStringList argumenten;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLatin1(argv[i]);
        argumenten.append(argument == u"--" ? LosseStreepjes() : argument);
    }
    return argumenten;
}

inline std::string Bytes(const QString& waarde) {
    return (waarde == LosseStreepjes() ? QStringLiteral("--") : waarde).toLatin1().toStdString();
}

} // namespace prijslab
