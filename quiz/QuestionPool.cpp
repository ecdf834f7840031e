/*
 * Fills Module1's parallel name, capital and index arrays from a list, then draws questions from
 * them, shrinking the pool by one row per draw. Module1.Z holds the last live row, so fillPool
 * must run before drawQuestion.
 */
#include "quiz/QuestionPool.h"

#include "platform/RowsModel.h"
#include "quiz/Module1.h"

#include <numeric>

Pool statesPool()
{
    return {&Module1.StateArray, &Module1.CapitalArray, &Module1.NumberArray, kStatesCapacity};
}

Pool countriesPool()
{
    return {&Module1.CountryArray, &Module1.CountryCapitalArray, &Module1.BigNumberArray,
            kCountriesCapacity};
}

void fillPool(const Pool& pool, const RowsModel& list)
{
    const int n = list.count();
    Q_ASSERT(n <= pool.capacity);
    pool.names->resize(pool.capacity);
    pool.capitals->resize(pool.capacity);
    pool.index->resize(std::size_t(pool.capacity));
    Module1.Z = n - 1;
    for (int i = 0; i <= Module1.Z; ++i) {
        (*pool.names)[i] = list.cell(i, 0);
        (*pool.capitals)[i] = list.cell(i, 1);
        (*pool.index)[std::size_t(i)] = i;
    }
    pool.names->resize(n);
    pool.capitals->resize(n);
    pool.index->resize(std::size_t(n));
}

Draw drawQuestion(const Pool& pool, QRandomGenerator& random)
{
    Q_ASSERT(Module1.Z + 1 >= kChoices);
    std::vector<qint32>& index = *pool.index;
    // The index is rebuilt as 0..Z on every draw, so the last draw's order never matters. For
    // example, with 25 rows left, 0..24 are shuffled and index[0] is asked.
    std::iota(index.begin(), index.begin() + Module1.Z + 1, 0);
    shuffle(index, random);

    Draw draw;
    const qint32 asked = index[0];
    draw.name = pool.names->at(asked);
    draw.capital = pool.capitals->at(asked);
    std::vector<QString> choices;
    choices.reserve(kChoices);
    // The first ten shuffled indices include index[0], so the correct capital is always among the
    // choices.
    for (int i = 0; i < kChoices; ++i)
        choices.push_back(pool.capitals->at(index[std::size_t(i)]));
    shuffle(choices, random);
    draw.choices = QStringList(choices.begin(), choices.end());

    // Later rows shift down, and the index shrinks to the new Z + 1 for the next rebuild.
    pool.names->removeAt(asked);
    pool.capitals->removeAt(asked);
    index.erase(index.begin() + asked);
    --Module1.Z;
    return draw;
}
