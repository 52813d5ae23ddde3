// Secrets kept out of the diagnostic files: the password column's (mm) values in the logged SQL and in the
// logged replies.
#include "server/uWebDbTool.h"

#include "platform/data/DataSet.h"
#include "platform/text/Gbk.h"
#include "platform/wire/Recordset.h"
#include "platform/wire/ReplyPacket.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The mask replaces a whole value token including its quotes: 'abc', :p and ? each become
// '********'.
constexpr char16_t kMask[] = u"'********'";

// ---- SQL ---------------------------------------------------------------------------------------------

struct Tok {
    // Tokens store [start, end) offsets into the text instead of copies, so masks can be mapped
    // back onto the original lines.
    enum Kind { Word, Quoted, Literal, Param, Punct } kind;
    qsizetype start;
    qsizetype end;
};

// $ and # count as word characters, so a name such as a$b#1 stays one Word token.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// The significant tokens: blanks and comments dropped; literals, "identifiers", :params, words, operators.
std::vector<Tok> tokenize(const QString& s) {
    std::vector<Tok> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && s.at(i + 1) == u'-') {
            while (i < n && s.at(i) != u'\n') ++i;
        } else if (c == u'/' && i + 1 < n && s.at(i + 1) == u'*') {
            const qsizetype close = s.indexOf(QStringLiteral("*/"), i + 2);
            i = close < 0 ? n : close + 2;
        } else if (c == u'\'') {
            // A doubled quote stays inside the literal: in x='it''s' the Literal runs from the
            // first quote to the last. An unterminated literal runs to the end of the text.
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (s.at(j) != u'\'') continue;
                if (j + 1 < n && s.at(j + 1) == u'\'') {
                    ++j;  // a doubled quote
                    continue;
                }
                break;
            }
            // Worked example: in "x='a'", i=2 and the scan stops at j=4, giving the token [2,5).
            out.push_back({Tok::Literal, i, std::min(j + 1, n)});
            i = std::min(j + 1, n);
        } else if (c == u'"') {
            const qsizetype close = s.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? n : close + 1;
            out.push_back({Tok::Quoted, i, end});
            i = end;
        } else if ((c == u':' && i + 1 < n && isWordChar(s.at(i + 1))) || c == u'?') {
            qsizetype j = i + 1;
            while (c == u':' && j < n && isWordChar(s.at(j))) ++j;
            out.push_back({Tok::Param, i, j});
            i = j;
        } else if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(s.at(j))) ++j;
            out.push_back({Tok::Word, i, j});
            i = j;
        } else {
            // Only these pairs join into one token: "<>" is one Punct, while "< =" with a blank
            // between stays two tokens and is not a comparison.
            static const char16_t* const pairs[] = {u"<>", u"!=", u"<=", u">=", u"||"};
            qsizetype len = 1;
            for (const char16_t* p : pairs)
                if (i + 1 < n && s.at(i) == QChar(p[0]) && s.at(i + 1) == QChar(p[1])) len = 2;
            out.push_back({Tok::Punct, i, i + len});
            i += len;
        }
    }
    return out;
}

// The text is tokenized once. ranges() collects masks from insert statements and from every mm
// comparison, then sorts and merges them. s_ is a reference, so the text must outlive the masker.
class SqlMasker {
public:
    explicit SqlMasker(const QString& text) : s_(text), t_(tokenize(text)) {}

    // Ranges of the text to replace by the mask, sorted and merged.
    std::vector<std::pair<qsizetype, qsizetype>> ranges() {
        for (size_t i = 0; i < t_.size(); ++i) {
            if (isWord(i, u"insert")) insertAt(i);
            if (isMm(i)) comparisonsAround(i);
        }
        std::sort(masks_.begin(), masks_.end());
        std::vector<std::pair<qsizetype, qsizetype>> merged;
        // Overlapping ranges merge, for example [5,10) and [8,12) become [5,12). Ranges that only
        // touch, [5,10) and [10,12), stay apart, so each gets its own mask.
        for (const auto& m : masks_) {
            if (!merged.empty() && m.first < merged.back().second)
                merged.back().second = std::max(merged.back().second, m.second);
            else
                merged.push_back(m);
        }
        return merged;
    }

private:
    QStringView text(size_t i) const { return QStringView(s_).mid(t_[i].start, t_[i].end - t_[i].start); }
    bool has(size_t i) const { return i < t_.size(); }
    bool isWord(size_t i, QStringView w) const {
        return has(i) && t_[i].kind == Tok::Word && text(i).compare(w, Qt::CaseInsensitive) == 0;
    }
    bool isPunct(size_t i, QStringView p) const { return has(i) && t_[i].kind == Tok::Punct && text(i) == p; }
    bool isName(size_t i) const { return has(i) && (t_[i].kind == Tok::Word || t_[i].kind == Tok::Quoted); }
    // A quoted name of size 4 means exactly two characters between the quotes, so "MM" matches but
    // "MMX" does not.
    bool isMm(size_t i) const {
        if (!has(i)) return false;
        if (t_[i].kind == Tok::Word) return text(i).compare(u"mm", Qt::CaseInsensitive) == 0;
        return t_[i].kind == Tok::Quoted && text(i).size() == 4 &&
               text(i).mid(1, 2).compare(u"mm", Qt::CaseInsensitive) == 0;
    }
    bool isComparison(size_t i) const {
        if (!has(i)) return false;
        if (t_[i].kind == Tok::Word) return isWord(i, u"like");
        if (t_[i].kind != Tok::Punct) return false;
        for (const char16_t* op : {u"=", u"<>", u"!=", u"<", u">", u"<=", u">="})
            if (text(i) == QStringView(op)) return true;
        return false;
    }
    // The range runs from the first token's start to the last token's end, covering everything
    // between them, blanks included.
    void mask(size_t first, size_t last) { masks_.emplace_back(t_[first].start, t_[last].end); }
    // The index of the parenthesis closing the one at open (the last token when none does).
    size_t closing(size_t open) const {
        // Depth counts from the opening parenthesis itself. Unbalanced input returns the last
        // token, so a list with no closing parenthesis runs to the end.
        int depth = 0;
        for (size_t i = open; i < t_.size(); ++i) {
            if (isPunct(i, u"(")) ++depth;
            if (isPunct(i, u")") && --depth == 0) return i;
        }
        return t_.size() - 1;
    }
    // The scan runs backwards from close; with no match it returns the first token.
    size_t opening(size_t close) const {
        int depth = 0;
        for (size_t i = close + 1; i-- > 0;) {
            if (isPunct(i, u")")) ++depth;
            if (isPunct(i, u"(") && --depth == 0) return i;
        }
        return 0;
    }
    // Only literals and parameters inside the range are masked; column names, function names and
    // keywords stay readable.
    void maskValuesIn(size_t from, size_t to) {
        for (size_t i = from; i <= to && i < t_.size(); ++i)
            if (t_[i].kind == Tok::Literal || t_[i].kind == Tok::Param) mask(i, i);
    }
    // A value right of an operator: a literal, parameter or bare word, or the values inside a call or group.
    void maskOperandAt(size_t i) {
        // For "mm = upper('x')" only 'x' is masked, and for "mm = abc" the bare word is masked.
        // For "mm = t.col" nothing is masked, because a word followed by '.' is taken as a column.
        if (!has(i)) return;
        if (t_[i].kind == Tok::Literal || t_[i].kind == Tok::Param) return mask(i, i);
        if (isPunct(i, u"(")) return maskValuesIn(i, closing(i));
        if (t_[i].kind == Tok::Word && isPunct(i + 1, u"(")) return maskValuesIn(i + 1, closing(i + 1));
        if (t_[i].kind == Tok::Word && !isPunct(i + 1, u".")) mask(i, i);
    }
    // A value left of an operator, ending at i.
    void maskOperandEndingAt(size_t i) {
        // Left of the operator, only a literal, a parameter or a parenthesised group is masked; a
        // bare word there is left alone.
        if (t_[i].kind == Tok::Literal || t_[i].kind == Tok::Param) return mask(i, i);
        if (isPunct(i, u")")) maskValuesIn(opening(i), i);
    }

    // mm (also t.mm, "MM", upper(mm)) compared with a value on either side, or in a list.
    void comparisonsAround(size_t i) {
        // The range [l, r] widens over a qualifier and any wrapping calls. For "upper(t.mm) like
        // :p", mm is token 4: l moves to 2 (t), then to 0 (upper) with r=5, so k=6 is "like" and
        // :p is masked.
        size_t l = i, r = i;
        if (l >= 2 && isPunct(l - 1, u".") && isName(l - 2)) l -= 2;
        while (l >= 2 && isPunct(l - 1, u"(") && isPunct(r + 1, u")") && t_[l - 2].kind == Tok::Word) {
            l -= 2;
            r += 1;
        }
        size_t k = r + 1;
        // Skipping "not" lets "mm not like 'x'" and "mm not in (...)" be handled like their
        // positive forms.
        if (isWord(k, u"not")) ++k;
        if (isComparison(k)) maskOperandAt(k + 1);
        if (isWord(k, u"in") && isPunct(k + 1, u"(")) maskValuesIn(k + 1, closing(k + 1));
        // For "'x' = mm" the token before the operator, 'x', is masked; the next line covers "'x'
        // not like mm".
        if (l >= 2 && isComparison(l - 1)) maskOperandEndingAt(l - 2);
        if (l >= 3 && isWord(l - 1, u"like") && isWord(l - 2, u"not")) maskOperandEndingAt(l - 3);
    }

    // Top-level items of the parenthesised list opening at open: [first, last] token indexes.
    std::vector<std::pair<size_t, size_t>> items(size_t open, size_t* close) const {
        // Items are split at top-level commas only, so commas inside nested calls stay within one
        // item, and empty items such as ",," are skipped.
        std::vector<std::pair<size_t, size_t>> out;
        *close = closing(open);
        int depth = 0;
        size_t first = open + 1;
        for (size_t i = open + 1; i <= *close && i < t_.size(); ++i) {
            if (isPunct(i, u"(")) ++depth;
            if (isPunct(i, u")")) {
                if (depth == 0) {
                    if (first < i) out.emplace_back(first, i - 1);
                    break;
                }
                --depth;
            }
            if (depth == 0 && isPunct(i, u",")) {
                if (first < i) out.emplace_back(first, i - 1);
                first = i + 1;
            }
        }
        return out;
    }

    // insert into T [(columns)] values (...)[, (...)] | select ...: the mm column's value in every row;
    // without a column list mm's place is unknown, so every value is masked.
    void insertAt(size_t i) {
        // The statement must read insert into, then a possibly qualified table name (a.b.c), then
        // an optional column list, then values rows or a select. Any other shape is left unmasked.
        size_t k = i + 1;
        if (!isWord(k, u"into")) return;
        ++k;
        while (isName(k) && isPunct(k + 1, u".")) k += 2;
        if (!isName(k)) return;
        ++k;
        // -1 means there is no list or the list has no mm column; a list without mm returns
        // without masking anything.
        long column = -1;
        bool listed = false;
        if (isPunct(k, u"(")) {
            size_t close = 0;
            const auto cols = items(k, &close);
            listed = true;
            for (size_t c = 0; c < cols.size(); ++c)
                if (cols[c].first == cols[c].second && isMm(cols[c].first)) column = long(c);
            k = close + 1;
        }
        if (listed && column < 0) return;
        if (isWord(k, u"values")) {
            ++k;
            while (isPunct(k, u"(")) {
                size_t close = 0;
                const auto row = items(k, &close);
                if (!listed) maskValuesIn(k, close);
                else if (size_t(column) < row.size()) mask(row[size_t(column)].first, row[size_t(column)].second);
                k = close + 1;
                if (!isPunct(k, u",")) break;
                ++k;
            }
        } else if (isWord(k, u"select")) {
            // the select list: items up to "from" at the top level
            std::vector<std::pair<size_t, size_t>> list;
            int depth = 0;
            size_t first = k + 1, j = k + 1;
            for (; j < t_.size(); ++j) {
                if (isPunct(j, u"(")) ++depth;
                if (isPunct(j, u")")) --depth;
                if (depth == 0 && (isWord(j, u"from") || isPunct(j, u";"))) break;
                if (depth == 0 && isPunct(j, u",")) {
                    if (first < j) list.emplace_back(first, j - 1);
                    first = j + 1;
                }
            }
            if (first < j) list.emplace_back(first, j - 1);
            if (!listed) {
                // Without a column list, every literal and parameter in the whole select list is
                // masked.
                if (!list.empty()) maskValuesIn(list.front().first, list.back().second);
            } else if (size_t(column) < list.size()) {
                maskValuesIn(list[size_t(column)].first, list[size_t(column)].second);
            }
        }
    }

    const QString& s_;
    std::vector<Tok> t_;
    std::vector<std::pair<qsizetype, qsizetype>> masks_;
};

// ---- replies ------------------------------------------------------------------------------------------

constexpr char kAdtgMagic[] = "\x01\x07\x54\x47\x21";

// Bytes are overwritten rather than removed, so offsets and length prefixes in the packet stay
// valid.
void blank(QByteArray& bytes, qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i) bytes[i] = '*';
}

// Every occurrence of needle within [from, to) overwritten with '*', the length kept.
void blankOccurrences(QByteArray& bytes, qsizetype from, qsizetype to, const QByteArray& needle) {
    // An empty needle would match at every position, so it is skipped. The loop stops at the first
    // match that would cross to.
    if (needle.isEmpty()) return;
    for (qsizetype at = bytes.indexOf(needle, from); at >= 0 && at + needle.size() <= to;
         at = bytes.indexOf(needle, at + needle.size()))
        blank(bytes, at, at + needle.size());
}

// The end of the column name "MM" (UTF-16, length-prefixed, any case) within [from, to), or -1.
qsizetype mmColumnNameEnd(const QByteArray& bytes, qsizetype from, qsizetype to) {
    // A name is matched as a 16-bit little-endian length of 2 followed by two UTF-16LE units with
    // zero high bytes; |0x20 folds the case, so "MM", "Mm" and "mm" all match. For a name found at
    // i, the result is i+6.
    for (qsizetype i = from; i + 6 <= to; ++i) {
        if (bytes[i] != 2 || bytes[i + 1] != 0 || bytes[i + 3] != 0 || bytes[i + 5] != 0) continue;
        if ((bytes[i + 2] | 0x20) == 'm' && (bytes[i + 4] | 0x20) == 'm') return i + 6;
    }
    return -1;
}

// One recordset's mm values blanked in place; a recordset that cannot be read, but names an mm column,
// loses everything after that name.
void maskRecordset(QByteArray& bytes, qsizetype from, qsizetype to) {
    // The slice is loaded into a throwaway dataset only to learn the mm values. Each value's bytes
    // are then blanked wherever they occur in the recordset's range, not only inside the mm
    // column.
    data::DataSet ds;
    try {
        wire::LoadRecordset(QByteArrayView(bytes).sliced(from, to - from), ds);
    } catch (const std::exception&) {
        const qsizetype nameEnd = mmColumnNameEnd(bytes, from, to);
        // With no readable recordset and no mm name found, the range is left as it is.
        if (nameEnd >= 0) blank(bytes, nameEnd, to);
        return;
    }
    const int field = ds.FieldIndex(u"mm");
    if (field < 0) return;
    for (int row = 0; row < ds.RecordCount(); ++row) {
        if (ds.IsNullAt(row, field)) continue;
        const QString value = ds.StringAt(row, field);
        if (value.isEmpty()) continue;
        // Both encodings are blanked. For "ab" that means the GBK bytes 61 62 and the UTF-16 bytes
        // 61 00 62 00.
        if (auto gbk = text::tryToGbk(value)) blankOccurrences(bytes, from, to, *gbk);
        blankOccurrences(bytes, from, to,
                         QByteArray(reinterpret_cast<const char*>(value.utf16()), value.size() * 2));
    }
}

}  // namespace

// Line k of the joined text starts at the sum of the earlier lengths plus k. For lines "ab" and
// "c", the text is "ab\nc" and the second line starts at 3.
QStringList MaskSecrets(const QStringList& sql) {
    // One text, so that a value after a line break (or on the next line) is found with its column.
    const QString all = sql.join(u'\n');
    const auto masks = SqlMasker(all).ranges();
    QStringList out;
    out.reserve(sql.size());
    qsizetype start = 0;
    for (const QString& line : sql) {
        const qsizetype end = start + line.size();
        QString masked;
        qsizetype pos = start;
        // For each range that overlaps the line, the text up to the range's start is copied and
        // one mask added. A range that began on an earlier line gets no new mask here; its
        // remaining part is simply dropped.
        for (const auto& [ms, me] : masks) {
            if (me <= start || ms >= end) continue;
            if (ms >= pos) {
                masked += QStringView(all).mid(pos, ms - pos);
                masked += QString::fromUtf16(kMask);
            }
            // pos never moves backwards and is clipped to the line's end, so a range that runs
            // past the line is cut at the line break.
            pos = std::max(pos, std::min(me, end));
        }
        masked += QStringView(all).mid(pos, end - pos);
        out.push_back(masked);
        // The +1 steps over the '\n' added by join.
        start = end + 1;
    }
    return out;
}

QByteArray MaskReplySecrets(QByteArrayView reply) {
    QByteArray bytes = reply.toByteArray();
    try {
        const wire::ReplyView view = wire::ParseReply(bytes);
        std::vector<std::pair<qsizetype, qsizetype>> blocks;
        for (const QByteArrayView& b : view.blocks)
            blocks.emplace_back(b.data() - bytes.constData(), b.data() - bytes.constData() + b.size());
        for (const auto& [from, to] : blocks) maskRecordset(bytes, from, to);
        return bytes;
    } catch (const std::exception&) {
    }
    // A packet that cannot be read: each recordset found in it runs to the next one or the end.
    std::vector<qsizetype> starts;
    // Each 5-byte marker starts a recordset that runs to the next marker or to the end. If no
    // marker is found, the bytes come back unchanged.
    for (qsizetype at = bytes.indexOf(QByteArrayView(kAdtgMagic, 5)); at >= 0;
         at = bytes.indexOf(QByteArrayView(kAdtgMagic, 5), at + 5))
        starts.push_back(at);
    for (size_t i = 0; i < starts.size(); ++i)
        maskRecordset(bytes, starts[i], i + 1 < starts.size() ? starts[i + 1] : bytes.size());
    return bytes;
}
