#include "CellTextDocument.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// Adds where the text's lines end, counted from offset.
void AddBreaks(QStringView text, qsizetype offset, std::vector<qsizetype>& breaks) {
    if (!text.contains(u'\r')) {
        // The usual value: line feeds only, found by the library's fast search.
        for (qsizetype i = text.indexOf(u'\n'); i >= 0; i = text.indexOf(u'\n', i + 1))
            breaks.push_back(offset + i);
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n' || (c == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
            breaks.push_back(offset + i);
    }
}

// How far around a position a character's or a word's bounds are looked for.
constexpr qsizetype kClusterReach = 32;
constexpr qsizetype kWordReach = 512;

}  // namespace

CellTextDocument::CellTextDocument(const QString& text) {
    m_buffers[0].text = text;
    AddBreaks(text, 0, m_buffers[0].breaks);
    if (!text.isEmpty()) m_pieces.push_back(MakePiece(0, 0, text.size()));
    m_length = text.size();
    m_breaks = static_cast<qsizetype>(m_buffers[0].breaks.size());
}

qsizetype CellTextDocument::BreaksIn(int buffer, qsizetype start, qsizetype end) const {
    const std::vector<qsizetype>& breaks = m_buffers[buffer].breaks;
    return std::lower_bound(breaks.begin(), breaks.end(), end) -
           std::lower_bound(breaks.begin(), breaks.end(), start);
}

CellTextDocument::Piece CellTextDocument::MakePiece(int buffer, qsizetype start, qsizetype length) const {
    return {buffer, start, length, BreaksIn(buffer, start, start + length)};
}

QChar CellTextDocument::CharOf(const Piece& piece, qsizetype offset) const {
    return m_buffers[piece.buffer].text[piece.start + offset];
}

size_t CellTextDocument::PieceAt(qsizetype pos, qsizetype* pieceStart) const {
    qsizetype at = 0;
    size_t i = 0;
    for (; i < m_pieces.size() && pos >= at + m_pieces[i].length; ++i) at += m_pieces[i].length;
    *pieceStart = at;
    return i;
}

QChar CellTextDocument::At(qsizetype pos) const {
    if (pos < 0 || pos >= m_length) return {};
    qsizetype start = 0;
    const size_t i = PieceAt(pos, &start);
    return CharOf(m_pieces[i], pos - start);
}

QString CellTextDocument::Mid(qsizetype pos, qsizetype length) const {
    pos = std::clamp<qsizetype>(pos, 0, m_length);
    length = std::clamp<qsizetype>(length, 0, m_length - pos);
    QString out;
    out.reserve(length);
    qsizetype start = 0;
    for (size_t i = PieceAt(pos, &start); length > 0; start += m_pieces[i++].length) {
        const Piece& piece = m_pieces[i];
        const qsizetype offset = pos - start;
        const qsizetype take = std::min(length, piece.length - offset);
        out.append(QStringView(m_buffers[piece.buffer].text).sliced(piece.start + offset, take));
        pos += take;
        length -= take;
    }
    return out;
}

bool CellTextDocument::IsUnchanged() const {
    const QString& value = m_buffers[0].text;
    if (m_length != value.size()) return false;
    qsizetype at = 0;
    for (const Piece& piece : m_pieces) {
        if (piece.buffer != 0 || piece.start != at) {
            // Put back by an undo or pasted as it was: the same text all the same.
            const QStringView text(m_buffers[piece.buffer].text);
            if (text.sliced(piece.start, piece.length) != QStringView(value).sliced(at, piece.length))
                return false;
        }
        at += piece.length;
    }
    return true;
}

QString CellTextDocument::Text() const {
    return IsUnchanged() ? m_buffers[0].text : Mid(0, m_length);
}

qsizetype CellTextDocument::BreakOf(qsizetype line) const {
    qsizetype at = 0;
    for (const Piece& piece : m_pieces) {
        if (line < piece.breaks) {
            const std::vector<qsizetype>& breaks = m_buffers[piece.buffer].breaks;
            const auto first = std::lower_bound(breaks.begin(), breaks.end(), piece.start);
            return at + first[line] - piece.start;
        }
        line -= piece.breaks;
        at += piece.length;
    }
    return m_length;
}

qsizetype CellTextDocument::LineStart(qsizetype line) const {
    if (line <= 0) return 0;
    return BreakOf(std::min(line, m_breaks) - 1) + 1;
}

qsizetype CellTextDocument::LineEnd(qsizetype line) const {
    if (line >= m_breaks) return m_length;
    const qsizetype end = BreakOf(std::max<qsizetype>(line, 0));
    return end > 0 && At(end) == u'\n' && At(end - 1) == u'\r' ? end - 1 : end;
}

qsizetype CellTextDocument::LineOf(qsizetype pos) const {
    qsizetype line = 0;
    qsizetype at = 0;
    for (const Piece& piece : m_pieces) {
        if (pos < at + piece.length)
            return line + BreaksIn(piece.buffer, piece.start, piece.start + pos - at);
        line += piece.breaks;
        at += piece.length;
    }
    return line;
}

size_t CellTextDocument::Split(qsizetype pos) {
    qsizetype start = 0;
    const size_t i = PieceAt(pos, &start);
    if (i == m_pieces.size() || start == pos) return i;
    const Piece whole = m_pieces[i];
    const qsizetype head = pos - start;
    m_pieces[i] = MakePiece(whole.buffer, whole.start, head);
    m_pieces.insert(m_pieces.begin() + i + 1,
                    MakePiece(whole.buffer, whole.start + head, whole.length - head));
    return i + 1;
}

qsizetype CellTextDocument::Append(QStringView text) {
    Buffer& typed = m_buffers[1];
    // What was typed before may end in a lone "\r": a "\n" typed now is no part of that line break.
    if (typed.text.endsWith(u'\r') && text.startsWith(u'\n')) typed.text.append(u' ');
    const qsizetype start = typed.text.size();
    typed.text.append(text);
    AddBreaks(text, start, typed.breaks);
    return start;
}

void CellTextDocument::Replace(qsizetype pos, qsizetype length, QStringView text) {
    Pieces typed;
    if (!text.isEmpty()) typed.push_back(MakePiece(1, Append(text), text.size()));
    Put(pos, length, typed);
}

CellTextDocument::Pieces CellTextDocument::PiecesOf(qsizetype pos, qsizetype length) const {
    pos = std::clamp<qsizetype>(pos, 0, m_length);
    length = std::clamp<qsizetype>(length, 0, m_length - pos);
    Pieces out;
    qsizetype start = 0;
    for (size_t i = PieceAt(pos, &start); length > 0; start += m_pieces[i++].length) {
        const Piece& piece = m_pieces[i];
        const qsizetype offset = pos - start;
        const qsizetype take = std::min(length, piece.length - offset);
        out.push_back(MakePiece(piece.buffer, piece.start + offset, take));
        pos += take;
        length -= take;
    }
    return out;
}

qsizetype CellTextDocument::LengthOf(const Pieces& pieces) {
    qsizetype length = 0;
    for (const Piece& piece : pieces) length += piece.length;
    return length;
}

void CellTextDocument::Put(qsizetype pos, qsizetype length, const Pieces& pieces) {
    pos = std::clamp<qsizetype>(pos, 0, m_length);
    length = std::clamp<qsizetype>(length, 0, m_length - pos);
    size_t end = Split(pos + length);
    const size_t count = m_pieces.size();
    const size_t first = Split(pos);
    end += m_pieces.size() - count;
    for (size_t i = first; i < end; ++i) {
        m_length -= m_pieces[i].length;
        m_breaks -= m_pieces[i].breaks;
    }
    m_pieces.erase(m_pieces.begin() + first, m_pieces.begin() + end);
    m_pieces.insert(m_pieces.begin() + first, pieces.begin(), pieces.end());
    for (const Piece& piece : pieces) {
        m_length += piece.length;
        m_breaks += piece.breaks;
    }
    if (!pieces.empty()) Mend(first + pieces.size());
    Mend(first);
}

void CellTextDocument::Mend(size_t index) {
    if (index == 0 || index >= m_pieces.size()) return;
    const Piece before = m_pieces[index - 1];
    const Piece after = m_pieces[index];
    if (before.buffer == after.buffer && before.start + before.length == after.start) {
        m_pieces[index - 1] = MakePiece(before.buffer, before.start, before.length + after.length);
        m_pieces.erase(m_pieces.begin() + index);
        return;
    }
    if (CharOf(before, before.length - 1) != u'\r' || CharOf(after, 0) != u'\n') return;
    // A lone "\r" and a "\n" that the edit brought together are one line break now.
    std::vector<Piece> mended;
    if (before.length > 1) mended.push_back(MakePiece(before.buffer, before.start, before.length - 1));
    mended.push_back(MakePiece(1, Append(u"\r\n"), 2));
    if (after.length > 1) mended.push_back(MakePiece(after.buffer, after.start + 1, after.length - 1));
    m_breaks -= before.breaks + after.breaks;
    for (const Piece& piece : mended) m_breaks += piece.breaks;
    m_pieces.erase(m_pieces.begin() + index - 1, m_pieces.begin() + index + 1);
    m_pieces.insert(m_pieces.begin() + index - 1, mended.begin(), mended.end());
}

qsizetype CellTextDocument::Previous(qsizetype pos) const {
    pos = std::clamp<qsizetype>(pos, 0, m_length);
    if (pos == 0) return 0;
    const qsizetype from = std::max<qsizetype>(0, pos - kClusterReach);
    const QString text = Mid(from, std::min(m_length, pos + kClusterReach) - from);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(pos - from);
    const qsizetype at = finder.toPreviousBoundary();
    return at < 0 ? from : from + at;
}

qsizetype CellTextDocument::Next(qsizetype pos) const {
    pos = std::clamp<qsizetype>(pos, 0, m_length);
    if (pos == m_length) return pos;
    const qsizetype from = std::max<qsizetype>(0, pos - kClusterReach);
    const qsizetype to = std::min(m_length, pos + kClusterReach);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, Mid(from, to - from));
    finder.setPosition(pos - from);
    const qsizetype at = finder.toNextBoundary();
    return at < 0 ? to : from + at;
}

qsizetype CellTextDocument::Valid(qsizetype pos) const {
    pos = std::clamp<qsizetype>(pos, 0, m_length);
    if (pos == 0 || pos == m_length) return pos;
    const qsizetype from = std::max<qsizetype>(0, pos - kClusterReach);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
                               Mid(from, std::min(m_length, pos + kClusterReach) - from));
    finder.setPosition(pos - from);
    if (finder.isAtBoundary()) return pos;
    const qsizetype at = finder.toPreviousBoundary();
    return at < 0 ? from : from + at;
}

qsizetype CellTextDocument::NextWord(qsizetype pos) const {
    pos = std::clamp<qsizetype>(pos, 0, m_length);
    const qsizetype lineEnd = LineEnd(LineOf(pos));
    if (pos >= lineEnd) return Next(pos);
    const qsizetype from = std::max(LineStart(LineOf(pos)), pos - kWordReach);
    const qsizetype to = std::min(lineEnd, pos + kWordReach);
    const QString text = Mid(from, to - from);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    finder.setPosition(pos - from);
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary())
        if (at == text.size() || !text[at].isSpace()) return from + at;
    return to;
}

qsizetype CellTextDocument::PreviousWord(qsizetype pos) const {
    pos = std::clamp<qsizetype>(pos, 0, m_length);
    const qsizetype lineStart = LineStart(LineOf(pos));
    if (pos <= lineStart) return Previous(pos);
    const qsizetype from = std::max(lineStart, pos - kWordReach);
    const QString text = Mid(from, std::min(m_length, pos + 1) - from);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    finder.setPosition(pos - from);
    for (qsizetype at = finder.toPreviousBoundary(); at >= 0; at = finder.toPreviousBoundary())
        if (at == 0 || !text[at].isSpace()) return from + at;
    return from;
}

std::pair<qsizetype, qsizetype> CellTextDocument::WordAt(qsizetype pos) const {
    pos = std::clamp<qsizetype>(pos, 0, m_length);
    const qsizetype line = LineOf(pos);
    const qsizetype lineStart = LineStart(line), lineEnd = LineEnd(line);
    if (lineStart == lineEnd) return {pos, pos};
    if (pos == lineEnd) pos = Previous(pos);  // past the last word: that word
    const qsizetype from = std::max(lineStart, pos - kWordReach);
    const qsizetype to = std::min(lineEnd, pos + kWordReach);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, Mid(from, to - from));
    finder.setPosition(pos - from);
    qsizetype start = finder.isAtBoundary() ? pos - from : finder.toPreviousBoundary();
    if (start < 0) start = 0;
    finder.setPosition(start);
    const qsizetype end = finder.toNextBoundary();
    return {from + start, end < 0 ? to : from + end};
}
