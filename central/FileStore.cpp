// File store path mapping and all-or-nothing writes.
#include "central/FileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cstdio>

namespace central {

// The root is stored absolute, so mapped paths do not depend on the working directory later on.
FileStore::FileStore(QString root) : root_(QDir(root).absolutePath()) {}

FileStore::Mapped FileStore::map(const QString& serverPath) const {
    const QString refused = QStringLiteral("文件路径不允许: ") + serverPath;
    QString p = serverPath;
    p.replace(u'\\', u'/');
    QStringList parts;
    // A drive prefix becomes a top folder: "d:\pic\a.jpg" maps to root/D/pic/a.jpg. Any other path
    // starting with '/' is refused.
    if (p.size() >= 2 && p[1] == u':' && p[0].isLetter() && p[0].unicode() < 128) {
        parts << QString(p[0].toUpper());
        p = p.mid(2);
    } else if (p.startsWith(u'/')) {
        return {{}, refused};
    }
    for (const QString& part : p.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".") continue;
        // '..' or ':' in any component, or a control or wildcard character, refuses the whole
        // path.
        if (part == u".." || part.contains(u':')) return {{}, refused};
        for (QChar ch : part)
            if (ch.unicode() < 0x20 || ch == u'*' || ch == u'?' || ch == u'<' || ch == u'>' || ch == u'|')
                return {{}, refused};
        parts << part;
    }
    // A bare drive such as "C:" names no file and is refused.
    if (parts.isEmpty() || (parts.size() == 1 && p.isEmpty())) return {{}, refused};
    QString path = root_;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        path += u'/' + parts[i];
        // Every prefix is checked, so a link at any level of the path refuses it.
        if (QFileInfo(path).isSymLink()) return {{}, refused};
    }
    return {path, {}};
}

std::optional<QByteArray> FileStore::read(const QString& serverPath, QString* error) const {
    const Mapped m = map(serverPath);
    if (!m.error.isEmpty()) {
        *error = m.error;
        return std::nullopt;
    }
    QFile f(m.path);
    // Directories and files that cannot be opened are both reported as missing.
    if (!QFileInfo(m.path).isFile() || !f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("文件不存在: ") + serverPath;
        return std::nullopt;
    }
    return f.readAll();
}

FileStore::Batch::~Batch() {
    if (!published_)
        for (const auto& [temp, target] : staged_) QFile::remove(temp);
}

bool FileStore::Batch::stage(const QString& serverPath, const QByteArray& content, QString* error) {
    const Mapped m = store_.map(serverPath);
    if (!m.error.isEmpty()) {
        *error = m.error;
        return false;
    }
    if (QFileInfo(m.path).isDir()) {
        *error = QStringLiteral("文件路径不允许: ") + serverPath;
        return false;
    }
    const QString dir = QFileInfo(m.path).absolutePath();
    if (!QDir().mkpath(dir)) {
        *error = QStringLiteral("无法创建目录: ") + serverPath;
        return false;
    }
    // mkpath may have raced with a link made meanwhile: map again now that the folders exist.
    if (!store_.map(serverPath).error.isEmpty()) {
        *error = QStringLiteral("文件路径不允许: ") + serverPath;
        return false;
    }
    // The temporary file sits beside its target and is named with a fresh UUID, so two batches
    // staging the same path do not collide. The target itself is untouched until publish.
    const QString temp = m.path + QStringLiteral(".part-") + QUuid::createUuid().toString(QUuid::Id128);
    QFile f(temp);
    // A short write or failed flush deletes the partial temporary file.
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !f.flush()) {
        f.close();
        QFile::remove(temp);
        *error = QStringLiteral("文件保存失败: ") + serverPath;
        return false;
    }
    f.close();
    staged_.emplace_back(temp, m.path);
    return true;
}

bool FileStore::Batch::publish(QString* error) {
    for (const auto& [temp, target] : staged_) {
        // Renames run in staging order. On the first failure, the earlier targets stay replaced,
        // published_ stays false, and the destructor deletes the temporary files that are left.
        if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
            *error = QStringLiteral("文件保存失败: ") + target;
            return false;
        }
    }
    published_ = true;
    return true;
}

}  // namespace central
