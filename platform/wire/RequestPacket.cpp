// Request packet: packing on the client, unpacking for the stand-in server.
#include "platform/wire/RequestPacket.h"

#include "platform/wire/WireBytes.h"

#include <limits>
#include <stdexcept>

namespace wire {

namespace {

// Counts and name lengths go out as Int32; anything larger throws std::length_error rather than
// being truncated.
int32_t checkedInt32(qsizetype n, const char* what) {
    if (n > std::numeric_limits<int32_t>::max()) throw std::length_error(std::string("request packet: too large: ") + what);
    return static_cast<int32_t>(n);
}

// Layout: Int64 component length, Int32 blob count, one Int64 per blob, Int32 file count, then the
// component stream, the blobs, each file as Int32 name length + name + Int64 size + content, and
// optionally the component stream again. E.g. 100 stream bytes with no blobs or files pack to
// 8+4+4+100 = 116 bytes, 216 with the copy.
QByteArray pack(const QByteArray& component, const std::vector<QByteArray>& blobs,
                const std::vector<UploadFile>& files, bool secondCopy) {
    QByteArray out;
    LeWrite::i64(out, component.size());
    LeWrite::i32(out, checkedInt32(static_cast<qsizetype>(blobs.size()), "blob count"));
    for (const QByteArray& b : blobs) LeWrite::i64(out, b.size());
    LeWrite::i32(out, checkedInt32(static_cast<qsizetype>(files.size()), "file count"));
    out.append(component);
    for (const QByteArray& b : blobs) out.append(b);
    for (const UploadFile& f : files) {
        LeWrite::i32(out, checkedInt32(f.name.size(), "file name"));
        out.append(f.name);
        LeWrite::i64(out, f.content.size());
        out.append(f.content);
    }
    if (secondCopy) out.append(component);
    return out;
}

// Moves every QByteArray parameter value out in parameter order and leaves Null in its place, so
// the stream carries Null where the bytes travel as a separate blob.
std::vector<QByteArray> takeBlobs(std::vector<data::Parameter>& params) {
    std::vector<QByteArray> blobs;
    for (data::Parameter& p : params) {
        if (auto* b = std::get_if<QByteArray>(&p.ParamValue)) {
            blobs.push_back(std::move(*b));
            p.ParamValue = data::Null{};
        }
    }
    return blobs;
}

}  // namespace

QByteArray PackRequest(data::Query& q, const std::vector<UploadFile>& files, bool secondCopy) {
    // The caller's parameters lose their byte values here, before the stream is written, so the
    // stream sees the Nulls.
    const std::vector<QByteArray> blobs = takeBlobs(q.Parameters);
    return pack(WriteComponent(q), blobs, files, secondCopy);
}

QByteArray PackRequest(ComponentDesc& c, const std::vector<UploadFile>& files, bool secondCopy) {
    const std::vector<QByteArray> blobs = takeBlobs(c.Parameters);
    return pack(WriteComponent(c), blobs, files, secondCopy);
}

DecodedRequest UnpackRequest(QByteArrayView plain) {
    ByteCursor r(plain);
    DecodedRequest out;
    const size_t atC = r.offset();
    const int64_t c = r.i64("component length");
    if (c < 0) throw DecodeError(DecodeFault::Invalid, atC, "negative component length");
    const size_t atB = r.offset();
    const int32_t b = r.i32("blob count");
    if (b < 0) throw DecodeError(DecodeFault::Invalid, atB, "negative blob count");
    // All blob lengths must be present before any is read or the vector reserved, so a huge count
    // fails as Truncated instead of allocating.
    r.need(size_t(b) * 8, "blob lengths");
    std::vector<int64_t> blobLengths;
    blobLengths.reserve(static_cast<size_t>(b));
    int64_t blobTotal = 0;
    for (int32_t i = 0; i < b; ++i) {
        const size_t at = r.offset();
        const int64_t n = r.i64("blob length");
        if (n < 0) throw DecodeError(DecodeFault::Invalid, at, "negative blob length");
        // The running total stays within the packet size, so a sum of lengths cannot overflow and
        // an impossible length fails at its own field.
        if (n > plain.size() - blobTotal) throw DecodeError(DecodeFault::Truncated, at, "blob length runs past the end");
        blobTotal += n;
        blobLengths.push_back(n);
    }
    const size_t atF = r.offset();
    const int32_t f = r.i32("file count");
    if (f < 0) throw DecodeError(DecodeFault::Invalid, atF, "negative file count");

    const size_t atComponent = r.offset();
    // The stream is copied out and parsed on its own, so its error offsets are relative to its
    // start and are shifted below.
    out.componentBytes = takeView(r, size_t(c), "component stream").toByteArray();
    try {
        out.component = ReadComponent(out.componentBytes);
    } catch (const DecodeError& e) {
        // Report the damage at its place in the packet.
        throw DecodeError(e.fault(), atComponent + e.offset(), "component stream damaged");
    }
    int nulls = 0;
    for (const data::Parameter& p : out.component.Parameters) nulls += data::isNull(p.ParamValue) ? 1 : 0;
    // Each blob must have a Null-valued parameter to stand for; fewer blobs than Nulls is
    // accepted.
    if (b > nulls) throw DecodeError(DecodeFault::Invalid, atB, "more blobs than Null-valued parameters");

    // All blob bytes are checked at once before any is copied.
    r.need(size_t(blobTotal), "blob bytes");
    for (int64_t n : blobLengths) out.blobs.push_back(takeView(r, size_t(n), "blob").toByteArray());

    // Each file entry takes at least 12 bytes: a count beyond that cannot be present.
    if (size_t(f) * 12 > r.remaining()) throw DecodeError(DecodeFault::Truncated, atF, "file entries run past the end");
    out.files.reserve(static_cast<size_t>(f));
    for (int32_t i = 0; i < f; ++i) {
        UploadFile file;
        const size_t atN = r.offset();
        const int32_t n = r.i32("file name length");
        if (n < 0) throw DecodeError(DecodeFault::Invalid, atN, "negative file name length");
        file.name = takeView(r, size_t(n), "file name").toByteArray();
        const size_t atS = r.offset();
        const int64_t s = r.i64("file size");
        if (s < 0) throw DecodeError(DecodeFault::Invalid, atS, "negative file size");
        file.content = takeView(r, size_t(s), "file content").toByteArray();
        out.files.push_back(std::move(file));
    }

    if (!r.atEnd()) {
        const size_t at = r.offset();
        // Trailing bytes are accepted only as an exact copy of the component stream; anything
        // else, shorter or longer, is Invalid.
        if (takeView(r, r.remaining(), "copy") != QByteArrayView(out.componentBytes))
            throw DecodeError(DecodeFault::Invalid, at, "trailing bytes are not a copy of the component stream");
        out.secondCopy = true;
    }
    return out;
}

}  // namespace wire
