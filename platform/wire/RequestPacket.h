// Request body of every POST verb but getfile (before compression): a component stream with its blob
// parameters and upload files.
//
// Layout (little-endian), in this order:
//   Int64 C               length of the component stream
//   Int32 B               number of blob parameters
//   B x Int64             length of each blob, in parameter order
//   Int32 F               number of upload files
//   C bytes               component stream (blob parameters in it have the value Null)
//   sum of B lengths      the blob bytes, one after another
//   F x file entry        Int32 N, N bytes name (GBK server path), Int64 S, S bytes content
//   [C bytes]             opensql/openQuery only: the component stream again, no length in front
#pragma once

#include "platform/data/Query.h"
#include "platform/wire/ComponentStream.h"

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

namespace wire {

struct UploadFile {
    QByteArray name;     // server-side path, GBK
    QByteArray content;  // the local file's bytes
    bool operator==(const UploadFile&) const = default;
};

// Packs a request. Every parameter whose value is a QByteArray is a blob: its bytes go to the blob section
// and its value becomes Null in q itself (as in c for the second form) before the component is streamed.
// secondCopy appends the component stream again (the open verbs).
QByteArray PackRequest(data::Query& q, const std::vector<UploadFile>& files, bool secondCopy);
QByteArray PackRequest(ComponentDesc& c, const std::vector<UploadFile>& files, bool secondCopy);

struct DecodedRequest {
    ComponentDesc component;
    QByteArray componentBytes;      // the component stream as sent
    std::vector<QByteArray> blobs;  // in the order of the Null-valued parameters
    std::vector<UploadFile> files;
    bool secondCopy = false;
};

// Reads a request (the stand-in server's side). Every count and length is checked against the bytes present
// before it is used. Throws DecodeError: Truncated when a field or section runs past the end; Invalid for a
// negative count or length, more blobs than Null-valued parameters, a damaged component stream, or trailing
// bytes that are not an exact copy of the component stream.
DecodedRequest UnpackRequest(QByteArrayView plain);

}  // namespace wire
