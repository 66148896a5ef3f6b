#pragma once
// The program's arguments as texts. A file name whose bytes are not UTF-8
// (written in another encoding) would lose them in a QString and name no
// file any more. Such a name of an existing file or folder is reached
// through a link with a UTF-8 name in a private folder that lives as long
// as the command; a name still to be created (ovira new, demo) is made
// under a private name in its real folder and given its real name once the
// command has succeeded. What the command prints names the real path.

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace ovira {

class TArgumentos {
public:
    TArgumentos(int argc, char** argv);
    ~TArgumentos();
    // Without the program name.
    const QStringList& Lista() const { return lista_; }
    // Gives the files the command created their real names; answers the
    // command's exit code (an error when a name could not be given).
    int Terminar(int codigo);

private:
    QString Enlazar(int i, const char* real, const QString& nombre);

    struct TPendiente {
        QByteArray provisional;  // the file as the command made it
        QByteArray real;         // its real name, in the same folder
    };
    QStringList lista_;
    std::unique_ptr<QTemporaryDir> enlaces_;
    std::vector<TPendiente> pendientes_;
};

}  // namespace ovira
