#include "ui/puzzle/BoardWords.h"

#include <cstdlib>

namespace ravel {

namespace {

QString span(const char* one, const char* many, int a, int b)
{
    return a == b ? QString("%1 %2").arg(one).arg(a) : QString("%1 %2 to %3").arg(many).arg(a).arg(b);
}

} // namespace

QString blockKindWords(const SessionBlock& b)
{
    return b.target ? QStringLiteral("Explorer block") : QStringLiteral("Block");
}

QString blockPlaceWords(const SessionBlock& b)
{
    if (b.cell < 0 || b.cell >= kGridSize * kGridSize)
        return {};
    const int row = b.row() + 1, col = b.column() + 1, last = b.length - 1;
    return b.axis == Axis::Horizontal ? QString("row %1, %2").arg(row).arg(span("column", "columns", col, col + last))
                                      : QString("%1, column %2").arg(span("row", "rows", row, row + last)).arg(col);
}

QString blockCalled(const SessionBlock& b)
{
    if (b.target)
        return QStringLiteral("the Explorer block");
    const QString place = blockPlaceWords(b);
    return place.isEmpty() ? QStringLiteral("a block") : QString("the block at %1").arg(place);
}

QString cellsWords(Axis axis, int cells)
{
    static const char* const kNumbers[] = {"no", "one", "two", "three", "four", "five"};
    const int n = std::abs(cells);
    const QString count = n < 6 ? QString(kNumbers[n]) : QString::number(n);
    const char* way = axis == Axis::Horizontal ? (cells < 0 ? "left" : "right") : (cells < 0 ? "up" : "down");
    return QString("%1 %2 %3").arg(count, n == 1 ? "cell" : "cells", way);
}

QString hintMoveWords(const PuzzleSession& s, const Hint& h)
{
    if (h.status != Hint::Status::Move || h.index < 1 || h.index > s.blockCount(h.axis))
        return {};
    return QString("Move %1 %2").arg(blockCalled(s.block(h.axis, h.index)), cellsWords(h.axis, h.cells));
}

} // namespace ravel
