#include "core/QuestionPool.h"

#include <numeric>

void QuestionPool::fill(const std::vector<CapitalRow>& rows)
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
    Q_ASSERT(m_z + 1 >= kChoices);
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
