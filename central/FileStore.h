// The file store: uploaded files kept under their server paths, confined below one root folder.
// Windows paths map under it by drive: "D:\QXRT_UPLOADS\a.xlsx" -> ROOT/D/QXRT_UPLOADS/a.xlsx.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace central {

class FileStore {
public:
    explicit FileStore(QString root);
    const QString& root() const { return root_; }

    // The local path of a server path, or an error text: ".." components, absolute or UNC paths without a
    // drive, other ':' than the drive's, control characters, and paths through symbolic links are refused.
    struct Mapped {
        QString path;
        QString error;
    };
    Mapped map(const QString& serverPath) const;

    // Reads a stored file; an error text when it is refused or missing.
    std::optional<QByteArray> read(const QString& serverPath, QString* error) const;

    // Writes several files all or nothing: stage() writes each to a temporary name beside its target,
    // publish() renames them into place; a Batch destroyed unpublished removes what it staged.
    class Batch {
    public:
        explicit Batch(const FileStore& store) : store_(store) {}
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        bool stage(const QString& serverPath, const QByteArray& content, QString* error);
        bool publish(QString* error);

    private:
        const FileStore& store_;
        std::vector<std::pair<QString, QString>> staged_;  // temp, target
        bool published_ = false;
    };

private:
    QString root_;
};

}  // namespace central
