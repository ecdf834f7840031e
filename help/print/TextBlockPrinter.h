#pragma once

#include <QFont>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QPointF;
class QTextLayout;

// Lays a plain text out in lines of a fixed width and draws it in blocks of
// whole lines, each block continuing where the previous one stopped: the
// body of a paginated print-out.
class TextBlockPrinter {
public:
    TextBlockPrinter(const QString& text, const QFont& font, qreal width);
    ~TextBlockPrinter();
    TextBlockPrinter(const TextBlockPrinter&) = delete;
    TextBlockPrinter& operator=(const TextBlockPrinter&) = delete;

    // Draws the next lines that fit whole in height below topLeft. A line
    // taller than height is drawn alone so that printing always advances.
    void drawNextBlock(QPainter& painter, const QPointF& topLeft, qreal height);
    bool atEnd() const { return m_next >= m_lines.size(); }

private:
    struct LineRef {
        int paragraph;
        int line;
    };
    std::vector<std::unique_ptr<QTextLayout>> m_paragraphs;
    std::vector<LineRef> m_lines;
    size_t m_next = 0;
};
