/*
 * Draws quiz questions from a shrinking pool of list rows, each row asked at most once, or builds
 * a practice question from a whole list of capitals. fill must run before draw, and each draw
 * removes the asked row and lowers Z.
 */
#include "core/QuestionPool.h"

#include "core/TextUtil.h"

#include <numeric>

void QuestionPool::fill(const Rows& rows)
{
    const int n = int(rows.size());
    Q_ASSERT(n <= m_capacity);
    m_names.resize(m_capacity);
    m_capitals.resize(m_capacity);
    m_index.resize(std::size_t(m_capacity));
    m_z = n - 1;
    for (int i = 0; i <= m_z; ++i) {
        m_names[i] = rows[std::size_t(i)][0];
        m_capitals[i] = rows[std::size_t(i)][1];
        m_index[std::size_t(i)] = i;
    }
    m_names.resize(n);
    m_capitals.resize(n);
    m_index.resize(std::size_t(n));
}

Draw QuestionPool::draw(QRandomGenerator& random)
{
    // Example: a full test of 29 rows reaches its twentieth draw with Z at 9, exactly ten entries.
    Q_ASSERT(m_z + 1 >= kChoices);
    // The index is rebuilt on each draw, so erasing by position below only keeps its size at Z +
    // 1.
    std::iota(m_index.begin(), m_index.begin() + m_z + 1, 0);
    shuffle(m_index, random);

    Draw draw;
    const qint32 asked = m_index[0];
    draw.name = m_names.at(asked);
    draw.capital = m_capitals.at(asked);
    std::vector<QString> choices;
    choices.reserve(kChoices);
    for (int i = 0; i < kChoices; ++i)
        choices.push_back(m_capitals.at(m_index[std::size_t(i)]));
    shuffle(choices, random);
    draw.choices = QStringList(choices.begin(), choices.end());

    m_names.removeAt(asked);
    m_capitals.removeAt(asked);
    m_index.erase(m_index.begin() + asked);
    --m_z;
    return draw;
}

Draw practiceDraw(const QString& name, const QString& capital, const QStringList& capitals,
                  QRandomGenerator& random)
{
    std::vector<QString> others;
    others.reserve(std::size_t(capitals.size()));
    for (const QString& other : capitals) {
        // Every text counting as the correct answer is left out, so it cannot show twice.
        if (!textutil::sameAnswer(other, capital))
            others.push_back(other);
    }
    shuffle(others, random);
    std::vector<QString> choices{capital};
    for (std::size_t i = 0; i < others.size() && choices.size() < std::size_t(kChoices); ++i)
        choices.push_back(others[i]);
    shuffle(choices, random);
    return {name, capital, QStringList(choices.begin(), choices.end())};
}
